// The frame scheduler: per-frame updates at a priority and timers with interval,
// repeat count and delay, for nodes and for any other Ref. Stepped by the director.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Ref;

class Scheduler {
public:
    // Receives the seconds the call covers: the frame time for per-frame updates and
    // timers of interval 0, otherwise the timer's interval (its delay on the first
    // call of a delayed timer).
    using Callback = std::function<void(float)>;

    // A repeat count that never ends.
    static constexpr unsigned int kRepeatForever = 0xFFFFFFFEu;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Schedules a timer under (target, key). It first fires `delay` seconds from now
    // when delay > 0, else `interval` seconds from now, then every `interval`
    // seconds (every frame for 0), repeat + 1 times in all. Scheduling a key that is
    // already scheduled changes only its interval: elapsed time, repeat and delay
    // stay. A target that has other schedules keeps their paused state; otherwise
    // `paused` decides. Null target or empty callback: logged, nothing scheduled.
    void schedule(Callback callback, Ref* target, const std::string& key, float interval, unsigned int repeat,
                  float delay, bool paused);
    // The same, repeating for ever without delay.
    void schedule(Callback callback, Ref* target, const std::string& key, float interval, bool paused);
    // A member function of the target as the timer; its key is the member itself.
    template <class T>
    void schedule(void (T::*method)(float), T* target, float interval, unsigned int repeat, float delay, bool paused) {
        schedule([target, method](float dt) { (target->*method)(dt); }, target, keyFor(method), interval, repeat, delay,
                 paused);
    }
    template <class T>
    void schedule(void (T::*method)(float), T* target, float interval, bool paused) {
        schedule(method, target, interval, kRepeatForever, 0.0f, paused);
    }

    // Stops one timer; unknown keys are ignored. Safe inside the timer's own call.
    void unschedule(const std::string& key, Ref* target);
    template <class T>
    void unschedule(void (T::*method)(float), T* target) {
        unschedule(keyFor(method), target);
    }
    bool isScheduled(const std::string& key, const Ref* target) const;
    template <class T>
    bool isScheduled(void (T::*method)(float), const T* target) const {
        return isScheduled(keyFor(method), target);
    }

    // Calls the callback every frame. Lower priorities run first; equal priorities
    // in the order they were scheduled; all updates run before the timers. One
    // update per target: scheduling again with another priority replaces it.
    void scheduleUpdate(Callback callback, Ref* target, int priority, bool paused);
    // The target's own update(float) every frame.
    template <class T>
    void scheduleUpdate(T* target, int priority, bool paused) {
        scheduleUpdate([target](float dt) { target->update(dt); }, target, priority, paused);
    }
    void unscheduleUpdate(Ref* target);
    bool hasUpdate(const Ref* target) const;

    // Stops the target's update and all its timers. A target that is destroyed must
    // call this first (nodes do it in their destructor).
    void unscheduleAllForTarget(Ref* target);
    // Stops everything.
    void unscheduleAll();

    // Pauses or resumes the target's update and timers; paused time does not count.
    // Only targets with something scheduled have a paused state.
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    // Runs one frame of dt seconds: updates by priority, then timers in the order
    // they were scheduled. What is scheduled during the frame first runs next frame.
    void update(float dt);

    // The key under which a member function is scheduled.
    template <class T>
    static std::string keyFor(void (T::*method)(float)) {
        std::string key("\x01member:");
        key.append(reinterpret_cast<const char*>(&method), sizeof(method));
        return key;
    }

private:
    struct Timer;
    struct Update;
    struct TargetState {
        size_t entries = 0;
        bool paused = false;
    };

    void addEntry(const Ref* target, bool paused);
    void dropEntry(const Ref* target);
    bool targetPaused(const Ref* target) const;
    void runTimer(Timer& timer, double dt);
    bool fire(Timer& timer, float covered);
    void killTimer(Timer& timer);
    void killUpdate(Update& entry);
    void compact();

    std::vector<std::unique_ptr<Update>> updates_;  // sorted by (priority, sequence)
    std::vector<std::unique_ptr<Update>> newUpdates_;
    std::vector<std::unique_ptr<Timer>> timers_;  // in the order scheduled
    std::map<std::pair<const Ref*, std::string>, Timer*> liveTimers_;
    std::unordered_map<const Ref*, Update*> liveUpdates_;
    std::unordered_map<const Ref*, TargetState> targets_;
    uint64_t sequence_ = 0;
    int updating_ = 0;
};

}  // namespace engine
