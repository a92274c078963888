// A node whose children show only where its stencil draws: the stencil is a node
// (a DrawNode polygon, or sprites) drawn in the clipping node's space but never shown.
// With an alpha threshold below 1 only stencil pixels of alpha above it count (a
// sprite's transparent parts then clip); inverted, the children show where the
// stencil does not. Without a visible stencil the children show only when inverted.
// The stencil enters and leaves the stage with the clipping node. Anchor (0, 0).
#pragma once

#include <string>

#include "engine/nodes/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    // With a stencil (null: none yet).
    static ClippingNode* create(Node* stencil);

    // Keeps the stencil (a reference), entering it when this node runs; the old one
    // exits and is released.
    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_; }
    // 0 .. 1; 1 (the default) takes every pixel the stencil draws.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    std::string getDescription() const override;

protected:
    ClippingNode() = default;
    ~ClippingNode() override;

private:
    Node* stencil_ = nullptr;  // held
    float alphaThreshold_ = 1.0f;
    bool inverted_ = false;
};

}  // namespace engine
