#include "logic/PurchaseLedger.h"

PurchaseLedger* PurchaseLedger::getInstance() {
    static PurchaseLedger instance;
    return &instance;
}

void PurchaseLedger::noteSent(int platform, const std::string& orderId, const std::string& productId) {
    if (orderId.empty()) return;
    Order order(platform, orderId, productId);
    if (credited_.count(order) == 0) open_.insert(std::move(order));
}

bool PurchaseLedger::admit(int platform, const std::string& orderId, const std::string& productId, bool verified) {
    const Order order(platform, orderId, productId);
    const auto found = open_.find(order);
    if (found == open_.end()) return false;
    if (verified) {
        open_.erase(found);
        credited_.insert(order);
    }
    return true;
}

bool PurchaseLedger::isOpen(int platform, const std::string& orderId, const std::string& productId) const {
    return open_.count(Order(platform, orderId, productId)) != 0;
}

void PurchaseLedger::clear() {
    open_.clear();
    credited_.clear();
}
