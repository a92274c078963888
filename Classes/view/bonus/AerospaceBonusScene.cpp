/*
 * Runs a risk-or-take round in which the player keeps drawing amounts until taking one or running
 * out of chances. onLoaded fills the bound labels and shows a first amount while taking is still
 * locked. A risk press asks the game logic for a draw, locks the controls and starts animateCoin,
 * which schedules itself again step by step until animateCoinEnd shows the result. rolling_ makes
 * both button callbacks ignore presses in the meantime. The round finishes through gameEnd(), from
 * a take press or on its own after the last chance.
 */
#include "view/bonus/AerospaceBonusScene.h"

#include <map>
#include <string>

#include "engine/AudioEngine.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/ui/ControlButton.h"
#include "view/NodeFactory.h"
#include "view/ShowUtils.h"
#include "view/bonus/BonusText.h"

namespace {

// Roll step -> seconds to the next step: 40 steps of 0.03 s, 10 of 0.1 s, 5 of 0.5 s.
const std::map<int, float> kRollDelays = {{0, 0.03f}, {40, 0.1f}, {50, 0.5f}, {55, 0.0f}};
constexpr const char* kDigitAtlas = "img/ui/misc/risktake_bonusgame_digit.png";
constexpr int kDigitWidth = 40;
constexpr int kDigitHeight = 51;
constexpr float kDigitY = 160.0f;
constexpr float kWidestAmount = 460.0f;
constexpr uint8_t kDimmed = 100;
constexpr size_t kChancesBuffer = 256;
constexpr float kEndDelay = 3.0f;
constexpr const char* kBeep = "audio/beep.mp3";
constexpr const char* kWinSound = "audio/bonusgame_win.wav";

void playEffect(const char* path) { engine::AudioEngine::getInstance()->playEffect(path); }

std::string amountText(long long amount) { return ShowUtils::showCoin(amount, "", false, ','); }

}  // namespace

// The strings must match the names in the scene file: the loader returns null when a member stays
// unbound.
AerospaceBonusScene::AerospaceBonusScene() : ViewBinder(this, kClassName) {
    bindMember("labelTitle", titleLabel);
    bindMember("labelChances", chancesLabel);
    bindMember("labelTake", takeLabel);
    bindMember("labelRisk", riskLabel);
    bindMember("takeBtn", takeButton);
    bindMember("riskBtn", riskButton);
    bindSelector("takeBtnCallBack", &AerospaceBonusScene::takeBtnCallBack);
    bindSelector("riskBtnCallBack", &AerospaceBonusScene::riskBtnCallBack);
}

AerospaceBonusScene* AerospaceBonusScene::create() { return createNode<AerospaceBonusScene>(); }

engine::Layer* AerospaceBonusScene::createScene() {
    return AerospaceBonusSceneLoader::getInstance()->loadNode(kSceneFile, nullptr);
}

void AerospaceBonusScene::onLoaded() {
    // Taking stays locked until a risk has finished rolling with chances left; animateCoinEnd then
    // enables it.
    takeButton->setEnabled(false);
    takeButton->setOpacity(kDimmed);
    takeLabel->setOpacity(kDimmed);
    titleLabel->setString(
        BonusText::format("risktake.title", {amountText(game().minPayout()), amountText(game().maxPayout())}));
    showLeftChances();
    takeLabel->setString(BonusText::get("risktake.take"));
    riskLabel->setString(BonusText::get("risktake.risk"));
    // The last argument is the first character of the atlas: ',' has code 44, so '0' with code 48
    // is the cell at index 4.
    digitLabel_ = engine::LabelAtlas::create("", kDigitAtlas, kDigitWidth, kDigitHeight, ',');
    digitLabel_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    digitLabel_->setPosition(engine::Vec2(engine::Director::getInstance()->getWinSize().width / 2, kDigitY));
    addChild(digitLabel_);
    showCoin(game().randomShowPayout());
}

void AerospaceBonusScene::showLeftChances() {
    chancesLabel->setString(BonusText::format("risktake.chance", {game().chancesLeft()}, kChancesBuffer));
}

void AerospaceBonusScene::showCoin(long long amount) {
    digitLabel_->setString(amountText(amount));
    const float width = digitLabel_->getContentSize().width;
    // A 575-point amount is scaled by 460 / 575 = 0.8. Setting 1 otherwise matters, as the scale
    // of an earlier, wider amount would remain.
    digitLabel_->setScale(width >= kWidestAmount ? kWidestAmount / width : 1.0f);
}

void AerospaceBonusScene::enableButton(bool enabled) {
    takeButton->setEnabled(enabled);
    riskButton->setEnabled(enabled);
}

void AerospaceBonusScene::setControlsOpacity(uint8_t opacity) {
    takeButton->setOpacity(opacity);
    riskButton->setOpacity(opacity);
    takeLabel->setOpacity(opacity);
    riskLabel->setOpacity(opacity);
}

void AerospaceBonusScene::riskBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // A view read without all its members never plays.
    if (!isLoaded()) return;
    // rolling_ is tested first, so a press during a roll never reaches risk(). When risk()
    // refuses, nothing on screen changes.
    if (rolling_ || !game().risk()) return;
    showLeftChances();
    enableButton(false);
    setControlsOpacity(kDimmed);
    rolling_ = true;
    rollStep_ = 0;
    animateCoin();
}

void AerospaceBonusScene::animateCoin() {
    // The entry before the first key above the step holds its delay: step 39 finds key 40 and
    // waits 0.03 s, step 54 finds key 55 and waits 0.5 s. Step 55 finds no key and ends the roll,
    // after 1.2 + 1 + 2.5 = 4.7 s of delays.
    const auto next = kRollDelays.upper_bound(rollStep_);
    if (next == kRollDelays.end()) {
        animateCoinEnd();
        return;
    }
    playEffect(kBeep);
    // Amounts shown while rolling are not the result; currentWin() replaces them at the end.
    showCoin(game().randomShowPayout());
    const float delay = std::prev(next)->second;
    ++rollStep_;
    runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                       engine::CallFunc::create([this] { animateCoin(); })));
}

void AerospaceBonusScene::animateCoinEnd() {
    rolling_ = false;
    playEffect(kWinSound);
    showCoin(game().currentWin());
    // After the last chance the buttons stay disabled and dimmed, and the game ends without a
    // press.
    if (game().chancesLeft() < 1) {
        runAction(engine::Sequence::create(engine::DelayTime::create(kEndDelay),
                                           engine::CallFunc::create([this] { gameEnd(); })));
        return;
    }
    enableButton(true);
    setControlsOpacity(255);
}

void AerospaceBonusScene::takeBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // A view read without all its members never plays.
    if (!isLoaded()) return;
    // Works once: a second press before the scene has changed takes and pays nothing.
    if (rolling_ || !game().take()) return;
    gameEnd();
}
