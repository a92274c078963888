// The pool of references handed over by Ref::autorelease(); the director drains
// it once per frame, after the scheduler and the actions have run.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
public:
    // The one pool of the game thread.
    static AutoreleasePool& getInstance();

    // Takes over one reference of the object, dropped at the next clear().
    void addObject(Ref* object);
    // Drops every reference the pool holds, in the order they were handed over.
    // Objects autoreleased while it runs are kept for the next clear().
    void clear();
    // Whether the pool holds a reference of the object.
    bool contains(const Ref* object) const;
    // Number of references held.
    size_t size() const { return objects_.size(); }

private:
    friend class Ref;
    AutoreleasePool() = default;
    // Removes every reference of the object without releasing it (an object being
    // deleted by an over-release).
    void forget(Ref* object);

    std::vector<Ref*> objects_;
    std::vector<Ref*> draining_;  // the references clear() is dropping now
    bool clearing_ = false;
};

}  // namespace engine
