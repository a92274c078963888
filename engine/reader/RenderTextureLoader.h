// The node loader of class "RenderTexture": a picture of the size the file gives,
// cleared to its colour.
#pragma once

#include "engine/reader/NodeLoader.h"

namespace engine {

class RenderTextureLoader : public NodeLoader {
public:
    // A new loader, autoreleased.
    static RenderTextureLoader* loader();

    Node* createNode(Node* parent, SceneReader* reader) override;
    void getPropertyNames(std::vector<std::string>& names) const override;
    bool onHandleProperty(Node* node, const std::string& name, const Value& value, SceneReader* reader) override;

protected:
    RenderTextureLoader() = default;
};

}  // namespace engine
