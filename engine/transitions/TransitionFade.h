// A transition through a colour (black by default): the outgoing scene fades to
// the colour over the first half, the incoming one fades in from it over the second.
#pragma once

#include "engine/base/Color3B.h"
#include "engine/transitions/TransitionScene.h"

namespace engine {

class LayerColor;

class TransitionFade : public TransitionScene {
public:
    // Autoreleased; seconds, the incoming scene, the colour. Null scene: logged, null.
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::BLACK);
    // Whether the incoming scene is the one shown (the second half).
    bool isShowingInScene() const { return showingIn_; }
    // The colour cover over the scenes.
    LayerColor* getCover() const { return cover_; }

protected:
    void startTransition() override;
    void completeNow() override;
    void drawScenes(Renderer& renderer, const AffineTransform& parentToWorld) override;

private:
    TransitionFade() = default;
    bool initWithColor(float duration, Scene* scene, const Color3B& color);

    LayerColor* cover_ = nullptr;  // a child
    bool showingIn_ = false;
};

}  // namespace engine
