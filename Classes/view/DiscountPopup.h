// The offer popup of a notification, and its loader from the UI-builder scene file.
#pragma once

#include "engine/nodes/Layer.h"
#include "logic/NotificationConfig.h"

namespace engine {
class Ref;
}

class DiscountPopup : public engine::Layer {
public:
    // Fills the texts from the config and keeps it for the action button.
    void setConfig(const NotificationConfig& config);
    const NotificationConfig& getConfig() const { return config_; }

private:
    NotificationConfig config_;
};

class DiscountPopupLoader {
public:
    // The process-wide loader, made on first use.
    static DiscountPopupLoader* getInstance();
    // The popup built from the scene file, autoreleased; null when it cannot be built.
    DiscountPopup* loadNode(const char* file, engine::Ref* owner);
};
