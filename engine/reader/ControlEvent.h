// The events of a control (a button): what a control selector is bound to.
#pragma once

namespace engine {

enum class ControlEvent {
    TouchDown,       // a touch began inside
    DragInside,      // a touch moved inside
    DragOutside,     // a touch moved outside
    DragEnter,       // a touch came back inside
    DragExit,        // a touch went outside
    TouchUpInside,   // a touch ended inside: the press of a button
    TouchUpOutside,  // a touch ended outside
    TouchCancel,     // a touch was cancelled
    ValueChanged,    // the control's value changed
};

}  // namespace engine
