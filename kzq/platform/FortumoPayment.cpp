/*
 * Moves the six payment fields to and from a JSON stream under matching keys, and derives the
 * order id from the message id.
 */
#include "kzq/platform/FortumoPayment.h"

#include "kzq/core/JsonStream.h"
#include "kzq/core/StringFormat.h"

namespace kzq {

// The cast matches %lld on platforms where int64_t is a plain long; message id 1234 gives "1234".
std::string FortumoPayment::orderId() const { return stringFormat("%lld", static_cast<long long>(messageId)); }

void FortumoPayment::pushPayment(JsonStream& stream) const {
    stream.push("paymentCode", paymentCode)
        .push("messageId", messageId)
        .push("price", price)
        .push("currency", currency)
        .push("creditAmount", creditAmount)
        .push("creditName", creditName);
}

void FortumoPayment::popPayment(const JsonStream& stream) {
    stream.pop("paymentCode", paymentCode)
        .pop("messageId", messageId)
        .pop("price", price)
        .pop("currency", currency)
        .pop("creditAmount", creditAmount)
        .pop("creditName", creditName);
}

}  // namespace kzq
