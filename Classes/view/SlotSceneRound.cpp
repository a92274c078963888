// The slot scene after a presentation: the round end, the way into the bonus
// game and back, and the feature events of the result queue.
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "view/OutOfMoneyPopup.h"
#include "view/SlotScene.h"

// TODO(slot scene): not built yet: the free-spin welcome and the free-spin
// columns and tab, the congratulation before the bonus game, the double-up and
// jigsaw returns, the jackpot, jigsaw and flame sequences and their displays.
// Until then free spins are spun by the player like paid spins, and every
// feature event asks for the next queued event at once.

void SlotScene::onRoundEnd() {
    Game* game = Game::getInstance();
    const bool was = isInFreeSpin();
    if (game->freeSpins < 1 && was) LogicMan::getInstance()->endFreeSpin();
    if (game->flameModeStartTime > 0) {
        enableSpinButtonOnly();
    } else {
        enableSpin(true);
    }
    if (!game->bonusLines.empty()) {
        // Back from the bonus game: the line and bonus display goes on until the next spin.
        afterBonusStage_ = &SlotScene::showRoundBlinkStage;
        showRoundBlinkStage();
    }
    if (game->flameModeStartTime <= 0) LogicMan::getInstance()->checkDelayedEvent();
}

void SlotScene::showBonusWelcome() { LogicMan::getInstance()->startBonusGame(); }

void SlotScene::onBonusGameEnd(kzq::WEvent*) {
    showWin(true, Game::getInstance()->bonusWinCoins);
    enableSpin(false);
    if (!Game::getInstance()->scatterCells.empty()) {
        showRoundBlinkScatterStage();
    } else {
        onRoundEnd();
    }
}

void SlotScene::onEnterSlot(kzq::WEvent*) {}
void SlotScene::onFreeSpinStart(kzq::WEvent*) {}
void SlotScene::onFreeSpinEnd(kzq::WEvent*) {}
void SlotScene::onDoubleWinGameEnd(kzq::WEvent*) {}
void SlotScene::onJigsawBonusGameEnd(kzq::WEvent*) { LogicMan::getInstance()->checkDelayedEvent(); }

void SlotScene::onJackpotSymbol(kzq::WEvent*) { LogicMan::getInstance()->checkDelayedEvent(); }
void SlotScene::onJackpotComplete(kzq::WEvent*) {
    LogicMan::getInstance()->onJackpot();
    LogicMan::getInstance()->checkDelayedEvent();
}
void SlotScene::onJigsawSymbol(kzq::WEvent*) { LogicMan::getInstance()->checkDelayedEvent(); }
void SlotScene::onJigsawCompleted(kzq::WEvent*) { LogicMan::getInstance()->checkDelayedEvent(); }
void SlotScene::onFlameSymbol(kzq::WEvent*) { LogicMan::getInstance()->checkDelayedEvent(); }
void SlotScene::onFlameComplete(kzq::WEvent*) { LogicMan::getInstance()->checkDelayedEvent(); }
void SlotScene::onJackpotCoinChanged(kzq::WEvent*) {}
void SlotScene::onFlameExpire(kzq::WEvent*) {}
void SlotScene::onFlameModeExpire(kzq::WEvent*) {}
void SlotScene::onUpdateTime(kzq::WEvent*) {}
void SlotScene::onJackpotExpire(kzq::WEvent*) {}

void SlotScene::openOutOfMoneyPopup() {
    addPopup(OutOfMoneyPopupLoader::getInstance()->loadNode(OutOfMoneyPopup::kSceneFile, nullptr));
}
