// The node loader of class "Scene": a window-sized scene as the root of a file.
#pragma once

#include "engine/reader/NodeLoader.h"

namespace engine {

class SceneLoader : public NodeLoader {
public:
    // A new loader, autoreleased.
    static SceneLoader* loader();

    Node* createNode(Node* parent, SceneReader* reader) override;

protected:
    SceneLoader() = default;
};

}  // namespace engine
