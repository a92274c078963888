/*
 * Shows a bonus that is either being waited for or ready to collect, and keeps that state in the
 * visibility of timeGroup: shown means waiting, hidden means collectable. A refresh each second
 * reads the game clock and the level's settings and works out text, bar and amount afresh, so a
 * late refresh loses nothing. update moves the node from waiting to collectable, and
 * collectBtnCallBack moves it back. Both have to change the two groups, the button and the shine
 * together.
 */
#include "view/BonusNode.h"

#include <cstdio>

#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/core/Localization.h"
#include "kzq/ui/SimpleDocRootLoader.h"
#include "logic/ConfigMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "view/NodeFactory.h"
#include "view/ShowUtils.h"

namespace {

constexpr const char* kFont = "Helvetica-Bold";
constexpr float kTimeFontSize = 17.0f;
constexpr float kCoinLabelMaxWidth = 90.0f;
constexpr float kFull = 100.0f;
constexpr int64_t kWholePercent = 100;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerMinute = 60;
const std::string kRefreshKey = "BonusNode::update";

engine::Sprite* placed(const char* image, const engine::Vec2& anchor, float x, float y) {
    engine::Sprite* sprite = engine::Sprite::create(image);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(x, y);
    return sprite;
}

engine::Node* group() {
    engine::Node* node = engine::Node::create();
    node->setPosition(engine::Vec2::ZERO);
    return node;
}

// The bar while counting down, in whole percent.
float countdownPercent(int64_t now, int64_t bonusTime, int64_t fill) {
    if (now <= bonusTime) return 0.0f;
    if (now >= bonusTime + fill) return kFull;
    // Multiplied before dividing, because the integer share alone would be 0 until the end: 1000 s
    // of 3600 gives 100000 / 3600 = 27. A fill of 0 never gets here, as the two checks above cover
    // it.
    const int64_t wholePercent = (now - bonusTime) * kWholePercent / fill;
    return static_cast<float>(wholePercent);
}

}  // namespace

BonusNode* BonusNode::create() { return createNode<BonusNode>(); }

bool BonusNode::init() {
    if (!engine::Node::init()) return false;
    collectButton = engine::MenuItemImage::create("img/ui/lobby/bonus_btn_up.png", "img/ui/lobby/bonus_btn_down.png",
                                                  [this](engine::Ref*) { collectBtnCallBack(); });
    collectButton->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    collectButton->setPosition(engine::Vec2::ZERO);
    animationHolder = engine::Node::create();
    const engine::Size button = collectButton->getContentSize();
    animationHolder->setPosition(button.width / 2, button.height / 2);
    // Sits at the button's centre and is added before the menu, so that the shine lies beneath the
    // button.
    addChild(animationHolder);
    engine::Menu* menu = engine::Menu::createWithItem(collectButton);
    menu->setPosition(engine::Vec2::ZERO);
    addChild(menu);

    progressGroup = group();
    addChild(progressGroup);
    progressBackground = placed("img/ui/lobby/bonus_progress_bg.png", engine::Vec2::ANCHOR_BOTTOM_LEFT, 6.5f, 6.0f);
    progressGroup->addChild(progressBackground);
    progressBar = engine::ProgressTimer::create(engine::Sprite::create("img/ui/lobby/bonus_progress.png"));
    progressBar->setType(engine::ProgressTimer::Type::BAR);
    // With the midpoint at the left edge and change along x alone, the bar grows from left to
    // right at full height.
    progressBar->setMidpoint(engine::Vec2(0.0f, 0.5f));
    progressBar->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
    progressBar->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    progressBar->setPosition(7.5f, 7.5f);
    progressBar->setPercentage(0.0f);
    progressGroup->addChild(progressBar);

    coinGroup = group();
    addChild(coinGroup);
    coinGroup->addChild(placed("img/ui/misc/coin.png", engine::Vec2(0.0f, 0.5f), 10.0f, 26.0f));
    coinLabel = engine::Label::createWithSystemFont("0", kFont, fontSize);
    coinLabel->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    coinLabel->setPosition(76.0f, 26.0f);
    coinGroup->addChild(coinLabel);

    timeGroup = group();
    addChild(timeGroup);
    timeGroup->addChild(placed("img/ui/lobby/bonus_time_bg.png", engine::Vec2::ANCHOR_MIDDLE, 65.0f, 26.0f));
    timeLabel = engine::Label::createWithSystemFont(kzq::Localization::getInstance()->getLocalizedString("offline"),
                                                    kFont, kTimeFontSize);
    timeLabel->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    timeLabel->setPosition(65.0f, 27.0f);
    timeGroup->addChild(timeLabel);

    // The waiting state that update expects to find first. The label keeps its "offline" text
    // until a refresh with a known server time replaces it.
    coinGroup->setVisible(false);
    timeGroup->setVisible(true);
    collectButton->setEnabled(false);
    return true;
}

void BonusNode::onEnterTransitionDidFinish() {
    engine::Node::onEnterTransitionDidFinish();
    // The scheduled refresh first comes after a full interval, so this one spares the player a
    // second of stale text.
    update(0.0f);
    schedule([this](float dt) { update(dt); }, kRefreshSeconds, kRefreshKey);
}

int64_t BonusNode::amountAt(int64_t now, int64_t bonusTime, int64_t fill, int64_t full, float& percent, bool& partial) {
    // Also covers a clock that is behind the last collection, which would otherwise give a
    // negative amount.
    if (now <= bonusTime) {
        percent = 0.0f;
        partial = true;
        return 0;
    }
    // A fill time of 0 is full at once, without dividing.
    if (now >= bonusTime + fill) {
        percent = kFull;
        partial = false;
        return full;
    }
    // With full 5000 and 900 s of a 3600 s fill, percent is 25 and the amount is 5000 * 900 / 3600
    // = 1250. The cast below drops any fraction of the amount.
    percent = static_cast<float>(now - bonusTime) / static_cast<float>(fill) * kFull;
    partial = true;
    // In single precision and in this order, as the game core credits it.
    return static_cast<int64_t>(static_cast<float>(full) * static_cast<float>(now - bonusTime) /
                                static_cast<float>(fill));
}

void BonusNode::update(float) {
    const Game* game = Game::getInstance();
    if (!game->serverTimeReady) return;
    const ConfigMan* config = ConfigMan::getInstance();
    const int64_t now = game->getGameTime();
    const int64_t bonusTime = game->bonusTime;
    const int64_t fill = config->getBonusInterval(game->level);
    // Two separate times count from bonusTime: after wait the bonus can be collected, after fill
    // it is worth its full amount. With bonusTime 1000, wait 600, fill 3600 and now 1300, the
    // label shows 05:00 and the bar stands at 8 percent.
    const int64_t wait = config->getBonusCollectableInterval(game->level);
    const int64_t full = config->getBonusCoin(game->level);
    if (timeGroup->isVisible()) {
        if (now < bonusTime + wait) {
            showCountdown(bonusTime + wait - now, wait);
            progressBar->setPercentage(countdownPercent(now, bonusTime, fill));
            return;
        }
        // Hiding timeGroup makes this switch happen once per collection, so the shine is added a
        // single time. From then on wait is no longer checked, and a longer wait at a new level
        // doesn't take the button away again. If the shine can't be loaded, the coins can still be
        // collected.
        timeGroup->setVisible(false);
        coinGroup->setVisible(true);
        collectButton->setEnabled(true);
        showCollectable(now, bonusTime, fill, full);
        engine::Node* shine = kzq::SimpleDocRootLoader::loadNode(kCoinAnimFile, nullptr);
        if (shine != nullptr) animationHolder->addChild(shine);
        return;
    }
    showCollectable(now, bonusTime, fill, full);
}

void BonusNode::showCountdown(int64_t left, int64_t wait) {
    char text[32];
    // The whole wait picks the format, not the time left, so the text keeps its form as it runs
    // down: 59 s left reads 00:00:59 for a wait of 7200 and 00:59 for one of 600.
    if (wait >= kSecondsPerHour) {
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(left / kSecondsPerHour),
                      static_cast<int>(left % kSecondsPerHour / kSecondsPerMinute),
                      static_cast<int>(left % kSecondsPerMinute));
    } else {
        std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(left / kSecondsPerMinute),
                      static_cast<int>(left % kSecondsPerMinute));
    }
    timeLabel->setString(text);
}

void BonusNode::showCollectable(int64_t now, int64_t bonusTime, int64_t fill, int64_t full) {
    float percent = 0.0f;
    bool partial = false;
    const int64_t amount = amountAt(now, bonusTime, fill, full, percent, partial);
    coinLabel->setString(ShowUtils::showCoin(amount, "", partial, 0));
    kzq::ClientUtils::adjustFontSize(coinLabel, kCoinLabelMaxWidth, fontSize);
    progressBar->setPercentage(percent);
}

void BonusNode::collectBtnCallBack() {
    // Comes first because the update at the end reads bonusTime again. If that had not moved on,
    // update would find the wait already over and switch straight back to the coins.
    LogicMan::getInstance()->collectBonus();
    coinGroup->setVisible(false);
    timeGroup->setVisible(true);
    collectButton->setEnabled(false);
    // Clears the old shine, as the next switch to collectable adds a new one.
    animationHolder->removeAllChildren();
    update(0.0f);
}
