// The bridge to the app's Java class "kzq/utils/Mail".
#pragma once

#include <string>

// Hands the mail to the phone's mail app; nothing happens when the class or
// method is missing.
void kzq_android_mail_send(const std::string& to, const std::string& subject, const std::string& body);
