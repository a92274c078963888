/*
 * Builds the lobby once, on its first finished entrance: the machine page between two bars, the
 * counters, the buttons and their hint marks, then the listeners on the EventMan bus and a curtain
 * on top. From then on it reacts. Bus events refresh the hints or send coins flying, a choice made
 * on the machine page goes to LogicMan and its answer travels back inside the event, and the
 * buttons open popups above the page. The hints are worked out from Game, ConfigMan and TaskMan,
 * so the handlers change or re-read that state and keep no copy.
 */
#include "view/LobbyScene.h"

#include <string>

#include "engine/AudioEngine.h"
#include "engine/Log.h"
#include "engine/actions/BezierTo.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/core/Localization.h"
#include "kzq/platform/KZQConfigMan.h"
#include "kzq/ui/SimpleDocRootLoader.h"
#include "logic/ConfigMan.h"
#include "logic/EventMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "logic/QuorvaneKZQConfig.h"
#include "logic/TaskMan.h"
#include "view/BonusNode.h"
#include "view/ChooseSlotEvent.h"
#include "view/CoinNode.h"
#include "view/EventsPopup.h"
#include "view/ExpNode.h"
#include "view/NodeFactory.h"
#include "view/SettingPopup.h"
#include "view/SlotNode.h"
#include "view/TasksPopup.h"

namespace {

constexpr const char* kMusic = "audio/lobby_bg.mp3";
constexpr const char* kClickSound = "audio/btn_click.mp3";
constexpr const char* kCaptionFont = "Helvetica-Bold";
constexpr float kCaptionFontSize = 17.0f;
// The bars' heights: the page fills the window between them.
constexpr float kTopBarHeight = 35.0f;
constexpr float kBottomBarHeight = 40.0f;
constexpr int kBonusZOrder = 1;
// Where a collected bonus's coins leave from (the bonus button) and land (the
// counter's coin icon).
constexpr engine::Vec2 kBonusCoinStart(364.0f, 36.0f);
constexpr engine::Vec2 kBonusCoinEnd(23.0f, 302.0f);

void playClick() { engine::AudioEngine::getInstance()->playEffect(kClickSound); }

// A menu of one image button at a point (the item's anchor given), added to parent.
engine::MenuItemImage* addButton(engine::Node* parent, const char* name, const std::string& up, const std::string& down,
                                 const std::string& disabled, const engine::Vec2& anchor, const engine::Vec2& at,
                                 const engine::MenuItem::Callback& callback) {
    engine::MenuItemImage* item = engine::MenuItemImage::create(up, down, disabled, callback);
    // When the image or the menu fails, nothing is added and the lobby goes on without that
    // button.
    if (item == nullptr) return nullptr;
    item->setName(name);
    item->setAnchorPoint(anchor);
    // The item sits at the menu's origin, so placing the menu puts the item's anchor point exactly
    // at `at`.
    engine::Menu* menu = engine::Menu::createWithItem(item);
    if (menu == nullptr) return nullptr;
    menu->setPosition(at);
    parent->addChild(menu);
    return item;
}

void addCaption(engine::Node* parent, const char* key, const engine::Vec2& at) {
    const std::string text = kzq::Localization::getInstance()->getLocalizedString(key);
    if (engine::Label* label = engine::Label::createWithSystemFont(text, kCaptionFont, kCaptionFontSize)) {
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setPosition(at);
        parent->addChild(label);
    }
}

// Returns null when the image fails to load; callers that keep the sprite must check for it.
engine::Sprite* addSprite(engine::Node* parent, const char* image, const engine::Vec2& anchor, const engine::Vec2& at) {
    engine::Sprite* sprite = engine::Sprite::create(image);
    if (sprite == nullptr) return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}

}  // namespace

engine::Scene* LobbyScene::scene() { return sceneHolding(create()); }

LobbyScene* LobbyScene::create() { return createNode<LobbyScene>(); }

// The bus was given `this` as a target, so no registration may outlive the object. This covers a
// scene destroyed without passing through onExit().
LobbyScene::~LobbyScene() { EventMan::getInstance()->removeAllForListener(this); }

void LobbyScene::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    // This callback comes again whenever the scene is re-entered; the flag keeps a second set of
    // nodes from being stacked on the first.
    if (built_) return;
    built_ = true;
    engine::AudioEngine::getInstance()->playBackgroundMusic(kMusic, true);
    // Must come before the two hint checks below, which do nothing until the hint sprites exist.
    initUI();
    EventMan* bus = EventMan::getInstance();
    bus->addEventListener(kEventTypeGetServerInfo, this, &LobbyScene::onGetServerInfo);
    bus->addEventListener(kEventTypeCollectBonus, this, &LobbyScene::onCollectBonus);
    checkNewActivityHint();
    checkNewEventHint();
    // Asked only now, when the interface and the bus listeners are in place to respond to what it
    // starts.
    LogicMan::getInstance()->checkDailyBonus();
    // The curtain is decoration: if its file fails to load, the lobby is simply shown without it.
    if (engine::Node* curtain = kzq::SimpleDocRootLoader::loadNode("ccb/CurtainAnim.ccbi", nullptr)) {
        addChild(curtain, kCurtainZOrder);
    }
}

void LobbyScene::onExit() {
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    // False stops the music without releasing its loaded data.
    audio->stopBackgroundMusic(false);
    audio->stopAllEffects();
    engine::Layer::onExit();
    EventMan::getInstance()->removeAllForListener(this);
}

// Children added with the same z-order are drawn in the order they are added, so the page goes in
// first, the bars cover its edges and the counters and buttons lie on the bars. The page fits
// itself to the window, while most other positions are fixed points.
void LobbyScene::initUI() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float w = win.width;
    const float h = win.height;

    engine::Node* page = LogicMan::getInstance()->createSlotNode();
    if (page != nullptr) {
        // In a 480 by 320 window the page is 480 by 245 (320 - 35 - 40) and its lower edge stands
        // at y 40, on top of the bottom bar.
        page->setContentSize(engine::Size(w, h - kTopBarHeight - kBottomBarHeight));
        page->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        page->setPosition(engine::Vec2(w / 2, kBottomBarHeight));
        addChild(page);
    }
    addSprite(this, "img/ui/lobby/top_bg.png", engine::Vec2(0.5f, 1.0f), engine::Vec2(w / 2, h));
    addSprite(this, "img/ui/lobby/bottom_bg.png", engine::Vec2(0.5f, 0.0f), engine::Vec2(w / 2, 0.0f));

    CoinNode* coins = CoinNode::create();
    if (coins != nullptr) {
        coins->setPosition(engine::Vec2(9.0f, 291.0f));
        addChild(coins);
    }
    ExpNode* level = ExpNode::create();
    if (level != nullptr) {
        level->setPosition(engine::Vec2(212.0f, 291.0f));
        addChild(level);
    }

    addButton(this, "settingBtn", "img/ui/lobby/setting_btn_up.png", "img/ui/lobby/setting_btn_down.png", "",
              engine::Vec2(0.5f, 0.5f), engine::Vec2(455.0f, 303.0f),
              [this](engine::Ref* sender) { settingBtnCallBack(sender); });

    addButton(this, "msgBtn", "img/ui/lobby/message_btn_up.png", "img/ui/lobby/message_btn_down.png",
              "img/ui/lobby/message_btn_dis.png", engine::Vec2(0.0f, 0.0f), engine::Vec2(8.0f, 2.0f),
              [this](engine::Ref* sender) { msgBtnCallBack(sender); });
    addCaption(this, "lobby.event", engine::Vec2(96.0f, 25.0f));
    eventHint_ =
        addSprite(this, "img/ui/lobby/message_hint.png", engine::Vec2(0.5f, 0.5f), engine::Vec2(148.0f, 40.0f));
    // Hidden until checkNewEventHint() finds something new.
    if (eventHint_ != nullptr) eventHint_->setVisible(false);

    addButton(this, "activityBtn", "img/ui/lobby/activity_btn_up.png", "img/ui/lobby/activity_btn_down.png",
              "img/ui/lobby/activity_btn_dis.png", engine::Vec2(0.0f, 0.0f), engine::Vec2(175.0f, 2.0f),
              [this](engine::Ref* sender) { activityBtnCallBack(sender); });
    addCaption(this, "lobby.rewards", engine::Vec2(265.0f, 25.0f));
    activityHint_ =
        addSprite(this, "img/ui/lobby/message_hint.png", engine::Vec2(0.5f, 0.5f), engine::Vec2(315.0f, 40.0f));
    if (activityHint_ != nullptr) activityHint_->setVisible(false);

    if (BonusNode* bonus = BonusNode::create()) {
        bonus->setPosition(engine::Vec2(343.0f, 2.0f));
        // One step above the children added without a z-order, whatever is added after it.
        addChild(bonus, kBonusZOrder);
    }

    if (coins != nullptr) coins->showCoin(false, -1);
    if (level != nullptr) level->showLevelExp(false);
    // The cast gives null both for a missing page and for one of another type; in either case
    // there is nothing to listen to. The choice is dispatched on the page itself, not on the bus.
    if (auto* slots = dynamic_cast<SlotNode*>(page)) {
        slots->addEventListener(kEventTypeChooseSlot, this, &LobbyScene::onChooseSlot);
    }
}

void LobbyScene::checkNewEventHint() {
    if (eventHint_ == nullptr) return;
    // Compares with the date that msgBtnCallBack() stores, so opening the events list is what
    // clears this mark.
    eventHint_->setVisible(ConfigMan::getInstance()->hasNewEvent(Game::getInstance()->latestEventDate));
}

void LobbyScene::checkNewActivityHint() {
    if (activityHint_ == nullptr) return;
    activityHint_->setVisible(TaskMan::getInstance()->hasCollectableTaskCount());
}

void LobbyScene::onGetServerInfo(kzq::WEvent* event) {
    (void)event;
    // Both marks are worked out anew, as they may have been decided before the server's answer
    // came.
    checkNewActivityHint();
    checkNewEventHint();
}

void LobbyScene::onCollectBonus(kzq::WEvent* event) {
    (void)event;
    // The curve's two control points follow from the start: (364, 36) gives (268.6, 48.2) and
    // (127.6, 101.4), so the coins first travel left along the bottom, then climb to the counter
    // at (23, 302).
    const engine::Vec2 s = kBonusCoinStart;
    const engine::Vec2 control1(0.7f * s.x + 13.8f, 0.5f * s.y + 30.2f);
    const engine::Vec2 control2(0.3f * s.x + 18.4f, 0.3f * s.y + 90.6f);
    for (int i = 0; i < kBonusCoinCount; ++i) {
        engine::Sprite* coin = engine::Sprite::create("img/ui/misc/coin.png");
        if (coin == nullptr) continue;
        coin->setName("flyingCoin");
        coin->setPosition(s);
        addChild(coin, kPopupZOrder);
        std::vector<engine::FiniteTimeAction*> steps;
        // Coin i waits i times the stagger, so the coins leave one after another; coin 0 starts at
        // once and needs no delay step.
        if (i > 0) steps.push_back(engine::DelayTime::create(kBonusCoinStagger * static_cast<float>(i)));
        steps.push_back(engine::BezierTo::create(kBonusCoinSeconds, control1, control2, kBonusCoinEnd));
        // Only coin 0 carries this step, so the counter is told to update once, as the first coin
        // lands, and not again for those behind it.
        if (i == 0) steps.push_back(engine::CallFunc::create([this] { firstBonusCoinFlyingEnd(); }));
        // Has to be the last step: it removes the coin that is running the sequence.
        steps.push_back(engine::CallFuncN::create([this](engine::Node* node) { removeCallBack(node); }));
        coin->runAction(engine::Sequence::create(steps));
    }
}

// The coins are only a show; this event is what lets listeners refresh the amount displayed.
void LobbyScene::firstBonusCoinFlyingEnd() { EventMan::getInstance()->dispatchEvent(kEventTypeCoinChanged); }

void LobbyScene::removeCallBack(engine::Node* node) { node->removeFromParentAndCleanup(true); }

void LobbyScene::onChooseSlot(kzq::WEvent* event) {
    // The cast is unchecked, so this handler may be registered only for events that really are a
    // ChooseSlotEvent.
    auto* choice = static_cast<ChooseSlotEvent*>(event);
    // The answer is written into the event itself, so the sender can read it once its dispatch
    // returns.
    choice->accepted = LogicMan::getInstance()->enterSlot(choice->slotId);
}

void LobbyScene::settingBtnCallBack(engine::Ref* sender) {
    (void)sender;
    // A popup that fails to load adds nothing, yet the click still sounds.
    if (SettingPopup* popup = SettingPopupLoader::getInstance()->loadNode(SettingPopup::kSceneFile, nullptr)) {
        addChild(popup, kPopupZOrder);
    }
    playClick();
}

void LobbyScene::msgBtnCallBack(engine::Ref* sender) {
    (void)sender;
    if (eventHint_ != nullptr) eventHint_->setVisible(false);
    const auto& events = ConfigMan::getInstance()->events;
    // Takes the first entry's date as the latest one seen, so the list is expected newest first.
    // With an empty list the stored date stays, as front() would have nothing to return.
    if (!events.empty()) Game::getInstance()->latestEventDate = events.front().date;
    playClick();
    if (EventsPopup* popup = EventsPopupLoader::getInstance()->loadNode(EventsPopup::kSceneFile, nullptr)) {
        addChild(popup, kPopupZOrder);
    }
}

void LobbyScene::activityBtnCallBack(engine::Ref* sender) {
    (void)sender;
    // Hides the mark for now only: the next checkNewActivityHint() shows it again while TaskMan
    // still reports a task to collect.
    if (activityHint_ != nullptr) activityHint_->setVisible(false);
    if (TasksPopup* popup = TasksPopupLoader::getInstance()->loadNode(TasksPopup::kSceneFile, nullptr)) {
        addChild(popup, kPopupZOrder);
    }
    playClick();
}

void LobbyScene::slotBtnCallBack(engine::Ref* sender) {
    // The machine's id travels as the sender's user int, so the sender must be a node that had it
    // set. Unlike onChooseSlot(), the result is not passed on.
    LogicMan::getInstance()->enterSlot(static_cast<engine::Node*>(sender)->getUserInt());
    playClick();
}

void LobbyScene::rankingBtnCallBack(engine::Ref* sender) {
    (void)sender;
    LogicMan::getInstance()->openLeaderboard();
    playClick();
}

void LobbyScene::feedbackBtnCallBack(engine::Ref* sender) {
    (void)sender;
    playClick();
    // The address exists only in the game's own configuration type. If another type or none is
    // installed the cast gives null, and the press ends with a log line and no mail.
    const auto* config = dynamic_cast<const QuorvaneKZQConfig*>(kzq::KZQConfigMan::_kzqConfig);
    if (config == nullptr) {
        engine::log("error:LobbyScene::feedbackBtnCallBack, no game channel configuration");
        return;
    }
    // The device id comes after two line breaks, which leaves the player room to write above it.
    kzq::ClientUtils::sendMail(config->feedbackEmail, "", "\n\nID: " + kzq::ClientUtils::getUDID());
}
