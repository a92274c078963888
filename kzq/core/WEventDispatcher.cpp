#include "kzq/core/WEventDispatcher.h"

#include <string_view>
#include <utility>

#include "engine/Log.h"
#include "kzq/core/Thread.h"
#include "kzq/core/WEventDispatchQueue.h"

namespace kzq {

WEventDispatcher::WEventDispatcher() = default;

WEventDispatcher::~WEventDispatcher() {
    // A dispatch running over this dispatcher's snapshot stops calling once
    // the dispatcher is gone.
    for (auto& type : listeners_) {
        for (auto& priority : type.second) {
            for (auto& record : priority.second) record.second->dispatcherGone = true;
        }
    }
}

void WEventDispatcher::addEventListener(const std::string& type, const void* listener, WEventCallback callback,
                                        const std::string& tag, int priority) {
    ListenerRecords& records = listeners_[type][priority];
    const auto range = records.equal_range(listener);
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second->record.tag == tag) return;  // already registered: the first callback stays
    }
    auto entry = std::make_shared<Entry>();
    entry->record.callback = std::move(callback);
    entry->record.tag = tag;
    // A multimap inserts an equal key after the ones it holds, so one
    // listener's records keep the order they were added in.
    records.emplace_hint(range.second, listener, std::move(entry));
}

void WEventDispatcher::removeEventListener(const std::string& type, const void* listener, const std::string& tag,
                                           int priority) {
    const auto typeIt = listeners_.find(type);
    if (typeIt == listeners_.end()) return;
    const auto priorityIt = typeIt->second.find(priority);
    if (priorityIt == typeIt->second.end()) return;
    ListenerRecords& records = priorityIt->second;
    auto range = records.equal_range(listener);
    for (auto it = range.first; it != range.second;) {
        if (it->second->record.tag == tag) {
            it = records.erase(it);
        } else {
            ++it;
        }
    }
}

void WEventDispatcher::removeAllForListener(const void* listener) {
    for (auto typeIt = listeners_.begin(); typeIt != listeners_.end();) {
        PriorityTable& priorities = typeIt->second;
        for (auto priorityIt = priorities.begin(); priorityIt != priorities.end();) {
            ListenerRecords& records = priorityIt->second;
            const auto range = records.equal_range(listener);
            if (range.first == range.second) {
                ++priorityIt;
                continue;
            }
            records.erase(range.first, range.second);
            priorityIt = records.empty() ? priorities.erase(priorityIt) : std::next(priorityIt);
        }
        typeIt = priorities.empty() ? listeners_.erase(typeIt) : std::next(typeIt);
    }
}

void WEventDispatcher::removeAllListeners() { listeners_.clear(); }

bool WEventDispatcher::hasEventListener(const std::string& type) const { return listeners_.count(type) != 0; }

void WEventDispatcher::dispatchEvent(WEvent* event) {
    if (event == nullptr) return;
    if (Thread::isInMainThread()) {
        deliver(event);
        return;
    }
    if (!Thread::mainThreadRecorded()) {
        engine::log("error:WEventDispatcher::dispatchEvent, no game thread recorded, type=%s", event->type.c_str());
        return;
    }
    if (event->handedOver_) {
        // Its signal is already set: waiting would return at once and leave
        // the queue pointing at an object the caller may free.
        engine::log("error:WEventDispatcher::dispatchEvent, event handed over twice, type=%s", event->type.c_str());
        return;
    }
    event->handedOver_ = true;
    WEventDispatchQueue::getInstance().add(this, event);
    event->signal.wait(0);
}

void WEventDispatcher::dispatchEvent(const std::string& type) {
    if (Thread::isInMainThread() && listeners_.find(type) == listeners_.end()) return;
    WEvent event(type);
    dispatchEvent(&event);
}

void WEventDispatcher::dispatchEvent(const char* type) {
    if (type == nullptr) return;
    if (Thread::isInMainThread() && listeners_.find(std::string_view(type)) == listeners_.end()) return;
    WEvent event(type);
    dispatchEvent(&event);
}

void WEventDispatcher::deliver(WEvent* event) {
    const auto typeIt = listeners_.find(event->type);
    if (typeIt == listeners_.end()) return;
    // The walk goes over a snapshot: callbacks may add and remove listeners
    // (or destroy this dispatcher) without disturbing it. A record removed
    // meanwhile is still called by this walk (its listener must stay alive
    // until the dispatch ends) and by no later one; the snapshot keeps each
    // running callback alive until the walk is over.
    std::vector<EntryPtr> snapshot;
    for (const auto& priority : typeIt->second) {
        for (const auto& record : priority.second) snapshot.push_back(record.second);
    }
    event->target = this;
    for (const EntryPtr& entry : snapshot) {
        if (entry->dispatcherGone) break;
        entry->record.callback(event);
    }
}

}  // namespace kzq
