/*
 * Builds a ClippingNode for the scene reader and turns three properties into its stencil, alpha
 * threshold and inversion. The inherited names are listed first and the three after them; values
 * under other names go to NodeLoader. Each of the three is parsed and checked before its setter
 * runs, so a refused value leaves the node as it was.
 */
#include "engine/reader/ClippingNodeLoader.h"

#include <new>
#include <vector>

#include "engine/base/Color4F.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/reader/SceneProperty.h"

namespace engine {

ClippingNodeLoader* ClippingNodeLoader::loader() { return autoreleased(new (std::nothrow) ClippingNodeLoader()); }

Node* ClippingNodeLoader::createNode(Node*, SceneReader*) { return ClippingNode::create(); }

void ClippingNodeLoader::getPropertyNames(std::vector<std::string>& names) const {
    NodeLoader::getPropertyNames(names);
    names.insert(names.end(), {"stencil", "alphaThreshold", "inverted"});
}

bool ClippingNodeLoader::onHandleProperty(Node* node, const std::string& name, const Value& value,
                                          SceneReader* reader) {
    auto* clipper = dynamic_cast<ClippingNode*>(node);
    if (!clipper) return NodeLoader::onHandleProperty(node, name, value, reader);
    if (name == "stencil") {
        std::vector<Vec2> corners;
        // Fewer than three corners enclose no area, so a two-point list is refused.
        if (!SceneProperty::toPoints(value, corners) || corners.size() < 3) return false;
        DrawNode* stencil = DrawNode::create();
        const Color4F solid(1.0f, 1.0f, 1.0f, 1.0f);
        // The fill is opaque, so its alpha of 1 is at least as high as any threshold accepted
        // below, and the zero border width asks for no outline.
        stencil->drawPolygon(corners.data(), static_cast<int>(corners.size()), solid, 0.0f, solid);
        clipper->setStencil(stencil);
        return true;
    }
    if (name == "alphaThreshold") {
        float threshold = 0.0f;
        // Both ends, 0 and 1, are accepted.
        if (!SceneProperty::toFloat(value, threshold) || threshold < 0.0f || threshold > 1.0f) return false;
        clipper->setAlphaThreshold(threshold);
        return true;
    }
    if (name == "inverted") {
        bool inverted = false;
        if (!SceneProperty::toBool(value, inverted)) return false;
        clipper->setInverted(inverted);
        return true;
    }
    return NodeLoader::onHandleProperty(node, name, value, reader);
}

}  // namespace engine
