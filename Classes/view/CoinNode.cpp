/*
 * Keeps a label in step with the player's coins by way of a counter. A coin change reaches
 * showCoin, which starts or stops the counter, and the counter's events reach onTickShowCoin,
 * which writes the label. Amounts stay in hundredths all the way until they are turned into text.
 */
#include "view/CoinNode.h"

#include "engine/AudioEngine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/core/Localization.h"
#include "logic/EventMan.h"
#include "logic/Game.h"
#include "logic/GameEvents.h"
#include "logic/LogicMan.h"
#include "view/NodeFactory.h"
#include "view/ShowUtils.h"
#include "view/ViewBinder.h"

namespace {

constexpr float kLabelMaxWidth = 75.0f;
constexpr float kCaptionFontSize = 11.0f;
constexpr const char* kFont = "Helvetica-Bold";

}  // namespace

CoinNode* CoinNode::create() { return createNode<CoinNode>(); }

bool CoinNode::init() {
    if (!engine::Node::init()) return false;
    engine::Sprite* background = engine::Sprite::create("img/ui/lobby/coin_bg.png");
    background->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    addChild(background);
    engine::Sprite* icon = engine::Sprite::create("img/ui/misc/coin.png");
    icon->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    icon->setPosition(2.0f, 1.5f);
    addChild(icon);
    coinLabel = engine::Label::createWithSystemFont("0", kFont, fontSize);
    coinLabel->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    coinLabel->setPosition(103.0f, 12.0f);
    addChild(coinLabel);
    buyButton = engine::MenuItemImage::create("img/ui/lobby/buy_btn_up.png", "img/ui/lobby/buy_btn_down.png",
                                              [this](engine::Ref*) { buyBtnCallBack(); });
    buyButton->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    buyButton->setPosition(106.0f, 2.5f);
    engine::Menu* menu = engine::Menu::createWithItem(buyButton);
    menu->setPosition(engine::Vec2::ZERO);
    addChild(menu);
    engine::Label* caption = engine::Label::createWithSystemFont(
        kzq::Localization::getInstance()->getLocalizedString("SHOP"), kFont, kCaptionFontSize);
    caption->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    caption->setPosition(126.0f, 12.0f);
    addChild(caption);

    // showCoin doesn't touch the label itself, so both events are needed: the first for the steps
    // on the way, the second for the final value.
    counter.addEventListener(kzq::TickDigit::kEventTypeTickDigitProgress, this, &CoinNode::onTickShowCoin);
    counter.addEventListener(kzq::TickDigit::kEventTypeTickDigitEnd, this, &CoinNode::onTickShowCoin);
    EventMan::getInstance()->addEventListener(kEventTypeCoinChanged, this, &CoinNode::onCoinChanged);
    return true;
}

CoinNode::~CoinNode() {
    // Before the counter's own end event: nothing of this node may hear it.
    counter.removeAllForListener(this);
    // EventMan is shared and holds a plain pointer to this node, so a coin change after
    // destruction would call into freed memory.
    EventMan::getInstance()->removeAllForListener(this);
}

void CoinNode::showCoin(bool animate, long long coins) {
    if (coins < 0) coins = Game::getInstance()->coins;
    // Compared with the target, not with the number on show. If the counter stands at 500 on its
    // way to 1000, a new amount of 800 is a loss and is shown at once, while 1200 starts a new
    // count. An equal amount also counts and plays the sound.
    if (animate && coins >= counter.target) {
        engine::AudioEngine::getInstance()->playEffect(kAddCoinSound);
        counter.start(coins, kCountMs);
    } else {
        counter.stop(coins);
    }
}

// The event's content isn't used: -1 makes showCoin read the current coins from Game.
void CoinNode::onCoinChanged(kzq::WEvent*) { showCoin(true, -1); }

void CoinNode::onTickShowCoin(kzq::WEvent*) {
    coinLabel->setString(ShowUtils::showCoin(counter.value, "", true, 0));
    // Follows the new text, since the fit depends on its width.
    kzq::ClientUtils::adjustFontSize(coinLabel, kLabelMaxWidth);
}

void CoinNode::buyBtnCallBack() {
    engine::AudioEngine::getInstance()->playEffect(kButtonClickSound);
    LogicMan::getInstance()->chooseAndOpenShop();
}
