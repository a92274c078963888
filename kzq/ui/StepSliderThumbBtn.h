// The draggable thumb of a kzq::StepSlider: a menu of one image item that
// hands the touches it claims on to its slider.
#pragma once

#include "engine/ui/Menu.h"

namespace engine {
class MenuItem;
}

namespace kzq {

class StepSlider;

class StepSliderThumbBtn : public engine::Menu {
public:
    // A thumb of the item for the slider (not referenced), autoreleased; null
    // when the menu cannot be set up. Its content size is the item's.
    static StepSliderThumbBtn* create(engine::MenuItem* item, StepSlider* slider);

    // The menu's own handling first; a touch the menu refuses is refused.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    engine::MenuItem* getItem() const { return item; }

protected:
    StepSliderThumbBtn() = default;

private:
    engine::MenuItem* item = nullptr;  // child
    StepSlider* slider = nullptr;
};

}  // namespace kzq
