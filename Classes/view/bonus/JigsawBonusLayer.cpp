#include "view/bonus/JigsawBonusLayer.h"

#include <new>

#include "engine/nodes/Scene.h"

JigsawBonusLayer* JigsawBonusLayer::create() {
    // TODO(bonus games): not built yet; the jigsaw game comes with the
    // bonus-game subsystem. Until then the layer shows nothing.
    auto* layer = new (std::nothrow) JigsawBonusLayer();
    if (layer != nullptr && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

JigsawBonusLayerLoader* JigsawBonusLayerLoader::getInstance() {
    // TODO(bonus games): not built yet; the loader registers with the library's
    // loader registry on first use.
    static JigsawBonusLayerLoader instance;
    return &instance;
}

engine::Scene* JigsawBonusLayerLoader::loadScene(const char* file, engine::Ref* owner) {
    (void)file;
    (void)owner;
    engine::Scene* scene = engine::Scene::create();
    if (scene == nullptr) return nullptr;
    if (JigsawBonusLayer* layer = JigsawBonusLayer::create()) scene->addChild(layer);
    return scene;
}
