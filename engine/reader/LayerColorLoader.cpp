#include "engine/reader/LayerColorLoader.h"

#include <new>

#include "engine/nodes/LayerColor.h"

namespace engine {

LayerColorLoader* LayerColorLoader::loader() {
    auto* loader = new (std::nothrow) LayerColorLoader();
    if (loader) loader->autorelease();
    return loader;
}

Node* LayerColorLoader::createNode(Node*, SceneReader*) { return LayerColor::create(); }

}  // namespace engine
