// The root of a screen's node tree, sized to the window. The director runs one
// scene at a time.
#pragma once

#include "engine/nodes/Node.h"

namespace engine {

class Scene : public Node {
public:
    // An empty scene of the window's size, autoreleased; null when init() fails.
    static Scene* create();
    bool init() override;

protected:
    Scene() = default;
};

}  // namespace engine
