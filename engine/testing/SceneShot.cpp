#include "engine/testing/SceneShot.h"

#include "engine/Image.h"
#include "engine/TextLayout.h"
#include "engine/base/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/NodeFinder.h"

namespace engine {
namespace testing {

namespace {

const Color4B kNameColour(255, 230, 0, 255);
constexpr float kInset = 1.0f;

// A drawn node small enough that its name marks it: a window-sized layer's name would
// sit on everything above it.
bool worthNaming(const Node* node, const Size& window) {
    if (node->getName().empty() || !node->isVisibleUpwards() || dynamic_cast<const Label*>(node) != nullptr)
        return false;
    const Size& size = node->getContentSize();
    return size.width < window.width || size.height < window.height;
}

void writeName(SoftwareRenderer& renderer, const Node* node) {
    const TextLayout layout(node->getName(), SceneShot::kNameFontSize);
    // Inside the top-left corner of the node's box, clear of a caption in its middle; a
    // node without a size gets it just above its origin.
    const Size& size = node->getContentSize();
    const Vec2 corner = node->convertToWorldSpace(Vec2(0.0f, size.height));
    const float drop = size.height > 0.0f ? layout.getHeight() + kInset : -kInset;
    renderer.drawText(layout, AffineTransform::translation(corner.x + kInset, corner.y - drop), kNameColour);
}

}  // namespace

bool SceneShot::capture(Image& out) {
    if (!Screenshot::capture(out)) return false;
    Director* director = Director::getInstance();
    SoftwareRenderer renderer(out, director->getContentScaleFactor());
    const Size window = director->getWinSize();
    for (Node* node : NodeFinder::allNodes(director->getRunningScene())) {
        if (worthNaming(node, window)) writeName(renderer, node);
    }
    return true;
}

bool SceneShot::saveToFile(const std::string& fullPath) {
    Image image;
    if (!capture(image)) return false;
    return image.saveToFile(fullPath);
}

}  // namespace testing
}  // namespace engine
