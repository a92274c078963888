// The headless platform: drives the registered Application the way a phone's shell
// does. It asks for the GL context, makes the view, reports the launch, steps the
// frames and reports the moves to the background and back (the come-to-foreground
// custom event follows the delegate's own call). Game thread only.
#pragma once

#include "engine/math/Size.h"
#include "engine/platform/GLContextAttrs.h"

namespace engine {

class ApplicationHost {
public:
    // The frame size of the default view, in pixels.
    static constexpr float kDefaultFrameWidth = 960.0f;
    static constexpr float kDefaultFrameHeight = 640.0f;

    ApplicationHost() = default;
    ApplicationHost(const ApplicationHost&) = delete;
    ApplicationHost& operator=(const ApplicationHost&) = delete;

    // Asks the registered application for its GL context, gives the director a
    // view of `framePixels` and calls onLaunched. Returns its answer; false
    // (logged) when no application is registered or it was launched already.
    bool launch(const Size& framePixels = Size(kDefaultFrameWidth, kDefaultFrameHeight));
    bool isLaunched() const { return launched_; }
    // What the application asked for at launch (the defaults before).
    const GLContextAttrs& getGLContextAttrs() const { return contextAttrs_; }

    // One frame of `dt` seconds through Director::mainLoop; nothing before launch.
    void frame(float dt);
    // `count` frames of the director's animation interval.
    void frames(int count);

    // The app goes to the background: onEnterBackground. Ignored before launch and
    // while in the background already.
    void enterBackground();
    // The app comes back: onEnterForeground, then the custom event
    // EventCustom::kComeToForeground. Ignored unless in the background.
    void enterForeground();
    bool isInBackground() const { return background_; }

private:
    GLContextAttrs contextAttrs_;
    bool launched_ = false;
    bool background_ = false;
};

}  // namespace engine
