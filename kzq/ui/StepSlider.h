// A slider whose thumb snaps to one of a fixed number of evenly spaced steps.
// Each step change during a drag is announced as "kEventTypeStepSliderChanged"
// on the slider; listeners read getCurStep(). Game thread only.
#pragma once

#include "engine/math/Vec2.h"
#include "engine/nodes/Node.h"
#include "kzq/core/WEventDispatcher.h"
#include "kzq/ui/StepSliderOrientation.h"

namespace engine {
class MenuItem;
class Scale9Sprite;
class Touch;
}  // namespace engine

namespace kzq {

class StepSliderThumbBtn;

inline constexpr const char* kEventTypeStepSliderChanged = "kEventTypeStepSliderChanged";

class StepSlider : public engine::Node, public WEventDispatcher {
public:
    // A slider over a sprite of the background image, its thumb an image item
    // of the two thumb images; autoreleased, null when init fails.
    static StepSlider* create(StepSliderOrientation orientation, int stepCount, const char* backgroundImage,
                              const char* thumbNormalImage, const char* thumbSelectedImage);
    // The same over a nine-patch background.
    static StepSlider* create(StepSliderOrientation orientation, int stepCount, engine::Scale9Sprite* background,
                              const char* thumbNormalImage, const char* thumbSelectedImage);
    using engine::Node::init;
    // The slider takes the background's size; the thumb's centre runs from
    // half its extent inside one end to half inside the other, and starts at
    // step 0. False for fewer than 2 steps or a missing part.
    bool init(StepSliderOrientation orientation, int stepCount, engine::Node* background, engine::MenuItem* thumbItem);

    // Moves the two ends of the thumb's range inward by these points (the
    // thumb itself stays where it is).
    void setThumbPosOffset(float startOffset, float endOffset);
    // The thumb's position for the current step, in slider space.
    engine::Vec2 getCurStepPos() const;
    int getCurStep() const { return curStep; }
    float getStepLength() const { return stepLength; }
    StepSliderThumbBtn* getThumb() const { return thumb; }

    // The thumb's touches: a drag moves the thumb and changes the step by at
    // most one per move, when it has gone more than two thirds of a step; the
    // end snaps the thumb to the step.
    void thumbTouchBegan(engine::Touch* touch);
    void thumbTouchMoved(engine::Touch* touch);
    void thumbTouchEnded(engine::Touch* touch);

    // Dispatches "kEventTypeStepSliderChanged" on the slider.
    virtual void onStepChanged();

protected:
    StepSlider() = default;

private:
    // The touch's coordinate along the axis, in slider space.
    float along(engine::Touch* touch) const;
    // Extent of a size along the axis.
    float along(const engine::Size& size) const;
    float thumbAlong() const;
    void moveThumbAlong(float position);
    // The thumb's position along the axis dragged by the touch's last move,
    // clamped to its range.
    float dragTo(engine::Touch* touch);
    // At most one step toward p once it lies more than two thirds of a step away.
    void applyStepRule(float p);

    StepSliderOrientation orientation = kStepSliderHorizontal;
    int stepCount = 0;
    float minPos = 0.0f;
    float maxPos = 0.0f;
    float stepLength = 0.0f;
    int curStep = 0;
    StepSliderThumbBtn* thumb = nullptr;  // child
    float lastTouchPos = 0.0f;
};

}  // namespace kzq
