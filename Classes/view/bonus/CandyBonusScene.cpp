/*
 * Runs a roulette game over successive wheels. initLevel labels the slices in the order the logic
 * gives and unlocks the spin button. On a press the logic settles the result first, and the
 * animation merely turns the wheel to that slice. rotationEnd then either pays the win and ends
 * the game or prepares the next wheel after a pause. spinning_ stays true from the press until the
 * next initLevel, so presses in between do nothing.
 */
#include "view/bonus/CandyBonusScene.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioEngine.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseExponentialInOut.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Color3B.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "kzq/core/StringFormat.h"
#include "view/NodeFactory.h"
#include "view/ShowUtils.h"
#include "view/bonus/BonusText.h"

namespace {

constexpr const char* kGridImage = "img/candy/bonusgame_roulette%d.png";
constexpr const char* kSpinSound = "audio/roulette_spin_bg.mp3";
constexpr const char* kWinSound = "audio/roulette_win.mp3";
constexpr int kLineBreak = 10;
constexpr size_t kHigherLevelBuffer = 32;
constexpr float kFullTurn = 360.0f;
// Six whole turns before the stop.
constexpr float kTurns = 2160.0f;
constexpr float kSpinSeconds = 5.0f;
constexpr float kNextWheelDelay = 2.0f;
constexpr float kEndDelay = 3.0f;
// Higher values in bigger type: from 12 points up by 6 over the wheel's values.
constexpr float kSliceFontSize = 12.0f;
constexpr float kSliceFontGrowth = 6.0f;
constexpr float kSliceTextOffset = 8.0f;
constexpr float kSliceTextMargin = 20.0f;
// How far out from the centre the texts begin (points).
constexpr float kCoinTextOut = 75.0f;
constexpr float kHigherLevelOut = 40.0f;
constexpr float kHigherLevelFontSize = 18.0f;

void playEffect(const char* path) { engine::AudioEngine::getInstance()->playEffect(path); }

}  // namespace

CandyBonusScene::CandyBonusScene() : ViewBinder(this, kClassName) {
    bindMember("roulette", wheel);
    bindMember("rouletteGrid", wheelGrid);
    bindMember("spinBtn", spinButton);
    bindMember("spinLabel", spinLabel);
    bindSelector("spinBtnCallBack", &CandyBonusScene::spinBtnCallBack);
}

CandyBonusScene* CandyBonusScene::create() { return createNode<CandyBonusScene>(); }

engine::Layer* CandyBonusScene::createScene() {
    return CandyBonusSceneLoader::getInstance()->loadNode(kSceneFile, nullptr);
}

void CandyBonusScene::onLoaded() {
    spinLabel->setString(BonusText::get("roulette.spin"));
    initLevel();
}

engine::Node* CandyBonusScene::sliceLabel(int value) {
    const RouletteGame& logic = game();
    const int n = RouletteGame::getChoiceNum(logic.level());
    if (value == RouletteGame::kHigherLevel) {
        engine::Label* label = engine::Label::createWithSystemFont(
            BonusText::format("roulette.higherlevel", {kLineBreak}, kHigherLevelBuffer), "Helvetica-Bold",
            kHigherLevelFontSize);
        label->setColor(engine::Color3B(0, 255, 0));
        // At least 1, because the width is a divisor below and an empty text could measure 0.
        const float width = std::max(1.0f, label->getContentSize().width);
        // A negative anchor lies left of the label, so a label placed at the wheel's centre starts
        // 40 points out: width 80 gives -0.5. It also rotates about that centre.
        label->setAnchorPoint(engine::Vec2(-kHigherLevelOut / width, 0.5f));
        return label;
    }
    // Value 0 gets 12 points and value n - 1 gets 18; with n = 5, value 2 gets 15. This needs n
    // above 1.
    const float size = kSliceFontSize + kSliceFontGrowth * static_cast<float>(value) / static_cast<float>(n - 1);
    engine::Label* word = engine::Label::createWithSystemFont(BonusText::get("roulette.coin"), "Helvetica", size);
    engine::Label* amount = engine::Label::createWithSystemFont(
        ShowUtils::showCoin(logic.getCoinReward(logic.level(), value), "$", false, 0), "Helvetica-Bold", size);
    engine::Node* holder = engine::Node::create();
    for (engine::Label* label : {word, amount}) {
        label->setColor(engine::Color3B(255, 255, 255));
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        holder->addChild(label);
    }
    word->setPosition(engine::Vec2(0.0f, -kSliceTextOffset));
    amount->setPosition(engine::Vec2(0.0f, kSliceTextOffset));
    const float width = std::max({1.0f, word->getContentSize().width, amount->getContentSize().width});
    holder->setContentSize(
        engine::Size(width, word->getContentSize().height + amount->getContentSize().height + kSliceTextMargin));
    // The width cancels out, so the holder's origin lies 75 points from the centre whatever the
    // texts measure: width 50 gives -1.5.
    holder->setAnchorPoint(engine::Vec2(-kCoinTextOut / width, 0.0f));
    return holder;
}

void CandyBonusScene::initLevel() {
    RouletteGame& logic = game();
    // Image numbers start at 1, levels at 0.
    wheelGrid->setTexture(kzq::stringFormat(kGridImage, logic.level() + 1));
    // Without this the previous wheel's labels would stay under the new ones.
    wheelGrid->removeAllChildren();
    spinButton->setEnabled(true);
    spinning_ = false;
    logic.initLevel();
    const float rotation = wheel->getRotation();
    // Drops whole turns without a visible change: 2250 becomes 2250 - 360 * 6 = 90. Otherwise the
    // next spin, which aims at stop + 2160, would barely turn or even run backwards.
    if (rotation >= kFullTurn) wheel->setRotation(rotation - kFullTurn * std::floor(rotation / kFullTurn));
    const engine::Size grid = wheelGrid->getContentSize();
    const std::vector<int>& order = logic.sliceOrder();
    for (size_t i = 0; i < order.size(); ++i) {
        engine::Node* label = sliceLabel(order[i]);
        // Every label sits at the centre; only its rotation and anchor bring it to its slice.
        label->setPosition(engine::Vec2(grid.width / 2, grid.height / 2));
        label->setRotation(logic.getLabelRotation(static_cast<int>(i)));
        wheelGrid->addChild(label);
    }
}

void CandyBonusScene::spinBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // A view read without all its members never plays.
    if (!isLoaded()) return;
    RouletteGame& logic = game();
    if (spinning_ || logic.gameOver()) return;
    spinning_ = true;
    playEffect(kSpinSound);
    spinButton->setEnabled(false);
    logic.startSpin();
    const float stop = logic.getResultRotation(logic.getPosIndex(logic.result()));
    // RotateBy is relative, so subtracting the current rotation makes the wheel end at stop +
    // 2160. From 90 with a stop of 200 it turns by 2270 to 2360, which is six turns and 200
    // degrees.
    wheel->runAction(engine::Sequence::create(engine::EaseExponentialInOut::create(engine::RotateBy::create(
                                                  kSpinSeconds, stop + kTurns - wheel->getRotation())),
                                              engine::CallFunc::create([this] { rotationEnd(); })));
}

void CandyBonusScene::rotationEnd() {
    if (game().gameOver()) {
        playEffect(kWinSound);
        // Paid once the wheel has stopped, so the coins do not reveal the result early.
        setWinCoin(game().win());
        runAction(engine::Sequence::create(engine::DelayTime::create(kEndDelay),
                                           engine::CallFunc::create([this] { endGame(); })));
        return;
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(kNextWheelDelay),
                                       engine::CallFunc::create([this] { initLevel(); })));
}
