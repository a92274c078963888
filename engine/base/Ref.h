// The reference-counted base of every node, action, listener and engine object.
// A new object holds one reference; release() of the last one deletes it. Counts
// are not locked: game thread only.
#pragma once

#include <cstddef>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    // Takes one more reference.
    void retain();
    // Drops one reference and deletes the object when none is left. Releasing an
    // object that has no reference left is logged and ignored.
    void release();
    // Hands one reference to the autorelease pool, which drops it at the end of
    // the current frame (Director::mainLoop). Returns this.
    Ref* autorelease();
    // References held now, including the ones the autorelease pool holds.
    unsigned int getReferenceCount() const { return referenceCount_; }

    // Ref objects alive in the process; tests compare it before and after a scene
    // to find objects that were never freed.
    static size_t liveCount();

protected:
    Ref();
    virtual ~Ref();

private:
    friend class AutoreleasePool;

    unsigned int referenceCount_ = 1;
    unsigned int pendingAutoreleases_ = 0;  // references the pool holds
};

}  // namespace engine
