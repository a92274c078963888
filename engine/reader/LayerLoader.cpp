/*
 * Makes a Layer for a scene-file entry and adds two touch switches to what NodeLoader sets. The
 * base's names are listed first, so the switches are applied after the node properties, and
 * whatever this handler does not claim goes up to NodeLoader.
 */
#include "engine/reader/LayerLoader.h"

#include <new>

#include "engine/nodes/Layer.h"
#include "engine/reader/SceneProperty.h"

namespace engine {

LayerLoader* LayerLoader::loader() { return autoreleased(new (std::nothrow) LayerLoader()); }

Node* LayerLoader::createNode(Node*, SceneReader*) { return Layer::create(); }

void LayerLoader::getPropertyNames(std::vector<std::string>& names) const {
    NodeLoader::getPropertyNames(names);
    names.insert(names.end(), {"touchEnabled", "swallowsTouches"});
}

bool LayerLoader::onHandleProperty(Node* node, const std::string& name, const Value& value, SceneReader* reader) {
    auto* layer = dynamic_cast<Layer*>(node);
    if (!layer || (name != "touchEnabled" && name != "swallowsTouches")) {
        return NodeLoader::onHandleProperty(node, name, value, reader);
    }
    bool flag = false;
    // A value that does not convert to a boolean leaves the layer's switch as it was.
    if (!SceneProperty::toBool(value, flag)) return false;
    if (name == "touchEnabled") {
        layer->setTouchEnabled(flag);
    } else {
        layer->setSwallowsTouches(flag);
    }
    return true;
}

}  // namespace engine
