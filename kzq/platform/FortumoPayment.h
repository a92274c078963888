// Fortumo's details of one payment, as its result names them and as the verify
// request and the server's verdict carry them (the same six keys in both).
#pragma once

#include <cstdint>
#include <string>

namespace kzq {

class JsonStream;

class FortumoPayment {
public:
    std::string paymentCode;
    // All 64 bits of Fortumo's message id.
    int64_t messageId = 0;
    std::string price;
    std::string currency;
    // The coins the payment buys, in whole coins, as text.
    std::string creditAmount;
    std::string creditName;

    // The message id in decimal: the payment's order id.
    std::string orderId() const;
    // Keys "paymentCode", "messageId", "price", "currency", "creditAmount", "creditName".
    void pushPayment(JsonStream& stream) const;
    void popPayment(const JsonStream& stream);
};

}  // namespace kzq
