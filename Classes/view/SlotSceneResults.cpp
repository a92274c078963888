// The slot scene's answers to the result events and the other game events.
#include "logic/LogicMan.h"
#include "view/SlotScene.h"

// TODO(slot scene): not built yet: the win presentation, the feature
// sequences, free spins, the hand-offs and the popups. Until then every queued
// result event asks for the next one at once, and the results enable spin.

void SlotScene::openOutOfMoneyPopup() {}

void SlotScene::onShowBetResults(kzq::WEvent*) {
    enableSpin(true);
    LogicMan::getInstance()->checkDelayedEvent();
}

void SlotScene::onBigWin(kzq::WEvent*) { LogicMan::getInstance()->checkDelayedEvent(); }
void SlotScene::onJackpotSymbol(kzq::WEvent*) { LogicMan::getInstance()->checkDelayedEvent(); }
void SlotScene::onJackpotComplete(kzq::WEvent*) { LogicMan::getInstance()->checkDelayedEvent(); }
void SlotScene::onJigsawSymbol(kzq::WEvent*) { LogicMan::getInstance()->checkDelayedEvent(); }
void SlotScene::onJigsawCompleted(kzq::WEvent*) { LogicMan::getInstance()->checkDelayedEvent(); }
void SlotScene::onFlameSymbol(kzq::WEvent*) { LogicMan::getInstance()->checkDelayedEvent(); }
void SlotScene::onFlameComplete(kzq::WEvent*) { LogicMan::getInstance()->checkDelayedEvent(); }

void SlotScene::onEnterSlot(kzq::WEvent*) {}
void SlotScene::onBonusGameEnd(kzq::WEvent*) {}
void SlotScene::onFreeSpinStart(kzq::WEvent*) {}
void SlotScene::onFreeSpinEnd(kzq::WEvent*) {}
void SlotScene::onDoubleWinGameEnd(kzq::WEvent*) {}
void SlotScene::onJigsawBonusGameEnd(kzq::WEvent*) {}
void SlotScene::onBetLevelChanged(kzq::WEvent*) {}
void SlotScene::onBetLineChanged(kzq::WEvent*) {}
void SlotScene::onJackpotCoinChanged(kzq::WEvent*) {}
void SlotScene::onFlameExpire(kzq::WEvent*) {}
void SlotScene::onFlameModeExpire(kzq::WEvent*) {}
void SlotScene::onUpdateTime(kzq::WEvent*) {}
void SlotScene::onJackpotExpire(kzq::WEvent*) {}
void SlotScene::onTotalBetChanged(kzq::WEvent*) {}
