/*
 * Slides a container of pages along one axis, where page n is shown by placing the container at
 * minus n page lengths. setParam() builds the container, inside a clipping node when a view size
 * is given. A drag places the container directly, and its end picks a page and hands it to
 * moveToPage(), which clamps it, stores it and starts the snap. Touches are refused while the
 * container runs an action, so a drag starts from a strip at rest.
 */
#include "kzq/ui/PagedScrollView.h"

#include <algorithm>
#include <new>

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Color4F.h"
#include "engine/input/Touch.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "kzq/ui/PagedScrollContainer.h"

namespace kzq {

namespace {

// A drag of more than a page over this turns the page.
constexpr float kTurnDivisor = 3.0f;

}  // namespace

PagedScrollView* PagedScrollView::create(ScrollOrientation orientation, int pageCount, const engine::Size& pageSize,
                                         const engine::Size& viewSize) {
    auto* view = new (std::nothrow) PagedScrollView();
    if (view == nullptr) return nullptr;
    if (!view->init(orientation, pageCount, pageSize, viewSize)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

PagedScrollView* PagedScrollView::create() {
    auto* view = new (std::nothrow) PagedScrollView();
    if (view == nullptr) return nullptr;
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

// Shared by both ways of creating the view. It makes no container, so the touch and move methods
// check for null.
bool PagedScrollView::init() {
    if (!engine::Layer::init()) return false;
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    clampDrag = false;
    clipped = false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    return true;
}

bool PagedScrollView::init(ScrollOrientation newOrientation, int newPageCount, const engine::Size& newPageSize,
                           const engine::Size& newViewSize) {
    if (!init()) return false;
    setParam(newOrientation, newPageCount, newPageSize, newViewSize);
    return true;
}

void PagedScrollView::setParam(ScrollOrientation newOrientation, int newPageCount, const engine::Size& newPageSize,
                               const engine::Size& newViewSize) {
    orientation = newOrientation;
    // The container made below starts at the origin, which is the position of page 0.
    currentPage = 0;
    pageCount = newPageCount;
    minPage = 0;
    // No pages still leaves page 0 to show, never a page below it.
    maxPage = std::max(minPage, pageCount - 1);
    pageSize = newPageSize;
    // One non-zero side is enough to turn clipping on.
    clipped = newViewSize.width != 0.0f || newViewSize.height != 0.0f;
    viewSize = newViewSize;
    engine::Node* holder = this;
    if (clipped) {
        engine::DrawNode* stencil = engine::DrawNode::create();
        // A filled rectangle from the view's origin to viewSize; onTouchBegan() tests touches
        // against the same area.
        const engine::Vec2 corners[4] = {engine::Vec2(0.0f, 0.0f), engine::Vec2(viewSize.width, 0.0f),
                                         engine::Vec2(viewSize.width, viewSize.height),
                                         engine::Vec2(0.0f, viewSize.height)};
        stencil->drawPolygon(corners, 4, engine::Color4F(1.0f, 1.0f, 1.0f, 1.0f), 0.0f,
                             engine::Color4F(1.0f, 1.0f, 1.0f, 1.0f));
        clipper = engine::ClippingNode::create(stencil);
        addChild(clipper);
        holder = clipper;
    }
    container = PagedScrollContainer::create(this);
    if (container != nullptr) holder->addChild(container);
}

// Puts a distance on the paging axis and leaves the other coordinate at 0, so the strip never
// drifts sideways.
engine::Vec2 PagedScrollView::onAxis(float offset) const {
    return horizontal() ? engine::Vec2(offset, 0.0f) : engine::Vec2(0.0f, offset);
}

void PagedScrollView::moveToPage(int page, bool animated) {
    if (page < minPage) {
        page = minPage;
    } else if (page > maxPage) {
        page = maxPage;
    }
    // The strip moves against the page order: with pages 320 long, page 2 puts the container at
    // -640. Page nodes therefore belong at their index times the page length along the axis.
    const engine::Vec2 target = onAxis(-static_cast<float>(page) * pageLength());
    // Stored before the slide has run, so getCurrentPage() already gives the target page while the
    // strip is still moving.
    currentPage = page;
    if (container == nullptr) return;
    // A move action does not pass through the container's setPosition(), so the slide announces
    // only its end. The direct placement below announces a scroll first and then the end.
    if (animated) {
        container->runAction(engine::Sequence::create(engine::MoveTo::create(kSnapSeconds, target),
                                                      engine::CallFunc::create([this] { onScrollEnd(); })));
    } else {
        container->setPosition(target);
        onScrollEnd();
    }
}

void PagedScrollView::onScroll() { dispatchEvent(kEventTypeScroll); }

void PagedScrollView::onScrollEnd() { dispatchEvent(kEventTypeScrollToPage); }

bool PagedScrollView::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // onTouchMoved() measures from the resting position of currentPage; accepting a touch in the
    // middle of a snap would make the strip jump there.
    if (container == nullptr || container->getNumberOfRunningActions() > 0) return false;
    if (clipped) {
        // Tested in the view's own space, edges included, so pages hidden by the clipping cannot
        // be dragged.
        const engine::Vec2 local = convertTouchToNodeSpace(touch);
        if (local.x < 0.0f || local.x > viewSize.width || local.y < 0.0f || local.y > viewSize.height) return false;
    }
    touchStart = along(touch->getLocation());
    return true;
}

void PagedScrollView::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (container == nullptr) return;
    const float length = pageLength();
    // Computed from the page's resting position and the whole finger travel, not added up step by
    // step. On page 1 with length 320, a finger going from 200 to 150 gives -320 - 50 = -370.
    float offset = -static_cast<float>(currentPage) * length + (along(touch->getLocation()) - touchStart);
    if (clampDrag) {
        // Offsets are negative, so minPage gives the upper bound and maxPage the lower: three
        // pages of 320 keep the strip between -640 and 0.
        offset = std::min(offset, -length * static_cast<float>(minPage));
        offset = std::max(offset, -length * static_cast<float>(maxPage));
    }
    container->setPosition(onAxis(offset));
}

void PagedScrollView::onTouchEnded(engine::Touch* touch, engine::Event*) { endDrag(touch); }

// A cancelled touch snaps like a lifted one, so the strip is not left between two pages.
void PagedScrollView::onTouchCancelled(engine::Touch* touch, engine::Event*) { endDrag(touch); }

void PagedScrollView::endDrag(engine::Touch* touch) {
    const float length = pageLength();
    // A strip of zero-sized pages cannot be turned; it snaps back.
    if (length > 0.0f) {
        const float drag = along(touch->getLocation()) - touchStart;
        // The cast truncates toward zero, so the rest keeps the sign of the drag. With length 300,
        // a drag of -420 gives whole -1 (one page on) and rest -120; that is beyond -100, so one
        // more page is turned. A drag of 90 turns none.
        const int whole = static_cast<int>(drag / length);
        currentPage -= whole;
        const float rest = drag - length * static_cast<float>(whole);
        if (rest < -length / kTurnDivisor) {
            ++currentPage;
        } else if (rest > length / kTurnDivisor) {
            --currentPage;
        }
    }
    // currentPage may be out of range here; moveToPage() clamps it. The call is made even when the
    // page is unchanged, to bring the strip back to its boundary.
    moveToPage(currentPage, true);
}

}  // namespace kzq

namespace kzq {

PagedScrollViewLoader* PagedScrollViewLoader::loader() {
    return autoreleased(new (std::nothrow) PagedScrollViewLoader());
}

// Neither the parent nor the reader is used. The view has no container until its owner calls
// setParam().
engine::Node* PagedScrollViewLoader::createNode(engine::Node*, engine::SceneReader*) {
    return PagedScrollView::create();
}

}  // namespace kzq
