/*
 * Shows a popup as two sibling nodes: this layer, invisible and taking touches, and a dim layer
 * held in bg_. initWithColor() makes both, and the first finished entrance puts the dim layer into
 * the same parent and starts the fade and zoom. Whether the dim layer has a parent is the mark of
 * an entrance already made. Since the dim layer is not a child, removal has to take it out
 * separately.
 */
#include "kzq/ui/ModalLayer.h"

#include <new>

#include "engine/actions/EaseBackOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"

namespace kzq {

ModalLayer* ModalLayer::create(const engine::Color4B& colour, bool popIn, bool noDarken) {
    auto* layer = new (std::nothrow) ModalLayer();
    if (layer == nullptr) return nullptr;
    layer->popIn_ = popIn;
    layer->noDarken_ = noDarken;
    if (!layer->initWithColor(colour)) {
        // Not yet autoreleased here, so a failed layer is deleted directly.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

ModalLayer::~ModalLayer() { setBg(nullptr); }

bool ModalLayer::initWithColor(const engine::Color4B& colour) {
    // The alpha is split off from the colour: (0, 0, 0, 150) gives a black dim layer at opacity 0
    // and alpha_ 150, which darken() later fades to.
    setBg(engine::LayerColor::create(engine::Color4B(colour.r, colour.g, colour.b, 0)));
    alpha_ = colour.a;
    if (!engine::LayerColor::initWithColor(engine::Color4B(255, 255, 255, 0))) return false;
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    return true;
}

void ModalLayer::setBg(engine::LayerColor* bg) {
    if (bg == bg_) return;
    // The reference held in bg_ keeps the dim layer valid before it has a parent and after it has
    // left one.
    if (bg != nullptr) bg->retain();
    if (bg_ != nullptr) bg_->release();
    bg_ = bg;
}

void ModalLayer::darken() {
    if (bg_ == nullptr) return;
    bg_->setOpacity(0);
    bg_->runAction(engine::FadeTo::create(kDarkenSeconds, alpha_));
}

bool ModalLayer::hasEntered() const { return bg_ != nullptr && bg_->getParent() != nullptr; }

void ModalLayer::onEnterTransitionDidFinish() {
    if (hasEntered()) return;
    engine::LayerColor::onEnterTransitionDidFinish();
    engine::Node* parent = getParent();
    if (bg_ != nullptr && parent != nullptr) {
        parent->addChild(bg_, getLocalZOrder());
        // Both nodes have the same z, so this layer is reordered to come after the dim layer just
        // added; otherwise the dim would cover the popup.
        parent->reorderChild(this, getLocalZOrder());
        // Without darken() the dim layer stays at the opacity 0 it was made with.
        if (!noDarken_) darken();
    }
    if (popIn_) {
        setScale(kPopInStartScale);
        runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kPopInSeconds, 1.0f)));
    }
}

void ModalLayer::removeFromParentAndCleanup(bool cleanup) {
    // Done first, while this layer is still in place; the dim layer may have no parent if the
    // entrance never finished.
    if (bg_ != nullptr && bg_->getParent() != nullptr) bg_->removeFromParentAndCleanup(cleanup);
    engine::LayerColor::removeFromParentAndCleanup(cleanup);
}

bool ModalLayer::onTouchBegan(engine::Touch*, engine::Event*) { return true; }

}  // namespace kzq
