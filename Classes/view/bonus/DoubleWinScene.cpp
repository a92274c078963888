#include "view/bonus/DoubleWinScene.h"

#include "view/NodeFactory.h"

engine::Scene* DoubleWinScene::scene() { return sceneHolding(create()); }

DoubleWinScene* DoubleWinScene::create() {
    // TODO(bonus games): not built yet; the card game comes with the bonus-game
    // subsystem. Until then the scene shows nothing.
    return createNode<DoubleWinScene>();
}
