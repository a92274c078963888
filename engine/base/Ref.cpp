/*
 * Counts references and deletes an object when its last one goes, leaving deferred drops to the
 * autorelease pool. A process-wide counter follows construction and destruction.
 */
#include "engine/base/Ref.h"

#include <atomic>

#include "engine/Log.h"
#include "engine/base/AutoreleasePool.h"

namespace engine {
namespace {

std::atomic<size_t>& liveRefs() {
    static std::atomic<size_t> count{0};
    return count;
}

}  // namespace

Ref::Ref() { ++liveRefs(); }

Ref::~Ref() { --liveRefs(); }

void Ref::retain() { ++referenceCount_; }

void Ref::release() {
    // The count first reaches 0 when deletion begins, so a release() made during destruction ends
    // here instead of deleting twice.
    if (referenceCount_ == 0) {
        log("error:Ref::release, released more often than retained, object=%p", static_cast<void*>(this));
        return;
    }
    --referenceCount_;
    if (referenceCount_ > 0) return;
    if (pendingAutoreleases_ > 0) {
        // The pool would release it again after the delete: take it out first.
        log("error:Ref::release, last reference dropped while the autorelease pool holds %u, object=%p",
            pendingAutoreleases_, static_cast<void*>(this));
        AutoreleasePool::getInstance().forget(this);
    }
    delete this;
}

Ref* Ref::autorelease() {
    // The count stays unchanged: the caller's reference becomes the pool's.
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

size_t Ref::liveCount() { return liveRefs().load(); }

}  // namespace engine
