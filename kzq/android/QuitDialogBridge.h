// The bridge to the app's Java class "kzq/utils/QuitDialog", the back-key quit
// dialog. Both calls are skipped silently when the class or method is missing.
#pragma once

#include <jni.h>

#include <string>

// Gives the dialog its title, message, button texts and flag.
void kzq_android_quitdialog_init(const std::string& title, const std::string& message, const std::string& confirm,
                                 const std::string& cancel, bool flag);
// Shows the dialog.
void kzq_android_quitdialog_show();

extern "C" {
// Native of "kzq/utils/QuitDialog": the player confirmed; dispatches
// kEventTypeApplicationWillQuit on QuitDialogEventMan and returns once the game
// thread has handled it.
JNIEXPORT void JNICALL Java_kzq_utils_QuitDialog_applicationWillQuit(JNIEnv* env, jclass type);
}
