// A reference-counted pointer whose count has its own lock, so copies may be
// made and dropped on several threads at once (each thread its own copy): the
// last one dropped deletes the object. One instance is not itself thread-safe.
#pragma once

#include <cstdint>

#include "kzq/core/Mutex.h"
#include "kzq/core/ScopedMutex.h"

namespace kzq {

template <typename T>
class SharedPtr {
public:
    SharedPtr() = default;
    // Takes ownership of a new object (null gives an empty pointer).
    explicit SharedPtr(T* object) : record_(object ? new Record(object) : nullptr), object_(object) {}
    SharedPtr(const SharedPtr& other) : record_(other.record_), object_(other.object_) { retain(); }
    SharedPtr& operator=(const SharedPtr& other) {
        if (this == &other || record_ == other.record_) return *this;
        Record* old = record_;
        record_ = other.record_;
        object_ = other.object_;
        retain();
        release(old);
        return *this;
    }
    ~SharedPtr() { release(record_); }

    // Drops this reference; the pointer becomes empty.
    void reset() {
        Record* old = record_;
        record_ = nullptr;
        object_ = nullptr;
        release(old);
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    // References to the object (0 for an empty pointer); a snapshot.
    int32_t useCount() const {
        if (record_ == nullptr) return 0;
        ScopedMutex lock(record_->mutex);
        return record_->count;
    }

private:
    struct Record {
        explicit Record(T* object) : object(object) {}
        T* object;
        int32_t count = 1;
        Mutex mutex;
    };

    void retain() {
        if (record_ == nullptr) return;
        ScopedMutex lock(record_->mutex);
        ++record_->count;
    }
    static void release(Record* record) {
        if (record == nullptr) return;
        bool last = false;
        {
            ScopedMutex lock(record->mutex);
            last = --record->count == 0;
        }
        if (!last) return;
        delete record->object;
        delete record;
    }

    Record* record_ = nullptr;
    T* object_ = nullptr;
};

}  // namespace kzq
