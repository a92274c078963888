// The game thread's side of the hand-over in tests: events that worker and
// Java threads post wait in kzq::WEventDispatchQueue until a drain here.
#pragma once

#include <chrono>
#include <functional>

namespace engine::testing {
class EngineTester;
}

namespace testsupport {

// Drains the hand-over queue (no frames, so no timer fires) until done()
// holds or the wall-clock wait (by default long enough for a sanitizer build)
// runs out; whether done() held.
bool drainUntil(const std::function<bool()>& done, std::chrono::milliseconds wait = std::chrono::seconds(20));
// Runs frames covering that much game time, draining the queue before each.
void advanceDraining(engine::testing::EngineTester& tester, double seconds);
// Stops the HTTP workers, draining meanwhile so that a reply still in flight
// is handed over (and processed) instead of holding a worker.
void stopHttpWorkers();

}  // namespace testsupport
