/*
 * Shows a level-up as a card and, when a machine was unlocked, turns that card over on the first
 * press of OK. Loading sets the fixed texts and layout, setParam() supplies the levels, and the
 * finished entrance builds the digits from them, so setParam() has to come between the two.
 * turned_ decides whether OK turns or closes, and leaving the scene lets LogicMan go on with its
 * queue. The share path takes a snapshot first and hands it over in a delayed step, holding a
 * reference in between.
 */
#include "view/LevelUpPopup.h"

#include <string>

#include "engine/AudioEngine.h"
#include "engine/Image.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/OrbitCamera.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/core/Localization.h"
#include "kzq/core/SafeFormat.h"
#include "kzq/platform/UMengShareHelper.h"
#include "logic/ConfigMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "view/NodeFactory.h"
#include "view/ShowUtils.h"

LevelUpPopup::LevelUpPopup() : ViewBinder(this, kClassName) {
    popIn_ = true;
    bindMember("bg", bg);
    bindMember("labelTitle", labelTitle);
    bindMember("light", light);
    bindMember("sprite", sprite);
    bindMember("coinIcon", coinIcon);
    bindMember("labelCoin", labelCoin);
    bindMember("labelConfirm", labelConfirm);
    bindMember("labelShare", labelShare);
    bindMember("confirmBtn", confirmBtn);
    bindMember("shareBtn", shareBtn);
    bindSelector("confirmBtnCallBack", &LevelUpPopup::confirmBtnCallBack);
    bindSelector("shareBtnCallBack", &LevelUpPopup::shareBtnCallBack);
}

LevelUpPopup::~LevelUpPopup() {
    // Drops the reference of a share whose delayed step has not run.
    if (snapshot_ != nullptr) snapshot_->release();
}

LevelUpPopup* LevelUpPopup::create() { return createPopup<LevelUpPopup>(); }

// Needs labelCoin bound, so call it on a loaded popup. It must also come before the entrance
// finishes, as the digits are made there from newLevel and are not rebuilt later.
void LevelUpPopup::setParam(bool unlocked, int oldLevelIn, int newLevelIn) {
    slotsUnlocked = unlocked;
    oldLevel = oldLevelIn;
    newLevel = newLevelIn;
    labelCoin->setString(ShowUtils::showCoin(ConfigMan::getInstance()->getRewardCoin(newLevel), "$", false, 0));
}

namespace {

constexpr const char* kDigitsImage = "img/ui/levelup/level_digit.png";
constexpr int kDigitWidth = 29;
constexpr int kDigitHeight = 34;
constexpr engine::Vec2 kDigitsAt(151.0f, 153.0f);
constexpr float kLightDegreesPerSecond = 90.0f;
constexpr float kHalfTurnSeconds = 0.5f;
constexpr float kQuarterTurn = 90.0f;
constexpr float kShareDelaySeconds = 0.1f;
constexpr size_t kShareTextMax = 1023;

std::string text(const char* key) { return kzq::Localization::getInstance()->getLocalizedString(key); }

engine::Vec2 midpoint(const engine::Node* a, const engine::Node* b) {
    return engine::Vec2((a->getPositionX() + b->getPositionX()) / 2, (a->getPositionY() + b->getPositionY()) / 2);
}

}  // namespace

void LevelUpPopup::onLoaded() {
    labelTitle->setString(text("levelup.title"));
    labelConfirm->setString(text("popup.ok"));
    // Sharing is never offered: the one button stands where the pair's middle was.
    shareBtn->setVisible(false);
    labelShare->setVisible(false);
    // Works from the scene file's positions, so it must run once: buttons at x 100 and 200 put OK
    // at 150, and a second run would move it to 175.
    confirmBtn->setPosition(midpoint(confirmBtn, shareBtn));
    labelConfirm->setPosition(midpoint(labelConfirm, labelShare));
}

void LevelUpPopup::onEnterTransitionDidFinish() {
    kzq::ModalLayer::onEnterTransitionDidFinish();
    // A popup read without all its members has nothing to animate.
    if (entered_ || !isLoaded()) return;
    // Keeps a re-entry from adding a second set of digits, another endless rotation and a repeated
    // sound.
    entered_ = true;
    // The image is a strip of 29 by 34 cells starting at '0', so the digit 7 is cut from x 203.
    engine::LabelAtlas* digits =
        engine::LabelAtlas::create(std::to_string(newLevel), kDigitsImage, kDigitWidth, kDigitHeight, '0');
    if (digits != nullptr) {
        digits->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        digits->setPosition(kDigitsAt);
        bg->addChild(digits);
        levelDigits_ = digits;
    }
    // A quarter turn each second, repeated without end: one full turn takes four seconds.
    light->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, kLightDegreesPerSecond)));
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    // Cuts off effects still sounding, so the level-up sound is heard alone.
    audio->stopAllEffects();
    audio->playEffect("audio/levelup.mp3");
}

void LevelUpPopup::onExit() {
    kzq::ModalLayer::onExit();
    LogicMan::getInstance()->checkDelayedEvent();
}

void LevelUpPopup::confirmBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // With nothing unlocked the first press closes. Otherwise the first press starts the turn and
    // the next one closes.
    if (!slotsUnlocked || turned_) {
        removeFromParent();
    } else {
        // A press during the turn closes: the card already counts as turned.
        turned_ = true;
        const float radius = bg->getContentSize().width / 2;
        // The card turns from 0 to 90 degrees, where it is edge-on and its content can be swapped
        // unseen, then from -90 back to 0. Starting the second half at -90 keeps the new side from
        // appearing mirrored. The whole turn takes one second.
        bg->runAction(engine::Sequence::create(
            engine::OrbitCamera::create(kHalfTurnSeconds, radius, 0.0f, 0.0f, kQuarterTurn, 0.0f, 0.0f),
            engine::CallFunc::create([this] { turnOver(); }),
            engine::OrbitCamera::create(kHalfTurnSeconds, radius, 0.0f, -kQuarterTurn, kQuarterTurn, 0.0f, 0.0f)));
    }
    playClick();
}

void LevelUpPopup::turnOver() {
    coinIcon->removeFromParent();
    labelCoin->removeFromParent();
    if (levelDigits_ != nullptr) {
        levelDigits_->removeFromParent();
        // bg held the digits, so the pointer must not outlive their removal; getLevelDigits()
        // returns null from here on.
        levelDigits_ = nullptr;
    }
    labelTitle->setString(text("levelup.unlockslot"));
    // The machine unlocked last: the highest id unlocked.
    const std::set<int>& unlocked = Game::getInstance()->unlockedSlots;
    // The last element of an empty set must not be read. In this case, or when the id has no
    // configuration, the sprite keeps its picture under the new title.
    if (unlocked.empty()) return;
    if (const SlotConfig* slot = ConfigMan::getInstance()->getSlotConfig(*unlocked.rbegin())) {
        sprite->setTexture(slot->getSlotIcon());
    }
}

void LevelUpPopup::shareBtnCallBack(engine::Ref*, engine::Control::EventType) {
    playClick();
    engine::RenderTexture* picture = kzq::ClientUtils::snapshot(engine::Director::getInstance()->getRunningScene());
    if (picture == nullptr) return;
    // A second press before the delayed step replaces the waiting picture, so the older reference
    // is given up first.
    if (snapshot_ != nullptr) snapshot_->release();
    snapshot_ = picture;
    // The picture has to last until shareStep() runs a tenth of a second later, hence a reference
    // of our own.
    snapshot_->retain();
    scheduleOnce(&LevelUpPopup::shareStep, kShareDelaySeconds);
}

void LevelUpPopup::shareStep(float dt) {
    (void)dt;
    if (snapshot_ == nullptr) return;
    engine::Image image;
    // If the snapshot can't be turned into an image, the text is shared without one.
    const bool pictured = snapshot_->newImage(image);
    std::string message =
        kzq::SafeFormat::format(text("share.levelup"), {kzq::ClientUtils::getLocalizedAppName(), newLevel});
    if (message.size() > kShareTextMax) message.resize(kShareTextMax);
    kzq::UMengShareHelper::getInstance()->share("levelup", message, kzq::ClientUtils::getMarketAppUrlOnMobile(),
                                                pictured ? &image : nullptr);
    // Balances the retain in shareBtnCallBack(); the null then tells the destructor that nothing
    // is left to release.
    snapshot_->release();
    snapshot_ = nullptr;
}
