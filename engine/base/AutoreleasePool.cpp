/*
 * Collects references and releases them later in one pass. clear() works through draining_ while
 * new arrivals go to objects_, and Ref::release() calls forget() for an object it deletes while
 * the pool still counts it.
 */
#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace engine {

AutoreleasePool& AutoreleasePool::getInstance() {
    // Never destroyed: objects still pooled at exit stay reachable, not leaked.
    static AutoreleasePool* pool = new AutoreleasePool();
    return *pool;
}

void AutoreleasePool::addObject(Ref* object) {
    if (!object) return;
    ++object->pendingAutoreleases_;
    objects_.push_back(object);
}

void AutoreleasePool::clear() {
    if (clearing_) return;
    clearing_ = true;
    draining_.swap(objects_);
    for (size_t i = 0; i < draining_.size(); ++i) {
        Ref* object = draining_[i];
        if (!object) continue;  // forgotten while draining
        // Lowered before release(), which would otherwise take the drop of a last reference for an
        // over-release.
        --object->pendingAutoreleases_;
        object->release();
    }
    draining_.clear();
    clearing_ = false;
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

void AutoreleasePool::forget(Ref* object) {
    object->pendingAutoreleases_ = 0;
    // Nulled, not erased, because clear() may be stepping through this vector by index.
    std::replace(draining_.begin(), draining_.end(), object, static_cast<Ref*>(nullptr));
    objects_.erase(std::remove(objects_.begin(), objects_.end(), object), objects_.end());
}

}  // namespace engine
