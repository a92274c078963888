// Objects by name, holding one reference per entry: the store of the texture,
// sprite-frame and animation caches. An object may be held under several names.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>

namespace engine {

template <class T>
class RetainedMap {
public:
    using Entries = std::map<std::string, T*>;

    RetainedMap() = default;
    RetainedMap(const RetainedMap&) = delete;
    RetainedMap& operator=(const RetainedMap&) = delete;
    ~RetainedMap() { clear(); }

    // Keeps the object under the name (a reference), releasing what the name held.
    void put(const std::string& name, T* object) {
        object->retain();
        auto found = entries_.find(name);
        if (found == entries_.end()) {
            entries_.emplace(name, object);
            return;
        }
        T* old = found->second;
        found->second = object;
        old->release();
    }
    // The object of a name, or null.
    T* get(const std::string& name) const {
        const auto found = entries_.find(name);
        return found == entries_.end() ? nullptr : found->second;
    }
    // Drops one name; false when it held nothing.
    bool erase(const std::string& name) {
        const auto found = entries_.find(name);
        if (found == entries_.end()) return false;
        T* object = found->second;
        entries_.erase(found);
        object->release();
        return true;
    }
    // Drops every name of the object.
    void eraseObject(const T* object) {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->second == object) {
                T* held = it->second;
                it = entries_.erase(it);
                held->release();
            } else {
                ++it;
            }
        }
    }
    // Drops the objects nothing but this map holds; returns how many names went.
    size_t eraseUnused() {
        std::map<const T*, unsigned int> names;
        for (const auto& entry : entries_) ++names[entry.second];
        size_t erased = 0;
        for (auto it = entries_.begin(); it != entries_.end();) {
            T* object = it->second;
            unsigned int& held = names[object];
            if (object->getReferenceCount() == held) {
                it = entries_.erase(it);
                --held;
                object->release();
                ++erased;
            } else {
                ++it;
            }
        }
        return erased;
    }
    void clear() {
        Entries entries = std::move(entries_);
        entries_.clear();
        for (auto& entry : entries) entry.second->release();
    }
    size_t size() const { return entries_.size(); }
    const Entries& entries() const { return entries_; }

private:
    Entries entries_;
};

}  // namespace engine
