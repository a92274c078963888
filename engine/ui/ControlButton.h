// A push button: a title label and nine-patch backgrounds, each per state (a state
// without its own takes the normal one's). A finger down on it highlights it and
// sends TOUCH_DOWN; moving off and on sends DRAG_EXIT / DRAG_ENTER (and un- and
// re-highlights), moving sends DRAG_INSIDE / DRAG_OUTSIDE; lifting on it sends
// TOUCH_UP_INSIDE (the press), off it TOUCH_UP_OUTSIDE; a cancelled touch sends
// TOUCH_CANCEL. Only an enabled button whose ancestors are all visible takes a touch.
//
// Size: the preferred size when set, else the title's size plus the margins on each
// side or the normal background's own size, whichever is larger per axis. The
// backgrounds are stretched over it and the title centred on it.
#pragma once

#include <map>
#include <string>

#include "engine/base/Color3B.h"
#include "engine/ui/Control.h"

namespace engine {

class Label;
class Scale9Sprite;

class ControlButton : public Control {
public:
    // Space between the title and the button's edge when no preferred size is set.
    static constexpr float kMarginH = 8.0f;
    static constexpr float kMarginV = 2.0f;

    // No title text and no background. Autoreleased.
    static ControlButton* create();
    // A title label (its text becomes the normal title) on a background (either may
    // be null).
    static ControlButton* create(Label* title, Scale9Sprite* background);
    // A system-font title on no background.
    static ControlButton* create(const std::string& title, const std::string& font, float fontSize);
    // A background without title text.
    static ControlButton* create(Scale9Sprite* background);
    bool init() override;
    bool initWithLabelAndBackgroundSprite(Label* title, Scale9Sprite* background);

    void setTitleForState(const std::string& title, State state);
    // The state's title, else the normal one.
    std::string getTitleForState(State state) const;
    void setTitleColorForState(const Color3B& color, State state);
    Color3B getTitleColorForState(State state) const;
    // The title's font (all states share it).
    void setTitleFontName(const std::string& font);
    void setTitleFontSize(float fontSize);
    // The title label (the one node that shows the titles).
    Label* getTitleLabel() const { return titleLabel_; }
    // Replaces the background of a state (kept as a child); null removes it.
    void setBackgroundSpriteForState(Scale9Sprite* sprite, State state);
    // The state's own background, or null.
    Scale9Sprite* getBackgroundSpriteForState(State state) const;
    // The background shown now, or null.
    Scale9Sprite* getBackgroundSprite() const;

    // The button's size; zero restores the size from the title and background.
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return preferredSize_; }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    // Whether a finger that went down on the button is still down.
    bool isPushed() const { return pushed_; }

    void needsLayout() override;
    std::string getDescription() const override;

protected:
    ControlButton() = default;
    ~ControlButton() override;

private:
    Label* titleLabel_ = nullptr;  // child
    std::map<State, std::string> titles_;
    std::map<State, Color3B> titleColors_;
    std::map<State, Scale9Sprite*> backgrounds_;  // children
    Size preferredSize_;
    bool pushed_ = false;
};

}  // namespace engine
