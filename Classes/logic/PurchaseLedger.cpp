/*
 * Follows each order through two sets keyed by platform, order id and product id together.
 * noteSent puts an order in open_ and credit moves it to credited_, from where only clear or
 * decode removes it. The sets share no order, and decode restores that rule for whatever it reads.
 */
#include "logic/PurchaseLedger.h"

#include <map>

#include "kzq/core/KeyedStream.h"

namespace {

// One order as the save record holds it.
class OrderRecord : public kzq::KeyedStreamObj {
public:
    int platform = 0;
    std::string orderId;
    std::string productId;

    void encode(kzq::KeyedStream& stream) const override {
        stream.push("platform", platform).push("orderId", orderId).push("productId", productId);
    }
    void decode(const kzq::KeyedStream& stream) override {
        stream.pop("platform", platform).pop("orderId", orderId).pop("productId", productId);
    }
};

// Numbers the orders 0, 1, 2 and so on in set order. The numbers are only map keys; readOrders
// ignores them.
template <class Orders>
std::map<int, OrderRecord> recordsOf(const Orders& orders) {
    std::map<int, OrderRecord> records;
    int index = 0;
    for (const auto& [platform, orderId, productId] : orders) {
        OrderRecord& record = records[index++];
        record.platform = platform;
        record.orderId = orderId;
        record.productId = productId;
    }
    return records;
}

template <class Orders>
void readOrders(const kzq::KeyedStream& stream, const char* key, Orders& orders) {
    std::map<int, OrderRecord> records;
    stream.pop(key, records);
    for (const auto& entry : records) {
        // Skips records that name no order, matching noteSent. Repeated records collapse into one,
        // since the target is a set.
        if (!entry.second.orderId.empty()) {
            orders.emplace(entry.second.platform, entry.second.orderId, entry.second.productId);
        }
    }
}

}  // namespace

PurchaseLedger* PurchaseLedger::getInstance() {
    static PurchaseLedger instance;
    return &instance;
}

void PurchaseLedger::noteSent(int platform, const std::string& orderId, const std::string& productId) {
    if (orderId.empty()) return;
    Order order(platform, orderId, productId);
    // Sending an open order again changes nothing, and a credited one is not reopened. The same
    // order id with another product id is a different order.
    if (credited_.count(order) == 0) open_.insert(std::move(order));
}

PurchaseLedger::State PurchaseLedger::stateOf(int platform, const std::string& orderId,
                                              const std::string& productId) const {
    const Order order(platform, orderId, productId);
    if (credited_.count(order) != 0) return State::kCredited;
    if (open_.count(order) != 0) return State::kOpen;
    return State::kUnknown;
}

bool PurchaseLedger::credit(int platform, const std::string& orderId, const std::string& productId) {
    const Order order(platform, orderId, productId);
    // Only open_ is searched, so of two calls in a row for one open order the first returns true
    // and the second false.
    const auto found = open_.find(order);
    if (found == open_.end()) return false;
    open_.erase(found);
    credited_.insert(order);
    return true;
}

bool PurchaseLedger::isOpen(int platform, const std::string& orderId, const std::string& productId) const {
    return stateOf(platform, orderId, productId) == State::kOpen;
}

void PurchaseLedger::clear() {
    open_.clear();
    credited_.clear();
}

void PurchaseLedger::encode(kzq::KeyedStream& stream) const {
    stream.push("open", recordsOf(open_)).push("credited", recordsOf(credited_));
}

void PurchaseLedger::decode(const kzq::KeyedStream& stream) {
    // Reading into local sets makes this a replacement, not a merge: orders held before but absent
    // from the stream are gone afterwards.
    std::set<Order> open;
    std::set<Order> credited;
    readOrders(stream, "open", open);
    readOrders(stream, "credited", credited);
    // An order found in both lists counts as credited. Left in open, it could be credited a second
    // time, because credit does not look at credited_.
    for (const Order& order : credited) open.erase(order);
    open_ = std::move(open);
    credited_ = std::move(credited);
}
