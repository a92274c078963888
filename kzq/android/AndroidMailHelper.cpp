/*
 * Passes the three texts unchanged and in the same order to the mail bridge, through a singleton
 * without data members.
 */
#include "kzq/android/AndroidMailHelper.h"

#include "kzq/android/MailBridge.h"

namespace kzq {

AndroidMailHelper* AndroidMailHelper::getInstance() {
    static AndroidMailHelper instance;
    return &instance;
}

void AndroidMailHelper::sendMail(const std::string& to, const std::string& subject, const std::string& body) {
    kzq_android_mail_send(to, subject, body);
}

}  // namespace kzq
