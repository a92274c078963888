#include "view/SlotScene.h"

#include <new>

#include "engine/nodes/Scene.h"

engine::Scene* SlotScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (scene == nullptr) return nullptr;
    if (SlotScene* layer = create()) scene->addChild(layer);
    return scene;
}

SlotScene* SlotScene::create() {
    // TODO(screens): not built yet; the reels, the win presentation and the
    // listeners on the game's events come with the screens. Until then the
    // scene shows nothing and registers nothing.
    auto* layer = new (std::nothrow) SlotScene();
    if (layer != nullptr && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}
