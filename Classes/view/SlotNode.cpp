/*
 * Builds a horizontally scrolling strip of machine tiles once the enter transition ends, then runs
 * its animations and button presses. The page class supplies ids and positions through virtual
 * getters. initUI adds the tiles, then the diamonds and marker, then picks the scroll offset; that
 * order matters because the last step reads lastReachableTile_ and markerShown_, set by the
 * earlier two. Scroll callbacks move the background through calculateBgPos. A play button sends
 * out a ChooseSlotEvent, while a gate changes the lobby id in Game and has LogicMan return to the
 * lobby, where the new page reads what the old one left in Game.
 */
#include "view/SlotNode.h"

#include <cstdio>
#include <string>
#include <utility>

#include "engine/AudioEngine.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Animation.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"
#include "kzq/core/Localization.h"
#include "kzq/core/SafeFormat.h"
#include "kzq/ui/AnimationMan.h"
#include "kzq/ui/ScrollMenu.h"
#include "logic/ConfigMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "view/ChooseSlotEvent.h"

namespace {

constexpr const char* kClickSound = "audio/btn_click.mp3";
constexpr const char* kTileImage = "img/ui/lobby/slot_bg.png";
constexpr const char* kGlowPlist = "img/ui/lobby/button_effect.plist";
constexpr const char* kGateImage = "img/ui/lobby/gate.png";
constexpr const char* kGatePlist = "img/ui/lobby/gate_effect.plist";
// The icon and the button sit at these heights of a tile, a little left of its middle.
constexpr float kTileCentreShift = 3.0f;
constexpr float kIconY = 130.0f;
constexpr float kButtonY = 60.0f;
constexpr float kLevelSignY = 70.0f;
constexpr float kLevelDigitsY = 50.0f;
constexpr int kLevelDigitWidth = 15;
constexpr int kLevelDigitHeight = 20;
constexpr int kLockZOrder = 1;
constexpr int kMarkerZOrder = 1;
constexpr float kMarkerScale = 0.8f;
constexpr float kMarkerLift = 5.0f;
constexpr float kMarkerFontSize = 12.0f;
constexpr float kBobHeight = 10.0f;
constexpr float kBobUpSeconds = 0.5f;
constexpr float kBobDownSeconds = 0.7f;
// The marker's text is a format of one character: the line break.
constexpr int kLineFeed = 10;
// The buffers the texts were sized for.
constexpr size_t kMarkerTextMax = 31;
constexpr size_t kBackgroundNameMax = 63;

void playClick() { engine::AudioEngine::getInstance()->playEffect(kClickSound); }

}  // namespace

// The scroll view was handed this node as its delegate; clearing that keeps a scroll view that
// outlives the node from calling into a destroyed object.
SlotNode::~SlotNode() {
    if (scrollView_ != nullptr) scrollView_->setDelegate(nullptr);
}

// Building happens here and not in the constructor, where the page's pure virtual getters cannot
// be reached yet. The call can come again when the node re-enters a running scene, so built_ keeps
// the children from being added twice.
void SlotNode::onEnterTransitionDidFinish() {
    engine::Node::onEnterTransitionDidFinish();
    if (built_) return;
    built_ = true;
    const engine::Size size = getContentSize();

    char name[kBackgroundNameMax + 1];
    std::snprintf(name, sizeof(name), "img/ui/lobby/lobby_bg%d.jpg", Game::getInstance()->lobbyId);
    bg_ = engine::Sprite::create(name);
    if (bg_ != nullptr) {
        bg_->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        addChild(bg_);
    }

    scrollView_ = engine::ScrollView::create(size, engine::Node::create());
    // Without a scroll view the page keeps just its background, and initUI, which adds to the
    // strip unconditionally, must not run.
    if (scrollView_ == nullptr) return;
    scrollView_->setDirection(engine::ScrollView::Direction::HORIZONTAL);
    scrollView_->setBounceable(true);
    scrollView_->setClippingToBounds(true);
    scrollView_->setDelegate(this);
    addChild(scrollView_);
    // The strip's width has to be set before initUI, because the first scroll position is limited
    // by the container offsets that follow from it.
    scrollView_->setContentSize(engine::Size(getContainerWidth(), size.height));

    initUI();
    // The starting offset need not have caused a scroll callback, so the background is placed once
    // by hand.
    calculateBgPos();
}

void SlotNode::scrollViewDidScroll(engine::ScrollView* view) {
    (void)view;
    calculateBgPos();
}

void SlotNode::scrollViewDidZoom(engine::ScrollView* view) { (void)view; }

void SlotNode::calculateBgPos() {
    if (bg_ == nullptr || scrollView_ == nullptr) return;
    const float w = engine::Director::getInstance()->getWinSize().width;
    const float m = scrollView_->minContainerOffset().x;
    const float big = scrollView_->maxContainerOffset().x;
    const float o = scrollView_->getContentOffset().x;
    const float b = bg_->getContentSize().width;
    // The offset range is widened by one screen width at both ends. An overscroll of up to a full
    // screen while bouncing therefore still leaves the background covering the window.
    const float range = (big + w) - (m - w);
    // Maps that widened range onto x from -(b - w) to 0. With w 480, b 800, m -1170 and big 0 the
    // range is 2130: offset 0 gives 1650 * 320 / 2130 - 320, about -72, and offset -1170 gives
    // about -248. The background thus moves 176 points while the strip moves 1170.
    const float x = (o - (m - w)) * (b - w) / range - (b - w);
    bg_->setPosition(engine::Vec2(x, 0.0f));
}

void SlotNode::initUI() {
    slotBtns_.clear();
    lastReachableTile_ = -1;
    for (int i = 0; i < getSlotCount(); ++i) addTile(i);
    addDiamondsAndMarker();
    setFirstScrollPosition();
}

// Adds one machine's tile to the strip. A machine missing from the configuration still gets its
// frame and button, but no icon; a tile image that fails to load leaves a gap, and the other tiles
// keep their places.
void SlotNode::addTile(int index) {
    const int slotId = getStartSlotId() + index;
    const Game* game = Game::getInstance();
    const auto& slots = ConfigMan::getInstance()->slotConfigs;
    const auto found = slots.find(slotId);
    const SlotConfig* slot = found != slots.end() ? &found->second : nullptr;

    engine::Sprite* tile = engine::Sprite::create(kTileImage);
    if (tile == nullptr) return;
    tile->setName("slot" + std::to_string(slotId));
    tile->setPosition(getSlotIconPos(index));
    scrollView_->addChild(tile);
    const float w = tile->getContentSize().width;
    const engine::Vec2 iconPoint(w / 2 - kTileCentreShift, kIconY);
    const engine::Vec2 buttonPoint(w / 2 - kTileCentreShift, kButtonY);

    engine::Sprite* frame = engine::Sprite::create("img/ui/lobby/icon_frame.png");
    if (frame != nullptr) {
        frame->setPosition(iconPoint);
        tile->addChild(frame);
    }
    if (slot != nullptr) {
        engine::Sprite* icon = engine::Sprite::create(slot->getSlotIcon());
        engine::Sprite* snapshot = engine::Sprite::create(slot->getSlotSnapshot());
        // Icon and snapshot are added as a pair or not at all, since the cross-fade needs both.
        // Each stores the other as user data, which is how iconFadeOut finds its partner in either
        // direction.
        if (icon != nullptr && snapshot != nullptr) {
            icon->setName("icon");
            snapshot->setName("snapshot");
            icon->setPosition(iconPoint);
            snapshot->setPosition(iconPoint);
            tile->addChild(icon);
            tile->addChild(snapshot);
            icon->setUserData(snapshot);
            snapshot->setUserData(icon);
            iconFadeOut(icon);
        }
        // initUI adds tiles in rising index order, so the last write leaves the highest index
        // whose unlock level the player has reached.
        if (slot->unlockLevel <= game->level) lastReachableTile_ = index;
    }

    // Whether a tile is playable comes from unlockedSlots, not from the level, so a tile can count
    // as reachable above and still show a lock here.
    const bool unlocked = game->unlockedSlots.count(slotId) != 0;
    engine::MenuItemImage* button = nullptr;
    if (unlocked) {
        button = engine::MenuItemImage::create("img/ui/lobby/play_btn_up.png", "img/ui/lobby/play_btn_up.png",
                                               [this](engine::Ref* sender) { slotBtnCallBack(sender); });
        if (button == nullptr) return;
        button->setName("playBtn");
        // slotBtnCallBack reads the machine id back from this number.
        button->setUserInt(slotId);
        slotBtns_.push_back(button);
    } else {
        engine::Sprite* lock = engine::Sprite::create("img/ui/lobby/lock.png");
        button = engine::MenuItemImage::create("img/ui/lobby/play_btn2_up.png", "img/ui/lobby/play_btn2_up.png",
                                               [this](engine::Ref* sender) { lockBtnCallBack(sender); });
        if (lock == nullptr || button == nullptr) return;
        lock->setName("lock");
        lock->setPosition(buttonPoint);
        // The lock starts invisible; lockBtnCallBack finds it through the button's user data and
        // shows it for a moment after a press.
        lock->setOpacity(0);
        tile->addChild(lock, kLockZOrder);
        button->setName("lockBtn");
        button->setUserData(lock);
    }
    button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    kzq::ScrollMenu* menu = kzq::ScrollMenu::createWithItem(button);
    if (menu != nullptr) {
        menu->setPosition(buttonPoint);
        tile->addChild(menu);
    }
    if (engine::Sprite* glow = createGlow(kGlowPlist)) {
        glow->setPosition(buttonPoint);
        tile->addChild(glow);
    }
    if (unlocked) return;

    if (engine::Sprite* sign = engine::Sprite::create("img/ui/lobby/level.png")) {
        sign->setPosition(engine::Vec2(w / 2 - kTileCentreShift, kLevelSignY));
        tile->addChild(sign);
    }
    const int unlockLevel = slot != nullptr ? slot->unlockLevel : 0;
    engine::LabelAtlas* digits = engine::LabelAtlas::create(std::to_string(unlockLevel), "img/ui/lobby/level_digit.png",
                                                            kLevelDigitWidth, kLevelDigitHeight, '0');
    if (digits != nullptr) {
        digits->setName("unlockLevel");
        digits->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        digits->setPosition(engine::Vec2(w / 2 - kTileCentreShift, kLevelDigitsY));
        tile->addChild(digits);
    }
}

engine::Sprite* SlotNode::createGlow(const char* plist) {
    engine::Sprite* glow = engine::Sprite::create();
    if (glow == nullptr) return nullptr;
    engine::Animation* animation = kzq::AnimationMan::createAnimation(plist);
    // The frame count check also guards the division below. A list of 15 frames gets 0.1 seconds
    // per frame, so the cycle lasts 1.5 seconds whatever the count. Without frames the glow is an
    // empty sprite.
    if (animation != nullptr && animation->getFrameCount() > 0) {
        animation->setDelayPerUnit(kGlowCycleSeconds / static_cast<float>(animation->getFrameCount()));
        glow->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    }
    return glow;
}

void SlotNode::addDiamondsAndMarker() {
    const auto& slots = ConfigMan::getInstance()->slotConfigs;
    const auto firstSlot = slots.find(getStartSlotId());
    const int first = firstSlot != slots.end() ? firstSlot->second.unlockLevel : 0;
    const int level = Game::getInstance()->level;
    for (int i = 0; i < getStarCount(); ++i) {
        const engine::Vec2 point = getStarPos(i);
        if (engine::Sprite* off = engine::Sprite::create("img/ui/lobby/diamond_inactive.png")) {
            off->setName("diamondOff");
            off->setPosition(point);
            scrollView_->addChild(off);
        }
        // Diamond i lights up at level first + 1 + i. With first 1 and level 3, diamonds 0 and 1
        // are lit, and the marker below goes to index 3 - 1 = 2, the first unlit one. The lit
        // image lies over the unlit one, which stays.
        if (level >= first + 1 + i) {
            if (engine::Sprite* on = engine::Sprite::create("img/ui/lobby/diamond_active.png")) {
                on->setName("diamondOn");
                on->setPosition(point);
                scrollView_->addChild(on);
            }
        }
    }

    // This range also keeps level - first a valid index for getStarPos. Below the page's first
    // level, or once all its diamonds are lit, there is no marker.
    markerShown_ = first <= level && level < first + getStarCount();
    if (!markerShown_) return;
    const engine::Vec2 point = getStarPos(level - first);
    engine::Node* holder = engine::Node::create();
    engine::Sprite* marker = engine::Sprite::create("img/ui/lobby/indicator.png");
    if (holder == nullptr || marker == nullptr) return;
    holder->setName("marker");
    marker->setScale(kMarkerScale);
    marker->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    marker->setPosition(engine::Vec2(point.x, point.y + kMarkerLift));
    holder->addChild(marker);
    std::string text =
        kzq::SafeFormat::format(kzq::Localization::getInstance()->getLocalizedString("lobby.here"), {kLineFeed});
    if (text.size() > kMarkerTextMax) text.resize(kMarkerTextMax);
    if (engine::Label* label = engine::Label::createWithSystemFont(text, "Helvetica-Bold", kMarkerFontSize)) {
        label->setName("markerText");
        label->setColor(engine::Color3B(255, 255, 0));
        label->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        // getContentSize ignores the scale, so the marker's height is scaled by hand to put the
        // text right on top of it: an image 40 points high places the text 5 + 32 = 37 points
        // above the diamond.
        label->setPosition(
            engine::Vec2(point.x, point.y + kMarkerLift + marker->getContentSize().height * kMarkerScale));
        holder->addChild(label);
    }
    scrollView_->addChild(holder, kMarkerZOrder);
    // The holder stays at the strip's origin, so its children use strip coordinates and bob
    // together. Both moves cover the same height, so repeating them does not drift.
    holder->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveBy::create(kBobUpSeconds, engine::Vec2(0.0f, kBobHeight)),
                                 engine::MoveBy::create(kBobDownSeconds, engine::Vec2(0.0f, -kBobHeight)))));
}

void SlotNode::setFirstScrollPosition() {
    Game* game = Game::getInstance();
    const int previousPage = game->prevLobbyId;
    // Cleared on reading, so a gate passage affects one page build; the next one without a gate
    // falls through to the machine cases below.
    game->prevLobbyId = 0;
    if (previousPage > 0 && previousPage != game->lobbyId) {
        // Back through a gate from a later page: show this page's far end.
        if (game->lobbyId < previousPage) scrollToEnd();
        return;
    }
    const int previousSlot = game->prevSlotId;
    const int start = getStartSlotId();
    // With -1 as the previous machine, the view goes to the furthest reachable tile, provided the
    // marker is on this page. Otherwise the machine's id decides: for ids 1 to 6, machine 4 brings
    // tile 3 into view and machine 7 scrolls to the end. An id below the page's first leaves the
    // strip where it is.
    if (previousSlot == -1) {
        if (markerShown_ && lastReachableTile_ >= 0) bringTileIntoView(lastReachableTile_);
    } else if (previousSlot >= start && previousSlot < start + getSlotCount()) {
        bringTileIntoView(previousSlot - start);
    } else if (previousSlot >= start + getSlotCount()) {
        scrollToEnd();
    }
}

void SlotNode::bringTileIntoView(int index) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(kTileImage);
    const float t = texture != nullptr ? texture->getContentSize().width : 0.0f;
    const float x = getSlotIconPos(index).x;
    const float left = x - t / 2;
    const engine::Vec2 offset = scrollView_->getContentOffset();
    const float viewWidth = scrollView_->getViewSize().width;
    // The visible part of the strip runs from -offset.x to viewWidth - offset.x. A tile already
    // wholly inside it causes no scroll.
    if (left > -offset.x && left + t < viewWidth - offset.x) return;
    // Moves the tile to where tile 0 stands at offset 0, then clamps to the strip's ends. With
    // tile 0 at 113 and a 480-point view on a 1650-point strip, a tile at 1045 gives -932, while
    // one at 1313 gives -1200 and is held at -1170.
    float target = getSlotIconPos(0).x - x;
    const float lowest = scrollView_->minContainerOffset().x;
    const float highest = scrollView_->maxContainerOffset().x;
    if (target < lowest) target = lowest;
    if (target > highest) target = highest;
    scrollView_->setContentOffset(engine::Vec2(target, offset.y), true);
}

void SlotNode::scrollToEnd() {
    const engine::Vec2 offset = scrollView_->getContentOffset();
    // Offsets go negative as the strip moves left, so the minimum offset is the one that shows its
    // far end.
    scrollView_->setContentOffset(engine::Vec2(scrollView_->minContainerOffset().x, offset.y), true);
}

// Fades node out while its partner fades in, then calls itself with the partner, whose user data
// points back to node. The roles swap every 4 seconds, 3 of waiting and 1 of fading, for as long
// as the actions run.
void SlotNode::iconFadeOut(engine::Node* node) {
    auto* partner = static_cast<engine::Node*>(node->getUserData());
    node->runAction(engine::Sequence::create(engine::DelayTime::create(kIconShowSeconds),
                                             engine::FadeOut::create(kIconFadeSeconds)));
    if (partner == nullptr) return;
    // Matters on the first step, when the snapshot is still opaque; on later steps the partner has
    // already faded out.
    partner->setOpacity(0);
    partner->runAction(
        engine::Sequence::create(engine::DelayTime::create(kIconShowSeconds), engine::FadeIn::create(kIconFadeSeconds),
                                 engine::CallFuncN::create([this](engine::Node* n) { iconFadeOut(n); })));
}

void SlotNode::enableChoose(bool enable) {
    for (engine::MenuItem* button : slotBtns_) button->setEnabled(enable);
}

void SlotNode::slotBtnCallBack(engine::Ref* sender) {
    playClick();
    const int slotId = static_cast<engine::Node*>(sender)->getUserInt();
    // Checked again at the press, because the button reflects the unlocks known when the tile was
    // built.
    if (Game::getInstance()->unlockedSlots.count(slotId) == 0) return;
    // Off before the choice goes out, so a second press cannot enter twice; back on
    // when no one could enter the machine.
    enableChoose(false);
    ChooseSlotEvent event(slotId);
    dispatchEvent(&event);
    // The event lives on this stack frame and accepted is read right after the dispatch, so a
    // listener must set it during the call and not keep the event.
    if (!event.accepted) enableChoose(true);
}

void SlotNode::lockBtnCallBack(engine::Ref* sender) {
    playClick();
    auto* lock = static_cast<engine::Node*>(static_cast<engine::Node*>(sender)->getUserData());
    if (lock == nullptr) return;
    // Drops the fade of an earlier press, which would otherwise go on and hide the lock too soon.
    lock->stopAllActions();
    lock->setOpacity(255);
    lock->runAction(engine::Sequence::create(engine::DelayTime::create(kLockShowSeconds),
                                             engine::FadeOut::create(kLockFadeSeconds)));
}

// Needs the scroll view, so a page adds its gates from initUI. The gate is also recorded in
// gates_, which lets changeLobbyPage switch off every gate at once.
engine::MenuItem* SlotNode::addGate(const engine::Vec2& point, const char* name, std::function<void()> pressed) {
    engine::MenuItemImage* gate = engine::MenuItemImage::create(
        kGateImage, kGateImage, [pressed = std::move(pressed)](engine::Ref*) { pressed(); });
    if (gate == nullptr || scrollView_ == nullptr) return nullptr;
    gate->setName(name);
    gate->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    if (kzq::ScrollMenu* menu = kzq::ScrollMenu::createWithItem(gate)) {
        menu->setPosition(point);
        scrollView_->addChild(menu);
    }
    if (engine::Sprite* glow = createGlow(kGatePlist)) {
        glow->setPosition(point);
        scrollView_->addChild(glow);
    }
    gates_.push_back(gate);
    return gate;
}

void SlotNode::changeLobbyPage(int step) {
    // The lobby is replaced after the fade; a second press meanwhile must not move
    // the page again.
    for (engine::MenuItem* gate : gates_) gate->setEnabled(false);
    Game* game = Game::getInstance();
    // Stored before lobbyId changes, since the next page compares the two in
    // setFirstScrollPosition: going from 1 to 2 opens at the start, from 2 back to 1 at the far
    // end.
    game->prevLobbyId = game->lobbyId;
    game->lobbyId += step;
    LogicMan::getInstance()->returnLobby();
}
