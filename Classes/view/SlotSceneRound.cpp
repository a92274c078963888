// The slot scene after a presentation: the round end, free spins with their
// welcome, columns and tab, the way into the bonus game, and the returns from
// the side games, each of which builds a new scene from Game.
#include <string>

#include "engine/AudioEngine.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Animation.h"
#include "engine/ui/MenuItemImage.h"
#include "kzq/core/Localization.h"
#include "kzq/core/SafeFormat.h"
#include "kzq/ui/AnimationMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "logic/SlotConfig.h"
#include "view/CongraPopup.h"
#include "view/OutOfMoneyPopup.h"
#include "view/SlotGeometry.h"
#include "view/SlotScene.h"
#include "view/ViewEvents.h"

namespace {

constexpr const char* kSoundFreeSpins = "audio/freespin_appear.mp3";
// Texts are formatted into buffers of this size.
constexpr size_t kTextBuffer = 1024;
// After the welcome closes, the free spins start this much later; the bonus game too.
constexpr float kFreeSpinDelay = 0.1f;
constexpr float kBonusGameDelay = 0.2f;
// The columns' frame lists: appear and disappear once in a second; show loops.
constexpr float kColumnChangeSeconds = 1.0f;
constexpr float kColumnShowPass = 0.2f;
constexpr float kColumnShowPassRebuilt = 0.5f;
// The tabs rest with their bottom under the top bar and show all but 10 points when out.
constexpr float kTabRestY = 286.0f;
constexpr float kTabHiddenPart = 10.0f;
constexpr float kTabSlideSeconds = 0.3f;

std::string text(const char* key) { return kzq::Localization::getInstance()->getLocalizedString(key); }

}  // namespace

bool SlotScene::isFlameModeOn() const {
    const Game* game = Game::getInstance();
    return game->flameMode || game->flameModeStartTime > 0;
}

bool SlotScene::openCongraPopup(const std::string& content, void (SlotScene::*closed)(kzq::WEvent*)) {
    CongraPopup* popup = CongraPopupLoader::getInstance()->loadNode(CongraPopup::kSceneFile, nullptr);
    if (popup == nullptr) return false;
    popup->setParam(text("congra.title"), content);
    popup->addEventListener(kEventTypeClose, this, closed);
    addPopup(popup);
    return true;
}

// ---- the round end ----------------------------------------------------------------------------

void SlotScene::onRoundEnd() {
    Game* game = Game::getInstance();
    const bool was = isInFreeSpin();
    const int left = game->freeSpins;
    if (left >= 1 && !was) {
        showFreeSpinWelcome();
    } else if (left >= 1) {
        showLeftFreeSpin();
        startSpin();
    } else if (was) {
        // The scene goes on in onFreeSpinEnd.
        LogicMan::getInstance()->endFreeSpin();
    } else {
        const bool flameMode = game->flameModeStartTime > 0;
        if (flameMode) {
            enableSpinButtonOnly();
        } else {
            enableSpin(true);
        }
        if (!game->bonusLines.empty()) {
            // Back from the bonus game: the line and bonus display goes on until the next spin.
            afterBonusStage_ = &SlotScene::showRoundBlinkStage;
            showRoundBlinkStage();
        }
        if (!flameMode) LogicMan::getInstance()->checkDelayedEvent();
    }
}

// ---- free spins -------------------------------------------------------------------------------

void SlotScene::showFreeSpinWelcome() {
    // The translator's text takes the one number it is given, nothing else.
    const std::string content =
        kzq::SafeFormat::format(text("congra.freespin"), {Game::getInstance()->freeSpins}, kTextBuffer);
    if (!openCongraPopup(content, &SlotScene::onFreeSpinCongraPopupClosed)) onFreeSpinCongraPopupClosed(nullptr);
}

void SlotScene::onFreeSpinCongraPopupClosed(kzq::WEvent*) {
    delayCallBack(kFreeSpinDelay, [this] { prepareFreeSpin(); });
}

void SlotScene::prepareFreeSpin() { LogicMan::getInstance()->startFreeSpin(); }

void SlotScene::playColumnAnimation(engine::Sprite* column, const char* name, float seconds,
                                    const std::function<void()>& done) {
    const std::string list = "img/ui/fspin/" + std::to_string(reels_) + "col/" + name + ".plist";
    engine::Animation* animation = kzq::AnimationMan::createAnimation(list);
    engine::FiniteTimeAction* pass = nullptr;
    if (animation != nullptr && animation->getTotalDelayUnits() > 0) {
        animation->setDelayPerUnit(seconds / animation->getTotalDelayUnits());
        pass = engine::Animate::create(animation);
    }
    if (!done) {
        if (pass != nullptr) column->runAction(engine::RepeatForever::create(pass));
        return;
    }
    // Without the frames the change keeps its time.
    if (pass == nullptr) pass = engine::DelayTime::create(seconds);
    column->runAction(engine::Sequence::create(pass, engine::CallFunc::create(done)));
}

void SlotScene::addFreeSpinColumns(bool appear, float showPass) {
    for (engine::Sprite* column : freeSpinColumns_) column->removeFromParent();
    freeSpinColumns_.clear();
    for (int col = 0; col < reels_; ++col) {
        engine::Sprite* column = engine::Sprite::create();
        column->setContentSize(engine::Size(cellWidth_, SlotGeometry::kReelHeight));
        column->setPosition(SlotGeometry::kReelX + (static_cast<float>(col) + 0.5f) * cellWidth_,
                            SlotGeometry::kReelY + SlotGeometry::kReelHeight / 2);
        column->setUserInt(col);
        bgLayer_->addChild(column);
        freeSpinColumns_.push_back(column);
        if (appear) {
            playColumnAnimation(column, "appear", kColumnChangeSeconds, [this, column] { onFreeSpinAppear(column); });
        } else {
            playColumnAnimation(column, "show", showPass, nullptr);
        }
    }
}

void SlotScene::onFreeSpinStart(kzq::WEvent*) {
    playEffect(kSoundFreeSpins);
    addFreeSpinColumns(true, kColumnShowPass);
    showFreeSpinTab(true);
}

void SlotScene::onFreeSpinAppear(engine::Node* column) {
    auto* sprite = static_cast<engine::Sprite*>(column);
    playColumnAnimation(sprite, "show", kColumnShowPass, nullptr);
    if (column->getUserInt() == reels_ - 1) {
        winCounter_.stop(0);
        startSpin();
    }
}

void SlotScene::onFreeSpinEnd(kzq::WEvent*) {
    playEffect(kSoundFreeSpins);
    slideTab(hud_.freeSpinTab, false);
    if (freeSpinColumns_.empty()) {
        // A scene without the free-spin look (none was built): nothing to wait for.
        onFreeSpinColumnsGone();
        return;
    }
    for (engine::Sprite* column : freeSpinColumns_) {
        column->stopAllActions();
        playColumnAnimation(column, "disappear", kColumnChangeSeconds, [this, column] { onFreeSpinDisappear(column); });
    }
}

void SlotScene::onFreeSpinDisappear(engine::Node* column) {
    const bool last = !freeSpinColumns_.empty() && freeSpinColumns_.back() == column;
    for (auto it = freeSpinColumns_.begin(); it != freeSpinColumns_.end(); ++it) {
        if (*it == column) {
            freeSpinColumns_.erase(it);
            break;
        }
    }
    column->removeFromParent();
    if (last) onFreeSpinColumnsGone();
}

void SlotScene::onFreeSpinColumnsGone() {
    enableSpin(true);
    if (!Game::getInstance()->bonusLines.empty()) {
        afterBonusStage_ = &SlotScene::showRoundBlinkStage;
        showRoundBlinkStage();
    } else {
        LogicMan::getInstance()->checkDelayedEvent();
    }
}

float SlotScene::flameTabOutY() const { return kTabRestY - (hud_.flameTab->getContentSize().height - kTabHiddenPart); }

void SlotScene::slideTab(engine::Sprite* tab, bool show) {
    const float y = show ? kTabRestY - (tab->getContentSize().height - kTabHiddenPart) : kTabRestY;
    tab->stopAllActions();
    tab->runAction(engine::MoveTo::create(kTabSlideSeconds, engine::Vec2(tab->getPositionX(), y)));
}

void SlotScene::showFreeSpinTab(bool show) {
    slideTab(hud_.freeSpinTab, show);
    if (show) showLeftFreeSpin();
}

void SlotScene::showLeftFreeSpin() {
    hud_.freeSpinLabel->setString(std::to_string(std::max(Game::getInstance()->freeSpins - 1, 0)));
}

// ---- the bonus game and the returns -----------------------------------------------------------

void SlotScene::showBonusWelcome() {
    if (!openCongraPopup(text("congra.bonusgame"), &SlotScene::onBonusGameCongraPopupClosed)) {
        onBonusGameCongraPopupClosed(nullptr);
    }
}

void SlotScene::onBonusGameCongraPopupClosed(kzq::WEvent*) {
    delayCallBack(kBonusGameDelay, [] { LogicMan::getInstance()->startBonusGame(); });
}

void SlotScene::onBonusGameEnd(kzq::WEvent*) {
    Game* game = Game::getInstance();
    showWin(true, game->bonusWinCoins);
    enableSpin(false);
    // A bonus game on a free spin: the free-spin look comes back, scatters or not.
    if (isInFreeSpin()) {
        addFreeSpinColumns(false, kColumnShowPassRebuilt);
        if (game->freeSpins > 0) showFreeSpinTab(true);
    }
    if (!game->scatterCells.empty()) {
        showRoundBlinkScatterStage();
    } else {
        onRoundEnd();
    }
}

void SlotScene::onJigsawBonusGameEnd(kzq::WEvent*) {
    Game* game = Game::getInstance();
    if (isInFreeSpin()) {
        addFreeSpinColumns(false, kColumnShowPassRebuilt);
        if (game->freeSpins > 0) showFreeSpinTab(true);
    }
    // The jigsaw bonus started from inside the spin's result queue, which goes on.
    LogicMan::getInstance()->checkDelayedEvent();
}

void SlotScene::onDoubleWinGameEnd(kzq::WEvent*) {
    showWin(true, Game::getInstance()->lastWinCoins);
    enableSpin(true);
    hud_.doubleWinGameBtn->setEnabled(false);
}

void SlotScene::onEnterSlot(kzq::WEvent*) {
    if (Game::getInstance()->freeSpins <= 0) return;
    enableSpin(false);
    showFreeSpinWelcome();
}

void SlotScene::openOutOfMoneyPopup() {
    addPopup(OutOfMoneyPopupLoader::getInstance()->loadNode(OutOfMoneyPopup::kSceneFile, nullptr));
}
