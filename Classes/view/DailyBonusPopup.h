// The daily-bonus popup, which pays the bonus of Game's dailyBonusDay, and its
// loader from the UI-builder scene file.
#pragma once

#include "engine/nodes/Layer.h"

namespace engine {
class Ref;
}

class DailyBonusPopup : public engine::Layer {};

class DailyBonusPopupLoader {
public:
    // The process-wide loader, made on first use.
    static DailyBonusPopupLoader* getInstance();
    // The popup built from the scene file, autoreleased; null when it cannot be built.
    DailyBonusPopup* loadNode(const char* file, engine::Ref* owner);
};
