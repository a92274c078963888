// The version popup (optional or forced update), and its loader from the
// UI-builder scene file.
#pragma once

#include "engine/nodes/Layer.h"

namespace engine {
class Ref;
}

class VersionUpdatePopup : public engine::Layer {
public:
    // true hides the close button and keeps the popup after the update button.
    void setForce(bool force) { force_ = force; }
    bool isForce() const { return force_; }

private:
    bool force_ = false;
};

class VersionUpdatePopupLoader {
public:
    // The process-wide loader, made on first use.
    static VersionUpdatePopupLoader* getInstance();
    // The popup's root read from the scene file, autoreleased; null when it cannot be built.
    VersionUpdatePopup* loadNode(const char* file, engine::Ref* owner);
};
