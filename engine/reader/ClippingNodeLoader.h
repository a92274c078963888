// The node loader of class "ClippingNode": its children show inside (or outside) a
// polygon stencil.
#pragma once

#include "engine/reader/NodeLoader.h"

namespace engine {

class ClippingNodeLoader : public NodeLoader {
public:
    // A new loader, autoreleased.
    static ClippingNodeLoader* loader();

    Node* createNode(Node* parent, SceneReader* reader) override;
    void getPropertyNames(std::vector<std::string>& names) const override;
    bool onHandleProperty(Node* node, const std::string& name, const Value& value, SceneReader* reader) override;

protected:
    ClippingNodeLoader() = default;
};

}  // namespace engine
