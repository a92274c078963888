// The node loader of class "LabelAtlas": a text drawn from a character-atlas image;
// the atlas and its cells are taken when the node is made.
#pragma once

#include "engine/reader/NodeLoader.h"

namespace engine {

class LabelAtlasLoader : public NodeLoader {
public:
    // A new loader, autoreleased.
    static LabelAtlasLoader* loader();

    Node* createNode(Node* parent, SceneReader* reader) override;
    void getPropertyNames(std::vector<std::string>& names) const override;
    bool onHandleProperty(Node* node, const std::string& name, const Value& value, SceneReader* reader) override;

protected:
    LabelAtlasLoader() = default;
};

}  // namespace engine
