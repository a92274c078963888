// Where the quit dialog's confirmation arrives: the app is about to end, so the
// application's going-to-the-background work (saving, reminders, scores) runs
// first, on the game thread, while the Java side waits.
#pragma once

#include "kzq/core/WEventDispatcher.h"

constexpr const char* kEventTypeApplicationWillQuit = "kEventTypeApplicationWillQuit";

class QuitDialogEventMan : public kzq::WEventDispatcher {
public:
    // The process-wide instance, made on first use; it listens to itself for
    // kEventTypeApplicationWillQuit.
    static QuitDialogEventMan* getInstance();

    // Runs the registered application's enter-background handler; nothing
    // when no application is registered.
    void onAppWillQuit(kzq::WEvent* event);

private:
    QuitDialogEventMan();
};
