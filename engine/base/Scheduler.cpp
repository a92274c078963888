/*
 * Runs per-frame callbacks and then timers for Ref targets on update(dt). Owning vectors hold the
 * entries, liveTimers_ and liveUpdates_ point at those not yet killed, and targets_ counts a
 * target's live entries and holds its paused flag. Killing an entry marks it dead and takes it out
 * of the lookup maps; compact() frees it once no frame is running, so a callback may stop or add
 * entries, its own included, while the vectors are walked. Targets are retained only around a
 * call, so a target has to be unscheduled before it dies.
 */
#include "engine/base/Scheduler.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Ref.h"

namespace engine {

struct Scheduler::Timer {
    Ref* target = nullptr;
    std::string key;
    Callback callback;
    double interval = 0.0;
    unsigned int repeat = kRepeatForever;
    double delay = 0.0;
    // Seconds since the last due time, or since scheduling while the delay runs. What a call
    // leaves over counts towards the next interval.
    double elapsed = 0.0;
    unsigned int fired = 0;
    // True until the delay has passed; runTimer then clears it and goes by the interval alone.
    bool useDelay = false;
    bool dead = false;
};

struct Scheduler::Update {
    Ref* target = nullptr;
    int priority = 0;
    uint64_t sequence = 0;
    Callback callback;
    bool dead = false;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() = default;

void Scheduler::schedule(Callback callback, Ref* target, const std::string& key, float interval, unsigned int repeat,
                         float delay, bool paused) {
    if (!target || !callback) {
        log("error:Scheduler::schedule, null target or empty callback, key=%s", key.c_str());
        return;
    }
    const double safeInterval = std::max(0.0, static_cast<double>(interval));
    auto found = liveTimers_.find(std::make_pair(static_cast<const Ref*>(target), key));
    if (found != liveTimers_.end()) {
        // The callback passed now is dropped; the one given first keeps running.
        found->second->interval = safeInterval;
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = safeInterval;
    timer->repeat = repeat;
    timer->delay = std::max(0.0, static_cast<double>(delay));
    timer->useDelay = timer->delay > 0.0;
    liveTimers_[std::make_pair(static_cast<const Ref*>(target), key)] = timer.get();
    addEntry(target, paused);
    timers_.push_back(std::move(timer));
}

void Scheduler::schedule(Callback callback, Ref* target, const std::string& key, float interval, bool paused) {
    schedule(std::move(callback), target, key, interval, kRepeatForever, 0.0f, paused);
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
    auto found = liveTimers_.find(std::make_pair(static_cast<const Ref*>(target), key));
    if (found == liveTimers_.end()) return;
    killTimer(*found->second);
    compact();
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
    return liveTimers_.count(std::make_pair(target, key)) > 0;
}

void Scheduler::scheduleUpdate(Callback callback, Ref* target, int priority, bool paused) {
    if (!target || !callback) {
        log("error:Scheduler::scheduleUpdate, null target or empty callback, priority=%d", priority);
        return;
    }
    auto found = liveUpdates_.find(target);
    if (found != liveUpdates_.end()) {
        if (found->second->priority == priority) return;
        // Read before the kill: if the update is the target's only entry, killUpdate erases its
        // TargetState, and a paused target would come back running.
        const bool wasPaused = targetPaused(target);
        killUpdate(*found->second);
        paused = wasPaused;
    }
    auto entry = std::make_unique<Update>();
    entry->target = target;
    entry->priority = priority;
    entry->sequence = ++sequence_;
    entry->callback = std::move(callback);
    liveUpdates_[target] = entry.get();
    addEntry(target, paused);
    // New updates wait in a list of their own, so updates_ neither grows nor gets re-sorted under
    // a running frame. Outside a frame the compact() below merges them at once.
    newUpdates_.push_back(std::move(entry));
    compact();
}

void Scheduler::unscheduleUpdate(Ref* target) {
    auto found = liveUpdates_.find(target);
    if (found == liveUpdates_.end()) return;
    killUpdate(*found->second);
    compact();
}

bool Scheduler::hasUpdate(const Ref* target) const { return liveUpdates_.count(target) > 0; }

void Scheduler::unscheduleAllForTarget(Ref* target) {
    if (!target || !targets_.count(target)) return;
    unscheduleUpdate(target);
    // killTimer edits the maps but leaves timers_ alone, so this loop can kill while it walks.
    for (auto& timer : timers_) {
        if (!timer->dead && timer->target == target) killTimer(*timer);
    }
    compact();
}

void Scheduler::unscheduleAll() {
    for (auto& entry : updates_) killUpdate(*entry);
    for (auto& entry : newUpdates_) killUpdate(*entry);
    for (auto& timer : timers_) killTimer(*timer);
    compact();
}

void Scheduler::pauseTarget(Ref* target) {
    auto found = targets_.find(target);
    if (found != targets_.end()) found->second.paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
    auto found = targets_.find(target);
    if (found != targets_.end()) found->second.paused = false;
}

bool Scheduler::isTargetPaused(const Ref* target) const { return targetPaused(target); }

void Scheduler::update(float dt) {
    compact();  // brings in updates scheduled since the last frame
    // Holds compact() off until the matching decrement. It is a count, so an update() called from
    // a callback leaves the clean-up to the outermost one.
    ++updating_;
    const size_t updateCount = updates_.size();
    for (size_t i = 0; i < updateCount; ++i) {
        Update* entry = updates_[i].get();
        if (entry->dead || targetPaused(entry->target)) continue;
        Ref* target = entry->target;
        target->retain();  // a target may remove itself from its own update
        entry->callback(dt);
        target->release();
    }
    // Counted once, so a timer added by another timer's callback is not stepped in this pass. Such
    // an addition may move the vector's storage but not the Timer objects, hence the index and the
    // plain pointer.
    const size_t timerCount = timers_.size();
    for (size_t i = 0; i < timerCount; ++i) {
        Timer* timer = timers_[i].get();
        if (timer->dead || targetPaused(timer->target)) continue;
        runTimer(*timer, dt);
    }
    --updating_;
    compact();
}

// Adds dt to the elapsed time and makes the calls now due. With delay 1, interval 0.5 and a first
// dt of 1.6, it fires once for the delay, leaving 0.6, then once for the interval, leaving 0.1.
void Scheduler::runTimer(Timer& timer, double dt) {
    timer.elapsed += dt;
    if (timer.useDelay) {
        if (timer.elapsed + kTimeEpsilon < timer.delay) return;
        timer.elapsed -= timer.delay;
        timer.useDelay = false;
        if (!fire(timer, static_cast<float>(timer.delay))) return;
        if (timer.interval <= 0.0) {
            timer.elapsed = 0.0;
            return;
        }
    }
    if (timer.interval <= 0.0) {
        timer.elapsed = 0.0;
        fire(timer, static_cast<float>(dt));
        return;
    }
    // Catches up with every interval that has passed, so a long frame loses no call.
    while (timer.elapsed + kTimeEpsilon >= timer.interval) {
        timer.elapsed -= timer.interval;
        if (!fire(timer, static_cast<float>(timer.interval))) return;
        if (timer.interval <= 0.0) break;  // re-scheduled to every frame from its own call
    }
}

// Makes one call and returns whether the timer is still live. The Timer outlives its own kill
// here, because compact() waits for the frame to end.
bool Scheduler::fire(Timer& timer, float covered) {
    ++timer.fired;
    Ref* target = timer.target;
    target->retain();
    timer.callback(covered);
    target->release();
    if (timer.dead) return false;
    // With repeat 2, fired is 3 after the third call, which is above 2, so the timer ends after
    // three calls.
    if (timer.repeat != kRepeatForever && timer.fired > timer.repeat) {
        killTimer(timer);
        return false;
    }
    return true;
}

void Scheduler::killTimer(Timer& timer) {
    if (timer.dead) return;
    timer.dead = true;
    // Frees the key at once, so it can be scheduled anew while the dead entry still sits in
    // timers_.
    liveTimers_.erase(std::make_pair(static_cast<const Ref*>(timer.target), timer.key));
    dropEntry(timer.target);
}

void Scheduler::killUpdate(Update& entry) {
    if (entry.dead) return;
    entry.dead = true;
    liveUpdates_.erase(entry.target);
    dropEntry(entry.target);
}

void Scheduler::addEntry(const Ref* target, bool paused) {
    auto inserted = targets_.emplace(target, TargetState());
    // Only a target's first entry sets the paused flag; later ones join the state it already has.
    if (inserted.second) inserted.first->second.paused = paused;
    ++inserted.first->second.entries;
}

void Scheduler::dropEntry(const Ref* target) {
    auto found = targets_.find(target);
    if (found == targets_.end()) return;
    // The paused flag goes with the last entry, so a target scheduled again later starts from the
    // flag passed then.
    if (--found->second.entries == 0) targets_.erase(found);
}

bool Scheduler::targetPaused(const Ref* target) const {
    auto found = targets_.find(target);
    return found != targets_.end() && found->second.paused;
}

void Scheduler::compact() {
    if (updating_) return;  // entries stay in place while a frame walks them
    auto isDead = [](const auto& entry) { return entry->dead; };
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), isDead), updates_.end());
    newUpdates_.erase(std::remove_if(newUpdates_.begin(), newUpdates_.end(), isDead), newUpdates_.end());
    if (!newUpdates_.empty()) {
        for (auto& entry : newUpdates_) updates_.push_back(std::move(entry));
        newUpdates_.clear();
        // Priorities 0, -1, 0 with sequences 1, 2, 3 run as sequences 2, 1, 3. Timers need no
        // sort, as they are appended in order.
        std::stable_sort(updates_.begin(), updates_.end(), [](const auto& a, const auto& b) {
            return a->priority != b->priority ? a->priority < b->priority : a->sequence < b->sequence;
        });
    }
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), isDead), timers_.end());
}

}  // namespace engine
