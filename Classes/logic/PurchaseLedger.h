// The purchases this client has sent to the game server for verification, and
// those already credited: a verdict counts only for an order that was sent and
// not yet credited, so a forged, stray or repeated verdict credits nothing.
// Kept in memory for the run. Game thread only.
#pragma once

#include <set>
#include <string>
#include <tuple>

class PurchaseLedger {
public:
    // The process-wide instance.
    static PurchaseLedger* getInstance();

    // Notes a verify request sent for (purchase platform, order id, product id).
    // An empty order id names no order and is not noted.
    void noteSent(int platform, const std::string& orderId, const std::string& productId);
    // Whether a verdict on that order may reach the shop: only for an order
    // noted and not yet credited. A verified verdict that is admitted marks the
    // order credited; a refusal leaves it open for a later verdict.
    bool admit(int platform, const std::string& orderId, const std::string& productId, bool verified);
    // Whether the order was sent and is still waiting for a verified verdict.
    bool isOpen(int platform, const std::string& orderId, const std::string& productId) const;
    // Forgets everything (a new run).
    void clear();

private:
    using Order = std::tuple<int, std::string, std::string>;
    PurchaseLedger() = default;

    std::set<Order> open_;
    std::set<Order> credited_;
};
