// The base of every action: a timed change of one node, run by the action manager
// through Node::runAction. An action instance runs on one node at a time.
#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Binds the action to its node and takes the start values from it.
    virtual void startWithTarget(Node* target);
    // Unbinds the action from its node (finished or stopped); the node keeps the
    // state reached. Composite actions stop their running part.
    virtual void stop();
    // Advances by one frame of dt seconds.
    virtual void step(float dt) = 0;
    // Puts the node in the state of `progress` (0 start, 1 end; easings may leave
    // that range for a while).
    virtual void update(double progress) = 0;
    // Whether the action has reached its end.
    virtual bool isDone() const = 0;

    // The node the action runs on; null when not running.
    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;
    ~Action() override = default;

    Node* target_ = nullptr;

private:
    friend class ActionManager;
    int tag_ = kInvalidTag;
};

}  // namespace engine
