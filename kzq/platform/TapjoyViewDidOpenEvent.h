// The offer wall's view opened: the Java side's view type.
#pragma once

#include "kzq/core/WEvent.h"

namespace kzq {

constexpr const char* kEventTypeTapjoyViewDidOpen = "kEventTypeTapjoyViewDidOpen";

class TapjoyViewDidOpenEvent : public WEvent {
public:
    explicit TapjoyViewDidOpenEvent(int viewType) : WEvent(kEventTypeTapjoyViewDidOpen), viewType(viewType) {}
    int viewType;
};

}  // namespace kzq
