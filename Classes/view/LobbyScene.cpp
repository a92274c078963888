#include "view/LobbyScene.h"

#include <new>

#include "engine/nodes/Scene.h"

engine::Scene* LobbyScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (scene == nullptr) return nullptr;
    if (LobbyScene* layer = create()) scene->addChild(layer);
    return scene;
}

LobbyScene* LobbyScene::create() {
    // TODO(screens): not built yet; the machine pages, the daily-bonus check on
    // entrance and the server-info listener come with the screens. Until then
    // the lobby shows nothing and registers nothing.
    auto* layer = new (std::nothrow) LobbyScene();
    if (layer != nullptr && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}
