// A lobby page: a strip of machine tiles wider than the screen, with the road of
// diamonds (one per player level), the marker over the next level, a background
// that scrolls slower than the tiles, and the gates to the other page.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/nodes/Node.h"
#include "engine/ui/ScrollViewDelegate.h"
#include "kzq/core/WEventDispatcher.h"

namespace engine {
class MenuItem;
class ScrollView;
class Sprite;
}  // namespace engine

class SlotNode : public engine::Node, public kzq::WEventDispatcher, public engine::ScrollViewDelegate {
public:
    // Diamonds on a page, one per level from the page's first machine's unlock level.
    static constexpr int kStarCount = 50;
    // Seconds an icon or snapshot stays before the cross-fade, and the fade itself.
    static constexpr float kIconShowSeconds = 3.0f;
    static constexpr float kIconFadeSeconds = 1.0f;
    // A pressed lock shows this long, then fades out.
    static constexpr float kLockShowSeconds = 2.0f;
    static constexpr float kLockFadeSeconds = 1.0f;
    // One cycle of the button glow and of the gate effect, seconds.
    static constexpr float kGlowCycleSeconds = 1.5f;

    // Builds the page's tiles, diamonds and marker and the first scroll position
    // (the page classes add their gates after it).
    virtual void initUI();
    // The page's machines: ids start .. start + count - 1.
    virtual int getStartSlotId() const = 0;
    virtual int getSlotCount() const = 0;
    // Centre of tile i in the strip, points.
    virtual engine::Vec2 getSlotIconPos(int index) const = 0;
    virtual int getStarCount() const = 0;
    // Diamond i in the strip, points.
    virtual engine::Vec2 getStarPos(int index) const = 0;
    // Width of the strip, points.
    virtual float getContainerWidth() const = 0;

    // Places the background for the strip's current offset (parallax).
    void calculateBgPos();
    // One step of the icon / snapshot cross-fade of a tile; node holds its partner
    // as user data.
    void iconFadeOut(engine::Node* node);
    // Enables or disables every play button of the page.
    void enableChoose(bool enable);

    void slotBtnCallBack(engine::Ref* sender);
    void lockBtnCallBack(engine::Ref* sender);

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    void onEnterTransitionDidFinish() override;

    engine::ScrollView* getScrollView() const { return scrollView_; }
    engine::Sprite* getBackground() const { return bg_; }
    const std::vector<engine::MenuItem*>& getSlotButtons() const { return slotBtns_; }

protected:
    SlotNode() = default;
    ~SlotNode() override;

    // A gate: an image button in a drag-tolerant menu at point of the strip and
    // its animated glow. Returns the button.
    engine::MenuItem* addGate(const engine::Vec2& point, const char* name, std::function<void()> pressed);
    // Goes to the lobby page lobbyId + step (once: the gates are off afterwards).
    void changeLobbyPage(int step);

private:
    void addTile(int index);
    void addDiamondsAndMarker();
    void setFirstScrollPosition();
    void bringTileIntoView(int index);
    void scrollToEnd();
    // A sprite running the frame animation of a list forever, one cycle per kGlowCycleSeconds.
    static engine::Sprite* createGlow(const char* plist);

    // Play buttons of the unlocked tiles.
    std::vector<engine::MenuItem*> slotBtns_;
    engine::ScrollView* scrollView_ = nullptr;
    engine::Sprite* bg_ = nullptr;
    // Gates of the page, disabled once one is used.
    std::vector<engine::MenuItem*> gates_;
    // Highest tile index the player's level reaches; -1 when none.
    int lastReachableTile_ = -1;
    bool markerShown_ = false;
    bool built_ = false;
};
