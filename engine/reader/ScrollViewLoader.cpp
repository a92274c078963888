/*
 * Makes a ScrollView for a scene entry and fills in its view size, direction, bounce and clipping;
 * names it does not handle go on to LayerLoader. A value that cannot be converted returns false
 * before the view is touched, so the view keeps the setting it had. Children are sent to the
 * view's container instead of the view itself.
 */
#include "engine/reader/ScrollViewLoader.h"

#include <new>

#include "engine/reader/SceneProperty.h"
#include "engine/reader/SceneReader.h"
#include "engine/ui/ScrollView.h"

namespace engine {

namespace {

// Matches the exact lower-case words; for other text it returns false and leaves `out` as it was.
bool toDirection(const std::string& text, ScrollView::Direction& out) {
    if (text == "none") {
        out = ScrollView::Direction::NONE;
    } else if (text == "horizontal") {
        out = ScrollView::Direction::HORIZONTAL;
    } else if (text == "vertical") {
        out = ScrollView::Direction::VERTICAL;
    } else if (text == "both") {
        out = ScrollView::Direction::BOTH;
    } else {
        return false;
    }
    return true;
}

}  // namespace

ScrollViewLoader* ScrollViewLoader::loader() { return autoreleased(new (std::nothrow) ScrollViewLoader()); }

Node* ScrollViewLoader::createNode(Node*, SceneReader*) { return ScrollView::create(); }

void ScrollViewLoader::getPropertyNames(std::vector<std::string>& names) const {
    // The node's content size is the container's; the view size comes after it.
    LayerLoader::getPropertyNames(names);
    names.insert(names.end(), {"viewSize", "direction", "bounceable", "clippingToBounds"});
}

bool ScrollViewLoader::onHandleProperty(Node* node, const std::string& name, const Value& value, SceneReader* reader) {
    auto* view = dynamic_cast<ScrollView*>(node);
    if (!view) return LayerLoader::onHandleProperty(node, name, value, reader);
    if (name == "viewSize") {
        // Relative sizes are taken against the size the reader holds for the node being read, so
        // this works only during a read.
        Size size;
        if (!SceneProperty::toSize(value, reader->getParentSize(), size)) return false;
        view->setViewSize(size);
        return true;
    }
    if (name == "direction") {
        std::string text;
        ScrollView::Direction direction = ScrollView::Direction::BOTH;
        if (!SceneProperty::toString(value, text) || !toDirection(text, direction)) return false;
        view->setDirection(direction);
        return true;
    }
    if (name == "bounceable" || name == "clippingToBounds") {
        bool flag = false;
        if (!SceneProperty::toBool(value, flag)) return false;
        if (name == "bounceable") {
            view->setBounceable(flag);
        } else {
            view->setClippingToBounds(flag);
        }
        return true;
    }
    return LayerLoader::onHandleProperty(node, name, value, reader);
}

// Falls back to the node itself when it is no ScrollView or has no container, so a non-null node
// never yields null.
Node* ScrollViewLoader::getChildContainer(Node* node) const {
    auto* view = dynamic_cast<ScrollView*>(node);
    return view && view->getContainer() ? view->getContainer() : node;
}

}  // namespace engine
