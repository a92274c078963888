// The axis of a kzq::StepSlider: 0 horizontal (the thumb moves along x), any
// other value vertical (along y).
#pragma once

namespace kzq {

enum StepSliderOrientation { kStepSliderHorizontal = 0, kStepSliderVertical = 1 };

}  // namespace kzq
