#include "view/SlotScene.h"

#include "view/NodeFactory.h"

engine::Scene* SlotScene::scene() { return sceneHolding(create()); }

SlotScene* SlotScene::create() {
    // TODO(screens): not built yet; the reels, the win presentation and the
    // listeners on the game's events come with the screens. Until then the
    // scene shows nothing and registers nothing.
    return createNode<SlotScene>();
}
