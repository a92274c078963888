// The node loader of class "Scale9Sprite": a nine-patch picture with its cap insets and
// preferred size.
#pragma once

#include "engine/reader/NodeLoader.h"

namespace engine {

class Scale9SpriteLoader : public NodeLoader {
public:
    // A new loader, autoreleased.
    static Scale9SpriteLoader* loader();

    Node* createNode(Node* parent, SceneReader* reader) override;
    void getPropertyNames(std::vector<std::string>& names) const override;
    bool onHandleProperty(Node* node, const std::string& name, const Value& value, SceneReader* reader) override;

protected:
    Scale9SpriteLoader() = default;
};

}  // namespace engine
