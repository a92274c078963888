// The bridge to the app's Java class "kzq/utils/QuitDialog", the back-key quit
// dialog. Both calls are skipped silently when the class or method is missing.
#pragma once

#include <string>

// Gives the dialog its title, message, button texts and flag.
void kzq_android_quitdialog_init(const std::string& title, const std::string& message, const std::string& confirm,
                                 const std::string& cancel, bool flag);
// Shows the dialog.
void kzq_android_quitdialog_show();
