// Runs the actions of every node: each frame it steps them in the order they were
// started (across all nodes), so of two actions on one property the later one
// sets it last. An action started during a frame (by a timer, an update or another
// action's callback) is first stepped in the next frame; one started between
// frames, or by the scene change at the start of a frame, in that frame.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts the action on the target (takes a reference). A target with other
    // actions keeps their paused state; otherwise `paused` decides. Null
    // arguments, or an action already running, are logged and refused.
    void addAction(Action* action, Node* target, bool paused);
    // Stops and drops every action of every node.
    void removeAllActions();
    // Stops and drops the target's actions.
    void removeAllActionsFromTarget(Node* target);
    // Stops and drops one action; unknown actions are ignored.
    void removeAction(Action* action);
    // Stops and drops the target's first action with the tag.
    void removeActionByTag(int tag, Node* target);
    // Stops and drops every action of the target with the tag.
    void removeAllActionsByTag(int tag, Node* target);
    // The target's first running action with the tag, or null.
    Action* getActionByTag(int tag, const Node* target) const;
    // Running actions of the target (finished ones are gone).
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    // Drops the target's actions without stopping them: for a node being destroyed,
    // whose overridden parts are already gone.
    void forgetTarget(Node* target);

    // Marks the start of a frame: actions started from now on wait for the next one.
    void startFrame();
    // Steps every running action started before this frame by dt seconds.
    void update(float dt);

private:
    struct Entry {
        Node* target;
        Action* action;
        bool dead;
        bool waiting;  // started during this frame
    };
    struct TargetState {
        size_t actions = 0;
        bool paused = false;
    };

    void kill(Entry& entry, bool stopAction);
    void compact();
    bool paused(const Node* target) const;

    std::vector<Entry> entries_;
    std::unordered_map<const Node*, TargetState> targets_;
    int updating_ = 0;
    bool inFrame_ = false;
};

}  // namespace engine
