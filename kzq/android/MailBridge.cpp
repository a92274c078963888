/*
 * Passes the address, subject and body, in that order, to a static Java method that returns
 * nothing.
 */
#include "kzq/android/MailBridge.h"

#include "engine/JniStaticMethod.h"

void kzq_android_mail_send(const std::string& to, const std::string& subject, const std::string& body) {
    engine::JniStaticMethod("kzq/utils/Mail", "send", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V")
        .callVoid(to, subject, body);
}
