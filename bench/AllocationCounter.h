// Counts the heap allocations of the benchmark binary: every form of global
// operator new is replaced, so a benchmark can report allocations per iteration.
#pragma once

#include <cstdint>

namespace benchsupport {

// Allocations made by the calling thread since it started.
uint64_t allocationsOnThisThread();

}  // namespace benchsupport
