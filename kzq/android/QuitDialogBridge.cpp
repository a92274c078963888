/*
 * Configures and shows the quit dialog through static Java methods, and turns the player's
 * confirmation into an event on QuitDialogEventMan. Showing sends no texts, so the wording has to
 * be handed over by init.
 */
#include "kzq/android/QuitDialogBridge.h"

#include "engine/JniStaticMethod.h"
#include "kzq/android/QuitDialogEventMan.h"

namespace {
constexpr const char* kQuitDialogClass = "kzq/utils/QuitDialog";
}  // namespace

void kzq_android_quitdialog_init(const std::string& title, const std::string& message, const std::string& confirm,
                                 const std::string& cancel, bool flag) {
    engine::JniStaticMethod(kQuitDialogClass, "init",
                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V")
        .callVoid(title, message, confirm, cancel, flag);
}

void kzq_android_quitdialog_show() { engine::JniStaticMethod(kQuitDialogClass, "show", "()V").callVoid(); }

extern "C" {

JNIEXPORT void JNICALL Java_kzq_utils_QuitDialog_applicationWillQuit(JNIEnv* env, jclass type) {
    (void)env;
    (void)type;
    // getInstance registers the listener if this is its first use, so the event finds a handler
    // even when nothing touched the manager before.
    QuitDialogEventMan::getInstance()->dispatchEvent(kEventTypeApplicationWillQuit);
}

}  // extern "C"
