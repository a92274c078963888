// The node loader of class "Layer": a window-sized layer, with the layer's touch
// switches on top of the node properties. Popups and screens derive their loaders
// from it and override createNode.
#pragma once

#include "engine/reader/NodeLoader.h"

namespace engine {

class LayerLoader : public NodeLoader {
public:
    // A new loader, autoreleased.
    static LayerLoader* loader();

    Node* createNode(Node* parent, SceneReader* reader) override;
    void getPropertyNames(std::vector<std::string>& names) const override;
    bool onHandleProperty(Node* node, const std::string& name, const Value& value, SceneReader* reader) override;

protected:
    LayerLoader() = default;
};

}  // namespace engine
