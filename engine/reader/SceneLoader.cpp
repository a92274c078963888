/*
 * Creates the Scene node for its class, using neither the parent nor the reader.
 */
#include "engine/reader/SceneLoader.h"

#include <new>

#include "engine/nodes/Scene.h"

namespace engine {

SceneLoader* SceneLoader::loader() { return autoreleased(new (std::nothrow) SceneLoader()); }

Node* SceneLoader::createNode(Node*, SceneReader*) { return Scene::create(); }

}  // namespace engine
