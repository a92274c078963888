/*
 * Draws a node's children through a mask made by a separate stencil node. The stencil is held by
 * reference rather than added as a child, so each stage event is passed on to it by hand. Drawing
 * brackets the children between pushing and popping a stencil level on the renderer.
 */
#include "engine/nodes/ClippingNode.h"

#include <cstdio>

#include "engine/base/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create() { return create(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = new ClippingNode();
    node->init();
    // The new node is not running yet, so this only takes the reference; the stencil enters later,
    // in onEnter.
    node->setStencil(stencil);
    node->autorelease();
    return node;
}

ClippingNode::~ClippingNode() {
    if (stencil_) stencil_->release();
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_) return;
    // The new stencil is retained and stored before the old one exits, so code run by that exit
    // already sees the new one.
    if (stencil) stencil->retain();
    Node* old = stencil_;
    stencil_ = stencil;
    if (old) {
        if (old->isRunning()) old->onExit();
        old->release();
    }
    if (stencil_ && isRunning() && !stencil_->isRunning()) {
        stencil_->onEnter();
        // A stencil set after the transition finished would otherwise miss this event.
        if (isTransitionFinished()) stencil_->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_ && stencil_->isRunning() && !stencil_->isTransitionFinished()) stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    if (stencil_) stencil_->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

// The stencil leaves before the node itself, the reverse of onEnter.
void ClippingNode::onExit() {
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (!stencil_ || !stencil_->isVisible()) {
        // With nothing to mask by, inverted means everything shows; otherwise the whole subtree is
        // skipped. Both returns come before pushStencil, so pushes and pops stay paired.
        if (inverted_) Node::visit(renderer, parentToWorld);
        return;
    }
    // The stencil lives in this node's space and needs its full transform, while Node::visit below
    // is given the parent's.
    const AffineTransform toWorld = parentToWorld.concat(getNodeToParentTransform());
    renderer.pushStencil();
    stencil_->visit(renderer, toWorld);
    // Must follow the stencil's drawing and precede the children's, which it masks.
    renderer.applyStencil(alphaThreshold_, inverted_);
    Node::visit(renderer, parentToWorld);
    renderer.popStencil();
}

// Gives "threshold=0.5 inverted" for an inverted node with a stencil and a threshold of 0.5.
std::string ClippingNode::getDescription() const {
    char text[64];
    std::snprintf(text, sizeof(text), "threshold=%g%s", alphaThreshold_, inverted_ ? " inverted" : "");
    return text + std::string(stencil_ ? "" : " no-stencil");
}

}  // namespace engine
