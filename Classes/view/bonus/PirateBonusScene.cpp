#include "view/bonus/PirateBonusScene.h"

engine::Layer* PirateBonusScene::createScene() {
    // TODO(bonus games): not built yet; the bonus games and their loaders come
    // with the bonus-game subsystem. Until then there is no game to show.
    return nullptr;
}
