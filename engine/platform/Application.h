// The application delegate: the game derives it once and the host calls it when
// launching has finished and when the app goes to the background and comes back.
// Constructing one registers it as the engine's application.
#pragma once

#include "engine/platform/GLContextAttrs.h"

namespace engine {

class Application {
public:
    // The registered application, or null.
    static Application* getInstance();

    // Unregisters the application (when it is the registered one).
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Launching has finished: the game starts. Returns false when it cannot run.
    virtual bool onLaunched() = 0;
    // The app went to the background (frames stop coming).
    virtual void onEnterBackground() = 0;
    // The app came back to the foreground.
    virtual void onEnterForeground() = 0;
    // The frame time the host should step with, in seconds (the director's).
    virtual void setAnimationInterval(double seconds);
    // The GL context the application asks for, before the host makes its view; the
    // default is 5-6-5 colour without alpha, depth 16, no stencil.
    virtual GLContextAttrs requestGLContextAttrs();

protected:
    // Registers this application; one registered before is replaced (logged).
    Application();
};

}  // namespace engine
