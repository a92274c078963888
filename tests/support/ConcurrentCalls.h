// Makes several threads call the same functions at once, for tests of caches that
// must be filled exactly once under concurrent first calls.
#pragma once

#include <cstddef>
#include <functional>
#include <thread>
#include <vector>

#include "kzq/core/CountDownLatch.h"

namespace testsupport {

// Starts threadCount threads together; each calls every function once, beginning
// at another one, so every function sees first calls from several threads.
// Returns, per thread, the results in the order of calls.
template <class Result>
std::vector<std::vector<Result>> callFromThreadsAtOnce(int threadCount,
                                                       const std::vector<std::function<Result()>>& calls) {
    std::vector<std::vector<Result>> seen(static_cast<size_t>(threadCount), std::vector<Result>(calls.size()));
    kzq::CountDownLatch start;
    start.init(1);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < seen.size(); ++t) {
        threads.emplace_back([&, t] {
            start.wait();
            for (size_t k = 0; k < calls.size(); ++k) {
                const size_t c = (t + k) % calls.size();
                seen[t][c] = calls[c]();
            }
        });
    }
    start.countDown();
    for (std::thread& thread : threads) thread.join();
    return seen;
}

}  // namespace testsupport
