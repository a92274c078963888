// The node of a paged scroll view that holds the pages and is moved: a direct
// placement (a drag, a move without animation) tells the view, a move action does not.
#pragma once

#include "engine/nodes/Node.h"

namespace kzq {

class PagedScrollView;

class PagedScrollContainer : public engine::Node {
public:
    // A new container for `view` (not held), autoreleased; null when it cannot be made.
    static PagedScrollContainer* create(PagedScrollView* view);

    // Places the container, then the view's onScroll().
    void setPosition(const engine::Vec2& position) override;
    using engine::Node::setPosition;

protected:
    PagedScrollContainer() = default;

private:
    PagedScrollView* view_ = nullptr;
};

}  // namespace kzq
