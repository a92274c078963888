/*
 * Keeps a title, a colour and a background per control state in maps, and turns them into what is
 * on screen in one place, needsLayout. The setters for titles, colours, backgrounds and preferred
 * size store their value and then call it, and it reads the current state, fills the single label,
 * works out the size and shows one background. The touch handlers form a small press tracker:
 * pushed_ marks a press in progress, while the highlight flag remembers whether the finger was
 * last inside.
 */
#include "engine/ui/ControlButton.h"

#include <algorithm>

#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"

namespace engine {
namespace {

// Backgrounds are added below the title, so replacing one later cannot cover the text.
constexpr int kBackgroundZ = 0;
constexpr int kTitleZ = 1;

// Shared end of the factories: a failed init gives up the reference that new created and yields
// null, while success hands that reference to the autorelease pool, so a caller who wants to keep
// the button must retain it or add it to a parent.
ControlButton* finished(ControlButton* button, bool ok) {
    if (!ok) {
        button->release();
        return nullptr;
    }
    button->autorelease();
    return button;
}

}  // namespace

ControlButton* ControlButton::create() {
    auto* button = new ControlButton();
    return finished(button, button->init());
}

ControlButton* ControlButton::create(Label* title, Scale9Sprite* background) {
    auto* button = new ControlButton();
    return finished(button, button->initWithLabelAndBackgroundSprite(title, background));
}

ControlButton* ControlButton::create(const std::string& title, const std::string& font, float fontSize) {
    return create(Label::createWithSystemFont(title, font, fontSize), nullptr);
}

ControlButton* ControlButton::create(Scale9Sprite* background) { return create(nullptr, background); }

ControlButton::~ControlButton() = default;

bool ControlButton::init() { return initWithLabelAndBackgroundSprite(nullptr, nullptr); }

bool ControlButton::initWithLabelAndBackgroundSprite(Label* title, Scale9Sprite* background) {
    if (!Control::init()) return false;
    // A label always exists after this line, even without a title, so the setters and the layout
    // can use it without a null check.
    titleLabel_ = title ? title : Label::create();
    titleLabel_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    addChild(titleLabel_, kTitleZ);
    // The label's own text and colour are stored as the normal ones before any layout runs. The
    // layout writes the stored values back to the label, so without this step it would blank the
    // title and turn it white.
    titles_[State::NORMAL] = titleLabel_->getString();
    titleColors_[State::NORMAL] = titleLabel_->getColor();
    if (background) setBackgroundSpriteForState(background, State::NORMAL);
    needsLayout();
    return true;
}

void ControlButton::setTitleForState(const std::string& title, State state) {
    titles_[state] = title;
    needsLayout();
}

// An empty string stored for a state counts as that state's own title and hides the normal one;
// only a state with no entry falls back.
std::string ControlButton::getTitleForState(State state) const {
    auto found = titles_.find(state);
    if (found == titles_.end()) found = titles_.find(State::NORMAL);
    return found == titles_.end() ? std::string() : found->second;
}

void ControlButton::setTitleColorForState(const Color3B& color, State state) {
    titleColors_[state] = color;
    needsLayout();
}

Color3B ControlButton::getTitleColorForState(State state) const {
    auto found = titleColors_.find(state);
    if (found == titleColors_.end()) found = titleColors_.find(State::NORMAL);
    return found == titleColors_.end() ? Color3B::WHITE : found->second;
}

void ControlButton::setTitleFontName(const std::string& font) { titleLabel_->setSystemFontName(font); }

// The size is laid out again because the label's dimensions feed the button's automatic size.
void ControlButton::setTitleFontSize(float fontSize) {
    titleLabel_->setSystemFontSize(fontSize);
    needsLayout();
}

void ControlButton::setBackgroundSpriteForState(Scale9Sprite* sprite, State state) {
    auto found = backgrounds_.find(state);
    if (found != backgrounds_.end()) {
        // Setting the same sprite again must stop here, since the lines below would remove it from
        // its parent with cleanup before adding it back.
        if (found->second == sprite) return;
        removeChild(found->second, true);
        backgrounds_.erase(found);
    }
    if (sprite) {
        backgrounds_[state] = sprite;
        sprite->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        addChild(sprite, kBackgroundZ);
    }
    needsLayout();
}

Scale9Sprite* ControlButton::getBackgroundSpriteForState(State state) const {
    const auto found = backgrounds_.find(state);
    return found == backgrounds_.end() ? nullptr : found->second;
}

// Unlike getBackgroundSpriteForState, this falls back to the normal background, so a button with
// only a normal one keeps showing it when highlighted or disabled.
Scale9Sprite* ControlButton::getBackgroundSprite() const {
    Scale9Sprite* shown = getBackgroundSpriteForState(getState());
    return shown ? shown : getBackgroundSpriteForState(State::NORMAL);
}

void ControlButton::setPreferredSize(const Size& size) {
    preferredSize_ = size;
    needsLayout();
}

void ControlButton::needsLayout() {
    if (!titleLabel_) return;  // still initialising
    const State state = getState();
    titleLabel_->setString(getTitleForState(state));
    titleLabel_->setColor(getTitleColorForState(state));
    Scale9Sprite* shown = getBackgroundSprite();
    Size size = preferredSize_;
    // One axis at zero or below is enough to drop the whole preferred size: (200, 0) gives an
    // automatic width as well as height. For a 100x20 title and a 120x20 normal background, the
    // result is max(116, 120) by max(24, 20), so 120x24.
    if (size.width <= 0.0f || size.height <= 0.0f) {
        const Size& title = titleLabel_->getContentSize();
        const Scale9Sprite* normal = getBackgroundSpriteForState(State::NORMAL);
        const Size own = normal ? normal->getOriginalSize() : Size::ZERO;
        size = Size(std::max(title.width + 2.0f * kMarginH, own.width),
                    std::max(title.height + 2.0f * kMarginV, own.height));
    }
    setContentSize(size);
    const Vec2 centre(size.width * 0.5f, size.height * 0.5f);
    titleLabel_->setPosition(centre);
    // Hidden backgrounds are sized and centred too, so a change of state only has to switch
    // visibility.
    for (auto& entry : backgrounds_) {
        entry.second->setPreferredSize(size);
        entry.second->setPosition(centre);
        entry.second->setVisible(entry.second == shown);
    }
}

bool ControlButton::onTouchBegan(Touch* touch, Event*) {
    if (!isTouchInside(touch) || !isEnabled() || !hasVisibleParents()) return false;
    pushed_ = true;
    // The highlight is set before the event goes out, so a handler already sees the pressed state.
    setHighlighted(true);
    sendActionsForControlEvents(EventType::TOUCH_DOWN);
    return true;
}

// Sends one event per move, chosen by comparing the finger's place now with the highlight left by
// the previous move. Moves that go outside, outside, inside, inside send DRAG_EXIT, DRAG_OUTSIDE,
// DRAG_ENTER, DRAG_INSIDE.
void ControlButton::onTouchMoved(Touch* touch, Event*) {
    if (!pushed_ || !isEnabled()) return;
    const bool inside = isTouchInside(touch);
    if (inside && !isHighlighted()) {
        setHighlighted(true);
        sendActionsForControlEvents(EventType::DRAG_ENTER);
    } else if (inside) {
        sendActionsForControlEvents(EventType::DRAG_INSIDE);
    } else if (isHighlighted()) {
        setHighlighted(false);
        sendActionsForControlEvents(EventType::DRAG_EXIT);
    } else {
        sendActionsForControlEvents(EventType::DRAG_OUTSIDE);
    }
}

void ControlButton::onTouchEnded(Touch* touch, Event*) {
    if (!pushed_) return;
    // The press is closed before the enabled check, so a button disabled while held still loses
    // its highlight and pushed state, but sends no release event.
    pushed_ = false;
    setHighlighted(false);
    const bool inside = isTouchInside(touch);
    if (!isEnabled()) return;
    sendActionsForControlEvents(inside ? EventType::TOUCH_UP_INSIDE : EventType::TOUCH_UP_OUTSIDE);
}

void ControlButton::onTouchCancelled(Touch*, Event*) {
    if (!pushed_) return;
    pushed_ = false;
    setHighlighted(false);
    sendActionsForControlEvents(EventType::TOUCH_CANCEL);
}

std::string ControlButton::getDescription() const {
    // Indexed by the numeric value of the state, which is why the names sit at 1, 2, 4 and 8 with
    // blanks between them.
    static const char* const names[] = {"", "normal", "highlighted", "", "disabled", "", "", "", "selected"};
    return "title=\"" + getTitleForState(getState()) + "\" state=" + names[static_cast<int>(getState())];
}

}  // namespace engine
