/*
 * Walks the registered Application through its life: launch, frames, then moves to the background
 * and back. Two flags hold the state, and the frame and background calls do nothing until launch
 * has set launched_. Launch must therefore come first, and it gets past its opening check at most
 * once per host.
 */
#include "engine/platform/ApplicationHost.h"

#include "engine/Log.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/input/EventCustom.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/Application.h"

namespace engine {

bool ApplicationHost::launch(const Size& framePixels) {
    Application* application = Application::getInstance();
    if (!application || launched_) {
        log("error:ApplicationHost::launch, no application or launched already");
        return false;
    }
    contextAttrs_ = application->requestGLContextAttrs();
    Director* director = Director::getInstance();
    // The view starts with its design size equal to the frame; keep the director's.
    const Size design = director->getWinSize();
    GLView* view = GLView::createWithFrameSize(framePixels);
    if (view) {
        view->setDesignResolutionSize(design.width, design.height, ResolutionPolicy::ShowAll);
        director->setOpenGLView(view);
    }
    // Set before onLaunched, so a frame or a background move asked for inside that call already
    // works, and a second launch is refused even when onLaunched answers false.
    launched_ = true;
    return application->onLaunched();
}

void ApplicationHost::frame(float dt) {
    if (launched_) Director::getInstance()->mainLoop(dt);
}

void ApplicationHost::frames(int count) {
    // Read once, so a change of the interval during the loop takes effect with the next call of
    // frames.
    const auto dt = static_cast<float>(Director::getInstance()->getAnimationInterval());
    for (int i = 0; i < count; ++i) frame(dt);
}

void ApplicationHost::enterBackground() {
    Application* application = Application::getInstance();
    if (!launched_ || background_ || !application) return;
    background_ = true;
    application->onEnterBackground();
}

void ApplicationHost::enterForeground() {
    Application* application = Application::getInstance();
    if (!launched_ || !background_ || !application) return;
    // Cleared first, so isInBackground is already false for the delegate and for the event's
    // listeners.
    background_ = false;
    application->onEnterForeground();
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EventCustom::kComeToForeground);
}

}  // namespace engine
