#include "view/bonus/DoubleWinScene.h"

#include <new>

#include "engine/nodes/Scene.h"

engine::Scene* DoubleWinScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (scene == nullptr) return nullptr;
    if (DoubleWinScene* layer = create()) scene->addChild(layer);
    return scene;
}

DoubleWinScene* DoubleWinScene::create() {
    // TODO(bonus games): not built yet; the card game comes with the bonus-game
    // subsystem. Until then the scene shows nothing.
    auto* layer = new (std::nothrow) DoubleWinScene();
    if (layer != nullptr && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}
