// A counting semaphore private to the process. Complete, but nothing in the
// game uses it.
#pragma once

#include <semaphore.h>

namespace kzq {

class Semaphore {
public:
    explicit Semaphore(unsigned int initial);
    ~Semaphore();
    Semaphore(const Semaphore&) = delete;
    Semaphore& operator=(const Semaphore&) = delete;

    // Decrements, blocking while the count is 0.
    void wait();
    // Increments.
    void post();

private:
    sem_t sem_;
};

}  // namespace kzq
