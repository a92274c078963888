// The purchases this client has sent to the game server for verification, and
// those already credited: a verdict counts only for an order that was sent,
// and an order is credited once, so a forged, stray or repeated verdict
// credits nothing. Kept with the save record (key "purchaseLedger"), so that
// holds across a restart. Game thread only.
#pragma once

#include <set>
#include <string>
#include <tuple>

#include "kzq/core/KeyedStreamObj.h"

class PurchaseLedger : public kzq::KeyedStreamObj {
public:
    enum class State {
        kUnknown,   // never sent by this client
        kOpen,      // sent, waiting for a positive verdict
        kCredited,  // credited once already
    };

    // The process-wide instance.
    static PurchaseLedger* getInstance();

    // Notes a verify request sent for (purchase platform, order id, product
    // id); an order credited before stays credited. An empty order id names no
    // order and is not noted.
    void noteSent(int platform, const std::string& orderId, const std::string& productId);
    State stateOf(int platform, const std::string& orderId, const std::string& productId) const;
    // Marks an open order credited; false (nothing changed) for any other.
    bool credit(int platform, const std::string& orderId, const std::string& productId);
    // Whether the order was sent and is still waiting for a verified verdict.
    bool isOpen(int platform, const std::string& orderId, const std::string& productId) const;
    // Forgets everything (a new player).
    void clear();

    // Two lists of orders, "open" and "credited", each an int-keyed map of
    // records with "platform", "orderId" and "productId". Decoding replaces
    // what is held by what the stream has.
    void encode(kzq::KeyedStream& stream) const override;
    void decode(const kzq::KeyedStream& stream) override;

private:
    using Order = std::tuple<int, std::string, std::string>;
    PurchaseLedger() = default;

    std::set<Order> open_;
    std::set<Order> credited_;
};
