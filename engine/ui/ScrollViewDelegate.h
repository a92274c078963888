// What a scroll view tells its listener: every change of its content offset (a
// drag step, a deceleration or animation step, a direct set).
#pragma once

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    // The content offset changed.
    virtual void scrollViewDidScroll(ScrollView* view);
    // The zoom changed (scroll views here do not zoom; kept for listeners that have it).
    virtual void scrollViewDidZoom(ScrollView* view);
};

}  // namespace engine
