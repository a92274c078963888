// The node loader of class "ProgressTimer": a bar over a sprite; the sprite is taken
// when the node is made.
#pragma once

#include "engine/reader/NodeLoader.h"

namespace engine {

class ProgressTimerLoader : public NodeLoader {
public:
    // A new loader, autoreleased.
    static ProgressTimerLoader* loader();

    Node* createNode(Node* parent, SceneReader* reader) override;
    void getPropertyNames(std::vector<std::string>& names) const override;
    bool onHandleProperty(Node* node, const std::string& name, const Value& value, SceneReader* reader) override;

protected:
    ProgressTimerLoader() = default;
};

}  // namespace engine
