#include "view/LobbyScene.h"

#include "view/NodeFactory.h"

engine::Scene* LobbyScene::scene() { return sceneHolding(create()); }

LobbyScene* LobbyScene::create() {
    // TODO(screens): not built yet; the machine pages, the daily-bonus check on
    // entrance and the server-info listener come with the screens. Until then
    // the lobby shows nothing and registers nothing.
    return createNode<LobbyScene>();
}
