// One page at a time of a strip of equal pages: a drag moves the strip, and on lifting
// it snaps to a page boundary; a drag of more than a third of a page turns the page.
// Owners add their page nodes to getContainer(). Announces "kEventTypeScroll" on every
// direct placement of the strip and "kEventTypeScrollToPage" when a move ends.
#pragma once

#include "engine/math/Size.h"
#include "engine/nodes/Layer.h"
#include "engine/reader/LayerLoader.h"
#include "kzq/core/WEventDispatcher.h"

namespace engine {
class ClippingNode;
}

namespace kzq {

class PagedScrollContainer;

// 0 pages side by side along x; any other value pages along y.
using ScrollOrientation = int;
constexpr ScrollOrientation kScrollHorizontal = 0;
constexpr ScrollOrientation kScrollVertical = 1;

class PagedScrollView : public engine::Layer, public WEventDispatcher {
public:
    static constexpr const char* kEventTypeScroll = "kEventTypeScroll";
    static constexpr const char* kEventTypeScrollToPage = "kEventTypeScrollToPage";
    // Seconds of the snap to a page.
    static constexpr float kSnapSeconds = 0.3f;

    // A view set up with setParam, autoreleased; null when it cannot be made.
    static PagedScrollView* create(ScrollOrientation orientation, int pageCount, const engine::Size& pageSize,
                                   const engine::Size& viewSize);
    // A view without a strip (what the scene-file loader makes); setParam gives it
    // one. Until then it refuses every touch.
    static PagedScrollView* create();
    bool init() override;
    bool init(ScrollOrientation orientation, int pageCount, const engine::Size& pageSize, const engine::Size& viewSize);

    // Sets the strip up on page 0: a viewSize other than zero clips the pages to it.
    // Call it once.
    void setParam(ScrollOrientation orientation, int pageCount, const engine::Size& pageSize,
                  const engine::Size& viewSize);
    // Shows `page` (clamped to the pages there are): animated, the strip slides there
    // in 0.3 s; otherwise it is placed at once.
    void moveToPage(int page, bool animated);

    // Dispatch "kEventTypeScroll" / "kEventTypeScrollToPage" on the view.
    virtual void onScroll();
    virtual void onScrollEnd();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // The node that holds the pages (null before setParam).
    PagedScrollContainer* getContainer() const { return container; }
    int getCurrentPage() const { return currentPage; }
    int getPageCount() const { return pageCount; }

    engine::ClippingNode* clipper = nullptr;    // child, when clipped
    PagedScrollContainer* container = nullptr;  // child of the clipper or the view
    ScrollOrientation orientation = kScrollHorizontal;
    engine::Size pageSize;
    engine::Size viewSize;
    bool clipped = false;
    int currentPage = 0;
    int pageCount = 0;
    int minPage = 0;
    int maxPage = 0;
    // A drag cannot pull the strip beyond minPage or maxPage; off unless set.
    bool clampDrag = false;
    // The touch-down point along the axis, world coordinates.
    float touchStart = 0.0f;

protected:
    PagedScrollView() = default;

private:
    bool horizontal() const { return orientation == kScrollHorizontal; }
    float along(const engine::Vec2& point) const { return horizontal() ? point.x : point.y; }
    float pageLength() const { return horizontal() ? pageSize.width : pageSize.height; }
    engine::Vec2 onAxis(float offset) const;
    void endDrag(engine::Touch* touch);
};

}  // namespace kzq

namespace kzq {

// Makes PagedScrollViews (without a strip) with the engine layer's scene-file properties.
class PagedScrollViewLoader : public engine::LayerLoader {
public:
    // A new loader, autoreleased.
    static PagedScrollViewLoader* loader();
    engine::Node* createNode(engine::Node* parent, engine::SceneReader* reader) override;

protected:
    PagedScrollViewLoader() = default;
};

}  // namespace kzq
