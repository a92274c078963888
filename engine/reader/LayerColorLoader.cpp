/*
 * Supplies an autoreleased loader whose createNode makes a LayerColor without using the parent or
 * the reader.
 */
#include "engine/reader/LayerColorLoader.h"

#include <new>

#include "engine/nodes/LayerColor.h"

namespace engine {

LayerColorLoader* LayerColorLoader::loader() { return autoreleased(new (std::nothrow) LayerColorLoader()); }

Node* LayerColorLoader::createNode(Node*, SceneReader*) { return LayerColor::create(); }

}  // namespace engine
