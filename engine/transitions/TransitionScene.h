// The base of scene transitions: a scene that brings an incoming scene in over a
// duration while the outgoing one leaves, with touches blocked throughout. Give it
// to Director::replaceScene.
//
// Lifecycle: when the transition starts, the outgoing scene gets
// onExitTransitionDidStart and the incoming one onEnter; when it ends, the
// outgoing scene gets onExit and clean-up, and the incoming one
// onEnterTransitionDidFinish and becomes the running scene.
#pragma once

#include "engine/nodes/Scene.h"

namespace engine {

class TransitionScene : public Scene {
public:
    Scene* getInScene() const { return in_; }
    // The scene being replaced; null before the transition starts or when there was none.
    Scene* getOutScene() const { return out_; }
    // Seconds.
    float getDuration() const { return duration_; }
    bool isFinished() const { return finished_; }

    void onEnter() override;
    // Draws the two scenes as the transition shows them, then its own children.
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    std::string getDescription() const override;

protected:
    TransitionScene() = default;
    ~TransitionScene() override;
    // Keeps the incoming scene and the duration. Null scene: logged, false.
    bool initWithDuration(float duration, Scene* scene);

    // Starts the subclass's actions; the last of them calls finish().
    virtual void startTransition() = 0;
    // Puts everything in its end state at once (a new scene change came first).
    virtual void completeNow() {}
    // Draws the scenes; the default draws the outgoing scene, then the incoming one.
    virtual void drawScenes(Renderer& renderer, const AffineTransform& parentToWorld);
    // Ends the transition; the incoming scene takes over.
    void finish();

private:
    friend class Director;
    void setOutScene(Scene* scene);
    void finishNow();
    // Takes both scenes off the stage without finishing (the director ends).
    void abandon();

    Scene* in_ = nullptr;   // held
    Scene* out_ = nullptr;  // held
    float duration_ = 0.0f;
    bool finished_ = false;
};

}  // namespace engine
