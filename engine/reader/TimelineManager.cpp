/*
 * Plays named timelines by turning their keyframe tracks into tagged actions on the nodes. A
 * timeline must be added before its tracks, since addTrack refuses an unknown name. A run stops
 * the tagged actions, puts the recorded properties back to their base values, starts the matching
 * tracks, and puts a delay on the root whose end calls completed, which may chain to the next
 * timeline. The shared tag lets a run be stopped without ending a node's other actions.
 */
#include "engine/reader/TimelineManager.h"

#include <algorithm>
#include <new>

#include "engine/Log.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/EaseElasticOut.h"
#include "engine/actions/EaseExponentialInOut.h"
#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Node.h"
#include "engine/reader/KeyframeTween.h"

namespace engine {

namespace {

// Keeps a reference for as long as a callback that needs the object exists.
class Holder {
public:
    explicit Holder(Ref* object) : object_(object) { object_->retain(); }
    // std::function may copy the callback that captures this, and each copy releases once when
    // destroyed, so each copy must retain too.
    Holder(const Holder& other) : object_(other.object_) { object_->retain(); }
    Holder& operator=(const Holder&) = delete;
    ~Holder() { object_->release(); }

private:
    Ref* object_;
};

// The way from one key to the next over `duration` seconds.
FiniteTimeAction* segment(double duration, TimelineProperty property, const Keyframe& from, const Keyframe& to) {
    // The easing of the earlier key rules the segment, so the last key's easing has no effect. An
    // instant segment holds the old value for the whole duration, then sets the new one with a
    // zero-length tween; visibility is stepped this way whatever its easing.
    if (from.easing == Keyframe::Easing::Instant || property == TimelineProperty::Visible) {
        return Sequence::create(DelayTime::create(static_cast<float>(duration)),
                                KeyframeTween::create(0.0, property, to.value, to.value));
    }
    KeyframeTween* tween = KeyframeTween::create(duration, property, from.value, to.value);
    switch (from.easing) {
        case Keyframe::Easing::Out: return EaseOut::create(tween, from.easingParameter);
        case Keyframe::Easing::BackOut: return EaseBackOut::create(tween);
        case Keyframe::Easing::ExponentialOut: return EaseExponentialOut::create(tween);
        case Keyframe::Easing::ExponentialInOut: return EaseExponentialInOut::create(tween);
        case Keyframe::Easing::ElasticOut: return EaseElasticOut::create(tween, from.easingParameter);
        case Keyframe::Easing::Linear:
        case Keyframe::Easing::Instant: break;
    }
    return tween;
}

}  // namespace

TimelineManager* TimelineManager::create(Node* root) {
    if (!root) return nullptr;
    auto* manager = new (std::nothrow) TimelineManager(root);
    if (manager) manager->autorelease();
    return manager;
}

TimelineManager* TimelineManager::getFor(const Node* root) {
    return root ? dynamic_cast<TimelineManager*>(root->getUserObject()) : nullptr;
}

TimelineManager::~TimelineManager() {
    // Matches the retain in addTrack: a node is listed once however many tracks it has, so it is
    // released once.
    for (Node* node : animatedNodes_) {
        if (node != root_) node->release();
    }
}

void TimelineManager::addTimeline(const Timeline& timeline) {
    if (timeline.name.empty()) {
        log("error:TimelineManager::addTimeline, empty name");
        return;
    }
    auto it = std::find_if(timelines_.begin(), timelines_.end(),
                           [&](const Timeline& known) { return known.name == timeline.name; });
    // Tracks refer to their timeline by name, so a replaced timeline keeps the tracks it already
    // had.
    if (it != timelines_.end()) {
        *it = timeline;
    } else {
        timelines_.push_back(timeline);
    }
}

bool TimelineManager::addTrack(Node* node, const std::string& timelineName, TimelineProperty property,
                               std::vector<Keyframe> keyframes) {
    if (!node || keyframes.empty() || !find(timelineName)) {
        log("error:TimelineManager::addTrack, null node, no keys or unknown timeline, timeline=%s",
            timelineName.c_str());
        return false;
    }
    for (const Track& track : tracks_) {
        if (track.node == node && track.timeline == timelineName && track.property == property) {
            log("error:TimelineManager::addTrack, property animated twice, timeline=%s", timelineName.c_str());
            return false;
        }
    }
    // The sort is stable, so keys with equal times keep their given order and make a zero-length
    // segment, a jump from the first value to the second.
    std::stable_sort(keyframes.begin(), keyframes.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    if (std::find(animatedNodes_.begin(), animatedNodes_.end(), node) == animatedNodes_.end()) {
        // Retaining the root would make a cycle, since the root holds this manager.
        if (node != root_) node->retain();
        animatedNodes_.push_back(node);
    }
    // emplace keeps an existing entry, so the base is the value at the first track of this node
    // and property. Add tracks before a timeline has changed the node, or the changed value
    // becomes the base.
    baseValues_.emplace(Channel(node, property), KeyframeTween::currentValue(node, property));
    tracks_.push_back(Track{node, timelineName, property, std::move(keyframes)});
    return true;
}

const Timeline* TimelineManager::find(const std::string& name) const {
    for (const Timeline& timeline : timelines_) {
        if (timeline.name == name) return &timeline;
    }
    return nullptr;
}

bool TimelineManager::runTimeline(const std::string& name) {
    const Timeline* timeline = find(name);
    if (!timeline) {
        log("error:TimelineManager::runTimeline, no timeline, name=%s", name.c_str());
        return false;
    }
    // The order matters: old actions must stop before they can overwrite the base values, and the
    // base values must go in before startTrack, which may apply a first key at once.
    stopRunning();
    ++runs_;
    running_ = timeline->name;
    for (const auto& [channel, base] : baseValues_) KeyframeTween::apply(channel.first, channel.second, base);
    for (const Track& track : tracks_) {
        if (track.timeline == timeline->name) startTrack(track);
    }
    const std::string timelineName = timeline->name;
    // The end action keeps the manager alive until it is done, even if the root drops its user
    // object meanwhile.
    Holder keep(this);
    auto* end = Sequence::create(DelayTime::create(static_cast<float>(timeline->length)),
                                 CallFunc::create([this, keep, timelineName] { completed(timelineName); }));
    end->setTag(kActionTag);
    root_->runAction(end);
    return true;
}

void TimelineManager::stopRunning() {
    for (Node* node : animatedNodes_) node->stopAllActionsByTag(kActionTag);
    // The root carries the end action even when no track animates it. Stopping that action also
    // means an interrupted timeline never reports completion.
    root_->stopAllActionsByTag(kActionTag);
}

void TimelineManager::startTrack(const Track& track) {
    const std::vector<Keyframe>& keys = track.keyframes;
    std::vector<FiniteTimeAction*> steps;
    const Keyframe& first = keys.front();
    // Keys at 0.5 and 1.5 give a 0.5 s delay, a zero-length tween that sets the first value, and a
    // 1.0 s segment; until 0.5 s the node shows its base value.
    if (first.time > 0.0) {
        steps.push_back(DelayTime::create(static_cast<float>(first.time)));
        steps.push_back(KeyframeTween::create(0.0, track.property, first.value, first.value));
    } else {
        // Seen at once, before the first frame steps.
        KeyframeTween::apply(track.node, track.property, first.value);
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        steps.push_back(segment(keys[i].time - keys[i - 1].time, track.property, keys[i - 1], keys[i]));
    }
    // A single key at time zero has been applied already and leaves no action to run.
    if (steps.empty()) return;
    Sequence* sequence = Sequence::create(steps);
    sequence->setTag(kActionTag);
    track.node->runAction(sequence);
}

void TimelineManager::completed(const std::string& name) {
    running_.clear();
    // runTimeline raises runs_ only when it really starts one. If it was 3 here and is 4 after the
    // callback, the callback started a timeline and the chain is skipped; a failed start leaves 3
    // and the chain goes on. A timeline that names itself as next loops.
    const unsigned long long run = runs_;
    if (completedCallback_) {
        auto callback = completedCallback_;  // the callback may replace itself
        callback(name);
    }
    // A callback that started a timeline of its own overrides the chain.
    const Timeline* timeline = find(name);
    if (run == runs_ && timeline && !timeline->next.empty()) runTimeline(timeline->next);
}

void TimelineManager::setCompletedCallback(std::function<void(const std::string& name)> callback) {
    completedCallback_ = std::move(callback);
}

std::vector<std::string> TimelineManager::getTimelineNames() const {
    std::vector<std::string> names;
    for (const Timeline& timeline : timelines_) names.push_back(timeline.name);
    return names;
}

bool TimelineManager::hasTimeline(const std::string& name) const { return find(name) != nullptr; }

double TimelineManager::getTimelineLength(const std::string& name) const {
    const Timeline* timeline = find(name);
    return timeline ? timeline->length : -1.0;
}

std::string TimelineManager::getAutoplayTimelineName() const {
    // When several timelines are marked, the first one added wins.
    for (const Timeline& timeline : timelines_) {
        if (timeline.autoplay) return timeline.name;
    }
    return "";
}

}  // namespace engine
