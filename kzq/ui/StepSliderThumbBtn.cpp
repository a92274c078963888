/*
 * Wraps one item in a menu and passes its touches to the slider, after the menu's own handling.
 * The slider does the positioning, so it must stay alive as long as this thumb receives touches.
 */
#include "kzq/ui/StepSliderThumbBtn.h"

#include "engine/ui/MenuItem.h"
#include "kzq/ui/StepSlider.h"

namespace kzq {

StepSliderThumbBtn* StepSliderThumbBtn::create(engine::MenuItem* item, StepSlider* slider) {
    auto* thumb = new (std::nothrow) StepSliderThumbBtn();
    if (!thumb || !item || !thumb->initWithArray({item})) {
        delete thumb;
        return nullptr;
    }
    // The slider reads this size as the thumb's extent when it works out its range.
    thumb->setContentSize(item->getContentSize());
    thumb->item = item;
    thumb->slider = slider;
    thumb->autorelease();
    return thumb;
}

bool StepSliderThumbBtn::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // A refused touch returns before the slider records a drag start.
    if (!Menu::onTouchBegan(touch, event)) return false;
    slider->thumbTouchBegan(touch);
    return true;
}

void StepSliderThumbBtn::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    Menu::onTouchMoved(touch, event);
    slider->thumbTouchMoved(touch);
}

void StepSliderThumbBtn::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    Menu::onTouchEnded(touch, event);
    slider->thumbTouchEnded(touch);
}

void StepSliderThumbBtn::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    Menu::onTouchCancelled(touch, event);
    // A cancel is passed on as an end, so the thumb snaps to a step rather than staying between
    // two.
    slider->thumbTouchEnded(touch);
}

}  // namespace kzq
