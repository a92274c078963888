// Hands a mail to the phone's mail app through the Java side ("kzq/utils/Mail").
#pragma once

#include <string>

namespace kzq {

class AndroidMailHelper {
public:
    // The process-wide helper; it has no state.
    static AndroidMailHelper* getInstance();

    // Opens the mail app with the recipient, subject and body filled in; nothing
    // is reported back, and nothing happens without the Java side.
    void sendMail(const std::string& to, const std::string& subject, const std::string& body);

private:
    AndroidMailHelper() = default;
};

}  // namespace kzq
