/*
 * Runs the application's enter-background work when the quit event is dispatched, using a
 * singleton that is both dispatcher and listener.
 */
#include "kzq/android/QuitDialogEventMan.h"

#include "engine/Log.h"
#include "engine/platform/Application.h"

QuitDialogEventMan* QuitDialogEventMan::getInstance() {
    static QuitDialogEventMan instance;
    return &instance;
}

QuitDialogEventMan::QuitDialogEventMan() {
    // Subscribing in the constructor means that no caller can get the instance before its handler
    // is in place.
    addEventListener(kEventTypeApplicationWillQuit, this, &QuitDialogEventMan::onAppWillQuit);
}

void QuitDialogEventMan::onAppWillQuit(kzq::WEvent* event) {
    (void)event;
    engine::Application* app = engine::Application::getInstance();
    if (app == nullptr) {
        engine::log("error:QuitDialogEventMan::onAppWillQuit, no application to save");
        return;
    }
    app->onEnterBackground();
}
