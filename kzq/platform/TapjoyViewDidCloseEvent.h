// The offer wall's view closed: the Java side's view type.
#pragma once

#include "kzq/core/WEvent.h"

namespace kzq {

constexpr const char* kEventTypeTapjoyViewDidClose = "kEventTypeTapjoyViewDidClose";

class TapjoyViewDidCloseEvent : public WEvent {
public:
    explicit TapjoyViewDidCloseEvent(int viewType) : WEvent(kEventTypeTapjoyViewDidClose), viewType(viewType) {}
    int viewType;
};

}  // namespace kzq
