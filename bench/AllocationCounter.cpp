// The replaced global allocation functions: each counts on its thread, then
// allocates with malloc (aligned_alloc for the aligned forms).
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

// Constant-initialised, so counting works from a thread's first allocation on.
thread_local uint64_t tAllocations = 0;

// Counts the request before it is served, so a failed one counts too. A size of 0 asks for one
// byte, because malloc(0) may return null, which orThrow() would report as a failure.
void* counted(std::size_t size) {
    ++tAllocations;
    return std::malloc(size == 0 ? 1 : size);
}

// A size of 20 with an alignment of 16 is rounded up to 32; a size of 0 stays 0 after rounding and
// takes one whole alignment instead.
void* countedAligned(std::size_t size, std::align_val_t align) {
    ++tAllocations;
    const std::size_t alignment = static_cast<std::size_t>(align);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
    return std::aligned_alloc(alignment, rounded == 0 ? alignment : rounded);
}

// Gives the throwing forms of new their contract; the nothrow forms skip it and hand the null
// pointer back.
void* orThrow(void* p) {
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

}  // namespace

namespace benchsupport {

// The count only grows, as frees do not lower it. To measure a stretch of code, subtract a reading
// before it from one after it, both on the same thread.
uint64_t allocationsOnThisThread() { return tAllocations; }

}  // namespace benchsupport

void* operator new(std::size_t size) { return orThrow(counted(size)); }
void* operator new[](std::size_t size) { return orThrow(counted(size)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void* operator new(std::size_t size, std::align_val_t align) { return orThrow(countedAligned(size, align)); }
void* operator new[](std::size_t size, std::align_val_t align) { return orThrow(countedAligned(size, align)); }
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return countedAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return countedAligned(size, align);
}

// Every form of delete ends in free(), which accepts memory from both malloc and aligned_alloc, so
// the size and alignment arguments can be ignored. These must stay paired with the forms of new
// above.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
