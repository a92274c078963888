/*
 * Supplies the base behaviour of node loaders: make a plain Node, list the shared property names
 * in the order they are applied, and set one property at a time through SceneProperty conversions.
 * Derived loaders call these versions for names they do not handle, so a name that is still
 * unknown here ends in false. The read functions go the other way: they build a SceneReader on the
 * stack, make this loader its root loader and return the reader's result.
 */
#include "engine/reader/NodeLoader.h"

#include <new>

#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/reader/SceneProperty.h"
#include "engine/reader/SceneReader.h"

namespace engine {

NodeLoader* NodeLoader::loader() { return autoreleased(new (std::nothrow) NodeLoader()); }

Node* NodeLoader::createNode(Node*, SceneReader*) { return Node::create(); }

void NodeLoader::getPropertyNames(std::vector<std::string>& names) const {
    // The size comes before the anchor and the position, so neither depends on the
    // order a file lists them in.
    names.insert(names.end(),
                 {"name", "tag", "zOrder", "contentSize", "anchorPoint", "ignoreAnchorPointForPosition", "position",
                  "scale", "rotation", "visible", "color", "opacity", "cascadeColorEnabled", "cascadeOpacityEnabled"});
}

bool NodeLoader::onHandleProperty(Node* node, const std::string& name, const Value& value, SceneReader* reader) {
    // Fetched for each property, so the reader must not be null even for properties that take no
    // relative size.
    const Size& parentSize = reader->getParentSize();
    // Each branch converts into a local first and touches the node only on success, so a malformed
    // value leaves the property unchanged.
    if (name == "name") {
        std::string text;
        if (!SceneProperty::toString(value, text)) return false;
        node->setName(text);
    } else if (name == "tag" || name == "zOrder") {
        int number = 0;
        if (!SceneProperty::toInt(value, number)) return false;
        if (name == "tag") {
            node->setTag(number);
        } else {
            node->setLocalZOrder(number);
        }
    } else if (name == "contentSize") {
        Size size;
        if (!SceneProperty::toSize(value, parentSize, size)) return false;
        node->setContentSize(size);
    } else if (name == "anchorPoint") {
        Vec2 anchor;
        if (!SceneProperty::toVec2(value, anchor)) return false;
        node->setAnchorPoint(anchor);
    } else if (name == "position") {
        Vec2 position;
        if (!SceneProperty::toPosition(value, parentSize, position)) return false;
        node->setPosition(position);
    } else if (name == "scale") {
        float scaleX = 1.0f;
        float scaleY = 1.0f;
        if (!SceneProperty::toScale(value, scaleX, scaleY)) return false;
        node->setScale(scaleX, scaleY);
    } else if (name == "rotation") {
        float degrees = 0.0f;
        if (!SceneProperty::toFloat(value, degrees)) return false;
        node->setRotation(degrees);
    } else if (name == "color") {
        Color3B color;
        if (!SceneProperty::toColor3B(value, color)) return false;
        node->setColor(color);
    } else if (name == "opacity") {
        uint8_t opacity = 0;
        if (!SceneProperty::toByte(value, opacity)) return false;
        node->setOpacity(opacity);
    } else {
        // Names not matched above are taken as switches. The value is converted before the name is
        // checked, but an unknown name gives false either way.
        bool flag = false;
        if (!SceneProperty::toBool(value, flag)) return false;
        if (name == "ignoreAnchorPointForPosition") {
            node->setIgnoreAnchorPointForPosition(flag);
        } else if (name == "visible") {
            node->setVisible(flag);
        } else if (name == "cascadeColorEnabled") {
            node->setCascadeColorEnabled(flag);
        } else if (name == "cascadeOpacityEnabled") {
            node->setCascadeOpacityEnabled(flag);
        } else {
            return false;
        }
    }
    return true;
}

Node* NodeLoader::getChildContainer(Node* node) const { return node; }

Node* NodeLoader::readNodeGraph(NodeLoaderLibrary* library, const std::string& file, Ref* owner) {
    // The reader lives only for this call. The root outlives it as an autoreleased node, so a
    // caller that wants to keep it must retain it or add it to a parent before the pool drains.
    SceneReader reader(library);
    reader.setRootLoader(this);
    return reader.readNodeGraph(file, owner);
}

Node* NodeLoader::readNodeGraph(NodeLoaderLibrary* library, const std::string& file, Ref* owner,
                                const Size& parentSize) {
    SceneReader reader(library);
    reader.setRootLoader(this);
    return reader.readNodeGraph(file, owner, parentSize);
}

Scene* NodeLoader::readScene(NodeLoaderLibrary* library, const std::string& file, Ref* owner) {
    SceneReader reader(library);
    reader.setRootLoader(this);
    return reader.readScene(file, owner);
}

}  // namespace engine
