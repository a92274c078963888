#include "engine/reader/SceneLoader.h"

#include <new>

#include "engine/nodes/Scene.h"

namespace engine {

SceneLoader* SceneLoader::loader() {
    auto* loader = new (std::nothrow) SceneLoader();
    if (loader) loader->autorelease();
    return loader;
}

Node* SceneLoader::createNode(Node*, SceneReader*) { return Scene::create(); }

}  // namespace engine
