/*
 * Places the node, then reports the move to the view through onScroll(). The view is a plain
 * pointer assigned after init() has succeeded, so any placement before that is reported to nobody.
 */
#include "kzq/ui/PagedScrollContainer.h"

#include <new>

#include "kzq/ui/PagedScrollView.h"

namespace kzq {

PagedScrollContainer* PagedScrollContainer::create(PagedScrollView* view) {
    auto* container = new (std::nothrow) PagedScrollContainer();
    if (container == nullptr) return nullptr;
    if (!container->init()) {
        delete container;
        return nullptr;
    }
    container->view_ = view;
    container->autorelease();
    return container;
}

void PagedScrollContainer::setPosition(const engine::Vec2& position) {
    engine::Node::setPosition(position);
    if (view_ != nullptr) view_->onScroll();
}

}  // namespace kzq
