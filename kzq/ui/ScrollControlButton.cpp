/*
 * Routes the engine button's touch callbacks through a ScrollTouchTracker, handing it the engine's
 * own handlers as lambdas to run. The two main creators end in finish(), which installs the
 * tracker's listener before the button is returned, and the other two forward to one of them. The
 * state of the touch is kept in tracker_, one for each button.
 */
#include "kzq/ui/ScrollControlButton.h"

#include <new>

#include "engine/nodes/Label.h"

namespace kzq {

// Accepts null, so the creators can pass on a failed allocation unchecked.
ScrollControlButton* ScrollControlButton::finish(ScrollControlButton* button) {
    if (button == nullptr) return nullptr;
    ScrollTouchTracker::replaceListener(button);
    button->autorelease();
    return button;
}

ScrollControlButton* ScrollControlButton::create() {
    auto* button = new (std::nothrow) ScrollControlButton();
    if (button != nullptr) button->init();
    return finish(button);
}

ScrollControlButton* ScrollControlButton::create(engine::Label* title, engine::Scale9Sprite* background) {
    auto* button = new (std::nothrow) ScrollControlButton();
    if (button != nullptr) button->initWithLabelAndBackgroundSprite(title, background);
    return finish(button);
}

ScrollControlButton* ScrollControlButton::create(const std::string& title, const std::string& font, float fontSize) {
    return create(engine::Label::createWithSystemFont(title, font, fontSize), nullptr);
}

ScrollControlButton* ScrollControlButton::create(engine::Scale9Sprite* background) {
    // The null title selects the overload taking a label and a background.
    return create(nullptr, background);
}

// Does not call the base method, which keeps the engine's own listener from being installed here.
void ScrollControlButton::setTouchEnabled(bool enabled) {
    if (enabled) {
        ScrollTouchTracker::replaceListener(this);
    } else {
        ScrollTouchTracker::removeListener(this);
    }
}

// The engine's handler is wrapped, not called directly, so the tracker can refuse a touch, such as
// one beyond the touch size, before the button reacts.
bool ScrollControlButton::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    return tracker_.began(this, touch, [&] { return engine::ControlButton::onTouchBegan(touch, event); });
}

void ScrollControlButton::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    // Two handlers are passed: the normal move, and the engine's cancel for when the finger has
    // travelled too far. Giving up through cancel ends the press without treating it as a release
    // on the button.
    tracker_.moved(
        this, touch, [&] { engine::ControlButton::onTouchMoved(touch, event); },
        [&] { engine::ControlButton::onTouchCancelled(touch, event); });
}

void ScrollControlButton::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    tracker_.ended([&] { engine::ControlButton::onTouchEnded(touch, event); });
}

void ScrollControlButton::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    tracker_.cancelled([&] { engine::ControlButton::onTouchCancelled(touch, event); });
}

ScrollControlButtonLoader* ScrollControlButtonLoader::loader() {
    return autoreleased(new (std::nothrow) ScrollControlButtonLoader());
}

// Goes through create(), so buttons from a scene file get the same listener as those made in code.
engine::Node* ScrollControlButtonLoader::createNode(engine::Node*, engine::SceneReader*) {
    return ScrollControlButton::create();
}

}  // namespace kzq
