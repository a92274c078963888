// The runner's coin purchases: buys a package through the shop as a player's
// tap would, and follows every purchase (those left from an earlier run too)
// through the store's payment, the server's verdict, the credit and the
// consumption, printing a line at each step.
#pragma once

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>

namespace engine {
class ApplicationHost;
}

class PurchaseRunner {
public:
    PurchaseRunner(engine::ApplicationHost& host, std::FILE* out);
    ~PurchaseRunner();
    PurchaseRunner(const PurchaseRunner&) = delete;
    PurchaseRunner& operator=(const PurchaseRunner&) = delete;

    // Buys productId through the one active shop; false, with a line, when
    // there is none or it does not sell that package.
    bool buy(const std::string& productId);
    // Whether a purchase is under way or kept for a verdict.
    bool hasWork() const;
    // Frames paced to the wall clock until no purchase is under way (after at
    // least one second, so that the store's answers to the start-up come in),
    // or maxSeconds of real time have passed; then says what is left.
    void settle(double maxSeconds);

private:
    // Prints what changed since the last frame.
    void report();

    engine::ApplicationHost& host_;
    std::FILE* out_;
    std::set<std::string> pendingOrders_;
    int64_t coins_ = 0;
    int failures_ = 0;
};
