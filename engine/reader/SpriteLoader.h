// The node loader of class "Sprite": a sprite of an image entry, flipped as the file says.
#pragma once

#include "engine/reader/NodeLoader.h"

namespace engine {

class SpriteLoader : public NodeLoader {
public:
    // A new loader, autoreleased.
    static SpriteLoader* loader();

    Node* createNode(Node* parent, SceneReader* reader) override;
    void getPropertyNames(std::vector<std::string>& names) const override;
    bool onHandleProperty(Node* node, const std::string& name, const Value& value, SceneReader* reader) override;

protected:
    SpriteLoader() = default;
};

}  // namespace engine
