// Listeners by event type name and priority, and the delivery of events to them.
// The base (or a member) of every object that posts events; posts from other
// threads are handed to the game thread through kzq::WEventDispatchQueue.
//
// Threads: the listener table has no lock. Every operation but dispatchEvent is
// for the game thread only; dispatchEvent may be called from any thread.
// Order: higher priorities first; within a priority, listeners in ascending
// address order (which differs between runs), and one listener's records in the
// order they were added.
// Lifetime: a dispatcher must outlive every event another thread has handed
// over for it (in practice, the posting call). Listeners remove themselves when
// they go away. A dispatch walks a snapshot of the table: a listener added
// during it is first called by the next dispatch, and one removed during it
// is still called by it, so an object that removes its listeners while a
// dispatch reaching them runs must stay alive until that dispatch ends
// (engine nodes do: they are freed when the frame's autorelease pool drains).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kzq/core/WEvent.h"

namespace kzq {

// A listener's callback: takes the event, returns nothing. Normally a member
// function bound to the listener (see addEventListener's member form).
using WEventCallback = std::function<void(WEvent*)>;

class WEventDispatcher {
public:
    // One registration's payload.
    struct WEventCallBackRecord {
        WEventCallback callback;
        std::string tag;
    };

    WEventDispatcher();
    // Frees the table without notifying anyone.
    virtual ~WEventDispatcher();
    WEventDispatcher(const WEventDispatcher&) = delete;
    WEventDispatcher& operator=(const WEventDispatcher&) = delete;

    // Registers callback for type under listener's address (the registering
    // object passes itself). A second registration of the same listener, type,
    // priority and tag is dropped: the first callback stays.
    void addEventListener(const std::string& type, const void* listener, WEventCallback callback,
                          const std::string& tag = std::string(), int priority = 0);
    // The usual form: registers listener->method(event).
    template <typename T>
    void addEventListener(const std::string& type, T* listener, void (T::*method)(WEvent*),
                          const std::string& tag = std::string(), int priority = 0) {
        addEventListener(type, static_cast<const void*>(listener), bindCallback(listener, method), tag, priority);
    }
    // Removes listener's records with an equal tag under type and priority;
    // the type and priority entries stay, even when left empty.
    void removeEventListener(const std::string& type, const void* listener, const std::string& tag = std::string(),
                             int priority = 0);
    // Removes every record of listener; entries left empty are removed too.
    void removeAllForListener(const void* listener);
    // Empties the table.
    void removeAllListeners();
    // Whether the table holds an entry for type (possibly left empty by
    // removeEventListener).
    bool hasEventListener(const std::string& type) const;

    // On the game thread: calls the type's listeners at once, in order, over a
    // snapshot taken at the start (a listener added meanwhile is first called
    // by the next dispatch); sets event->target when the type has an entry.
    // On another thread: hands the event to the game thread and blocks until
    // the next frame's drain has run its listeners (never returns if nothing
    // drains). With no game thread recorded the event is dropped with an
    // "error:" log line, since waiting could never end.
    void dispatchEvent(WEvent* event);
    // Dispatches a plain WEvent of that type built on the caller's stack. On
    // the game thread a type without an entry builds nothing: no one hears it.
    void dispatchEvent(const std::string& type);
    void dispatchEvent(const char* type);

    // Binds a member function to its object as a callback.
    template <typename T>
    static WEventCallback bindCallback(T* listener, void (T::*method)(WEvent*)) {
        return [listener, method](WEvent* event) { (listener->*method)(event); };
    }

private:
    friend class WEventDispatchQueue;

    // A registered record; shared with the snapshots of running dispatches,
    // which stop once its dispatcher is destroyed.
    struct Entry {
        WEventCallBackRecord record;
        bool dispatcherGone = false;
    };
    using EntryPtr = std::shared_ptr<Entry>;
    // Level 3: listener address to its records, in address order; one
    // address's records keep the order they were added in.
    using ListenerRecords = std::multimap<const void*, EntryPtr>;
    // Level 2: priority to records, highest priority first.
    using PriorityTable = std::map<int, ListenerRecords, std::greater<int>>;

    // Calls the listeners of event->type on the calling thread.
    void deliver(WEvent* event);

    // Level 1: event type name to its priorities.
    // Transparent, so a name is looked up without building a string.
    std::map<std::string, PriorityTable, std::less<>> listeners_;
};

}  // namespace kzq
