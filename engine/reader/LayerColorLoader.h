// The node loader of class "LayerColor": a window-sized colour layer; its fill is
// the node's "color" and "opacity".
#pragma once

#include "engine/reader/LayerLoader.h"

namespace engine {

class LayerColorLoader : public LayerLoader {
public:
    // A new loader, autoreleased.
    static LayerColorLoader* loader();

    Node* createNode(Node* parent, SceneReader* reader) override;

protected:
    LayerColorLoader() = default;
};

}  // namespace engine
