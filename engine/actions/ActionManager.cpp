/*
 * Running actions sit in entries_ in start order, while targets_ keeps each node's count of live
 * entries and its paused flag; addAction and kill change the two together. Removal takes two
 * steps: kill marks an entry dead and lets its action go, and compact erases dead entries once no
 * update is running. That lets callbacks add or remove actions in the middle of a frame without
 * shifting the indexes update is using.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/actions/Action.h"
#include "engine/nodes/Node.h"

namespace engine {

ActionManager::~ActionManager() { removeAllActions(); }

void ActionManager::addAction(Action* action, Node* target, bool pausedWhenNew) {
    if (!action || !target) {
        log("error:ActionManager::addAction, null action or target");
        return;
    }
    if (action->getTarget()) {
        log("error:ActionManager::addAction, action already running, tag=%d", action->getTag());
        return;
    }
    auto inserted = targets_.emplace(target, TargetState());
    if (inserted.second) inserted.first->second.paused = pausedWhenNew;
    ++inserted.first->second.actions;
    // This reference is given back in kill.
    action->retain();
    entries_.push_back(Entry{target, action, false, inFrame_});
    action->startWithTarget(target);
}

void ActionManager::removeAllActions() {
    for (size_t i = 0; i < entries_.size(); ++i) kill(entries_[i], true);
    compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].dead && entries_[i].target == target) kill(entries_[i], true);
    }
    compact();
}

void ActionManager::removeAction(Action* action) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].dead && entries_[i].action == action) {
            kill(entries_[i], true);
            break;
        }
    }
    compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.dead && e.target == target && e.action->getTag() == tag) {
            kill(e, true);
            break;
        }
    }
    compact();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.dead && e.target == target && e.action->getTag() == tag) kill(e, true);
    }
    compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Entry& e : entries_) {
        if (!e.dead && e.target == target && e.action->getTag() == tag) return e.action;
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    auto found = targets_.find(target);
    return found == targets_.end() ? 0 : found->second.actions;
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t n = 0;
    for (const auto& t : targets_) n += t.second.actions;
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    // A node without running actions has no state here, so pausing it leaves nothing behind for
    // actions added later.
    auto found = targets_.find(target);
    if (found != targets_.end()) found->second.paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    auto found = targets_.find(target);
    if (found != targets_.end()) found->second.paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const { return paused(target); }

void ActionManager::forgetTarget(Node* target) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].dead && entries_[i].target == target) kill(entries_[i], false);
    }
    compact();
}

void ActionManager::startFrame() {
    inFrame_ = true;
    for (Entry& entry : entries_) entry.waiting = false;
}

void ActionManager::update(float dt) {
    ++updating_;
    // Fixed before the loop, so actions added by callbacks are not stepped in this pass: with 3
    // entries, one added at index 3 is not reached. Entries are read by index each time because an
    // addition may move the vector's storage.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].dead || entries_[i].waiting || paused(entries_[i].target)) continue;
        Action* action = entries_[i].action;
        Node* target = entries_[i].target;
        // Both stay alive through the step even when a callback removes the node.
        action->retain();
        target->retain();
        action->step(dt);
        // The step may already have removed this action through a callback; then its entry is dead
        // and its reference given back.
        if (!entries_[i].dead && action->isDone()) kill(entries_[i], true);
        target->release();
        action->release();
    }
    --updating_;
    inFrame_ = false;
    // Whatever was added during the frame may run from the next update on.
    for (Entry& entry : entries_) entry.waiting = false;
    compact();
}

void ActionManager::kill(Entry& entry, bool stopAction) {
    if (entry.dead) return;
    // Marked dead, and the action copied out, before stop() runs: a nested removal then skips this
    // entry, and nothing below reads it again.
    entry.dead = true;
    Action* action = entry.action;
    auto found = targets_.find(entry.target);
    // The last action takes the paused flag with it. With two actions on a paused node, the first
    // kill leaves a count of 1 and the pause; the second erases the state, and the next addAction
    // decides anew.
    if (found != targets_.end() && --found->second.actions == 0) targets_.erase(found);
    if (stopAction) {
        if (action->getTarget()) action->stop();
    } else {
        // Unbinds without calling the virtual stop(), which could reach into the node being
        // destroyed.
        action->target_ = nullptr;
    }
    action->release();
}

void ActionManager::compact() {
    // updating_ is a counter, so with nested updates only the outermost one erases.
    if (updating_) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead; }),
                   entries_.end());
}

bool ActionManager::paused(const Node* target) const {
    auto found = targets_.find(target);
    return found != targets_.end() && found->second.paused;
}

}  // namespace engine
