/*
 * Makes a render texture whose size is settled at creation, then clears it when a colour is given.
 * textureSize is read by createNode and only validated when it comes round as a property;
 * clearColor is listed last and does its work through an empty drawing pass.
 */
#include "engine/reader/RenderTextureLoader.h"

#include <cmath>
#include <new>

#include "engine/base/Color4F.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/reader/SceneProperty.h"
#include "engine/reader/SceneReader.h"

namespace engine {

RenderTextureLoader* RenderTextureLoader::loader() { return autoreleased(new (std::nothrow) RenderTextureLoader()); }

// The picture's size is fixed when made: the file's, else the parent's.
Node* RenderTextureLoader::createNode(Node*, SceneReader* reader) {
    Size size = reader->getParentSize();
    SceneProperty::toSize(SceneProperty::member(reader->getProperties(), "textureSize"), reader->getParentSize(), size);
    // Each side is rounded to the nearest whole number, then raised to at least 1: 127.5 gives
    // 128, while 0.4 rounds to 0 and becomes 1.
    const int width = static_cast<int>(std::lround(size.width));
    const int height = static_cast<int>(std::lround(size.height));
    return RenderTexture::create(width < 1 ? 1 : width, height < 1 ? 1 : height);
}

void RenderTextureLoader::getPropertyNames(std::vector<std::string>& names) const {
    names.push_back("textureSize");
    NodeLoader::getPropertyNames(names);
    names.push_back("clearColor");
}

bool RenderTextureLoader::onHandleProperty(Node* node, const std::string& name, const Value& value,
                                           SceneReader* reader) {
    auto* picture = dynamic_cast<RenderTexture*>(node);
    if (!picture) return NodeLoader::onHandleProperty(node, name, value, reader);
    if (name == "textureSize") {
        Size size;
        return SceneProperty::toSize(value, reader->getParentSize(), size);  // taken by createNode
    }
    if (name == "clearColor") {
        Color4F color;
        // The clear is a begin and end pair of its own, so it is refused while another drawing
        // pass on this picture is open.
        if (!SceneProperty::toColor4F(value, color) || picture->isDrawing()) return false;
        picture->beginWithClear(color.r, color.g, color.b, color.a);
        picture->end();
        return true;
    }
    return NodeLoader::onHandleProperty(node, name, value, reader);
}

}  // namespace engine
