/*
 * Keeps a thumb on an axis divided into equal steps and turns drags into step changes. The thumb
 * button forwards its touches here; each move is turned into a clamped position, which then goes
 * through the step rule. Positions are handled as one number along the axis, and the small helpers
 * pick x or y from the orientation. The current step decides where the thumb rests, while the
 * thumb's own position only follows the finger between touches down and up.
 */
#include "kzq/ui/StepSlider.h"

#include <algorithm>

#include "engine/input/Touch.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "kzq/ui/StepSliderThumbBtn.h"

namespace kzq {
namespace {

// A drag changes the step once it has gone this part of a step past it.
constexpr float kStepThreshold = 2.0f / 3.0f;

// Shared by both create overloads. A null normal image leaves the item null, which init refuses; a
// null selected image becomes an empty name.
template <typename Background>
StepSlider* build(StepSlider* slider, StepSliderOrientation orientation, int stepCount, Background* background,
                  const char* thumbNormalImage, const char* thumbSelectedImage) {
    engine::MenuItemImage* item =
        thumbNormalImage ? engine::MenuItemImage::create(thumbNormalImage, thumbSelectedImage ? thumbSelectedImage : "")
                         : nullptr;
    if (!slider || !slider->init(orientation, stepCount, background, item)) {
        // The slider is not autoreleased yet, so a failed one is deleted directly; deleting null
        // does nothing.
        delete slider;
        return nullptr;
    }
    slider->autorelease();
    return slider;
}

}  // namespace

StepSlider* StepSlider::create(StepSliderOrientation orientation, int stepCount, const char* backgroundImage,
                               const char* thumbNormalImage, const char* thumbSelectedImage) {
    engine::Sprite* background = backgroundImage ? engine::Sprite::create(backgroundImage) : nullptr;
    return build(new (std::nothrow) StepSlider(), orientation, stepCount, background, thumbNormalImage,
                 thumbSelectedImage);
}

StepSlider* StepSlider::create(StepSliderOrientation orientation, int stepCount, engine::Scale9Sprite* background,
                               const char* thumbNormalImage, const char* thumbSelectedImage) {
    return build(new (std::nothrow) StepSlider(), orientation, stepCount, background, thumbNormalImage,
                 thumbSelectedImage);
}

bool StepSlider::init(StepSliderOrientation sliderOrientation, int steps, engine::Node* background,
                      engine::MenuItem* thumbItem) {
    // At least two steps are needed because the step length is divided by stepCount - 1.
    if (!Node::init() || steps < 2 || !background || !thumbItem) return false;
    orientation = sliderOrientation;
    stepCount = steps;
    thumb = StepSliderThumbBtn::create(thumbItem, this);
    if (!thumb) return false;
    // The content size and the thumb must both be in place before setThumbPosOffset, which derives
    // the range from them; getCurStepPos below then relies on that range.
    setContentSize(background->getContentSize());
    setThumbPosOffset(0.0f, 0.0f);
    background->setAnchorPoint(engine::Vec2(0, 0));
    background->setPosition(engine::Vec2(0, 0));
    // Added before the thumb so that the thumb is drawn on top.
    addChild(background);
    thumb->setPosition(getCurStepPos());
    addChild(thumb);
    return true;
}

float StepSlider::along(const engine::Size& size) const {
    return orientation == kStepSliderHorizontal ? size.width : size.height;
}

float StepSlider::along(engine::Touch* touch) const {
    const engine::Vec2 p = convertTouchToNodeSpace(touch);
    return orientation == kStepSliderHorizontal ? p.x : p.y;
}

float StepSlider::thumbAlong() const {
    return orientation == kStepSliderHorizontal ? thumb->getPosition().x : thumb->getPosition().y;
}

void StepSlider::moveThumbAlong(float position) {
    const engine::Vec2 now = thumb->getPosition();
    thumb->setPosition(orientation == kStepSliderHorizontal ? engine::Vec2(position, now.y)
                                                            : engine::Vec2(now.x, position));
}

// For a length of 300, a thumb of 40, no offsets and 5 steps, the range is 20 to 280 and a step is
// 260 / 4 = 65.
void StepSlider::setThumbPosOffset(float startOffset, float endOffset) {
    const float length = along(getContentSize());
    const float thumbExtent = along(thumb->getContentSize());
    minPos = thumbExtent / 2.0f + startOffset;
    maxPos = length - endOffset - thumbExtent / 2.0f;
    stepLength = (maxPos - minPos) / static_cast<float>(stepCount - 1);
}

engine::Vec2 StepSlider::getCurStepPos() const {
    const float a = minPos + stepLength * static_cast<float>(curStep);
    const engine::Size size = getContentSize();
    return orientation == kStepSliderHorizontal ? engine::Vec2(a, size.height / 2.0f)
                                                : engine::Vec2(size.width / 2.0f, a);
}

void StepSlider::thumbTouchBegan(engine::Touch* touch) { lastTouchPos = along(touch); }

// Moves by the finger's change since the last touch, so the thumb keeps its distance to the finger
// instead of jumping to it: thumb at 20, finger from 30 to 50, gives 40. It only returns the
// position; the caller places the thumb.
float StepSlider::dragTo(engine::Touch* touch) {
    const float c = along(touch);
    const float p = thumbAlong() + (c - lastTouchPos);
    lastTouchPos = c;
    // Large offsets can put maxPos below minPos, and std::clamp requires ordered bounds.
    return std::clamp(p, std::min(minPos, maxPos), std::max(minPos, maxPos));
}

// With steps of 65 from 20, step 0 becomes 1 once p passes about 63.3, but step 1 (at 85) falls
// back only below about 41.7. The gap keeps the step from flickering around one point. A jump
// straight to 280 still advances one step per call.
void StepSlider::applyStepRule(float p) {
    const float f = p - minPos - stepLength * static_cast<float>(curStep);
    if (f < -kStepThreshold * stepLength && curStep > 0) {
        --curStep;
        onStepChanged();
    } else if (f > kStepThreshold * stepLength && curStep < stepCount - 1) {
        ++curStep;
        onStepChanged();
    }
}

void StepSlider::thumbTouchMoved(engine::Touch* touch) {
    const float p = dragTo(touch);
    // The thumb moves before the rule runs, so a listener told of a new step already finds the
    // thumb at the dragged position.
    moveThumbAlong(p);
    applyStepRule(p);
}

void StepSlider::thumbTouchEnded(engine::Touch* touch) {
    // The last stretch of the drag can still change the step once; after that the thumb settles on
    // the step's exact place.
    applyStepRule(dragTo(touch));
    thumb->setPosition(getCurStepPos());
}

void StepSlider::onStepChanged() { dispatchEvent(kEventTypeStepSliderChanged); }

}  // namespace kzq
