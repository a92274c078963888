#include "view/bonus/JigsawBonusLayer.h"

#include "view/NodeFactory.h"

JigsawBonusLayer* JigsawBonusLayer::create() {
    // TODO(bonus games): not built yet; the jigsaw game comes with the
    // bonus-game subsystem. Until then the layer shows nothing.
    return createNode<JigsawBonusLayer>();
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
    return sceneHolding(JigsawBonusLayer::create());
}
