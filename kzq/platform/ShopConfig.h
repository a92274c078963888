// The base of every payment provider's shop configuration ("products" and the
// provider's own keys live in the subclasses).
#pragma once

#include "kzq/core/JsonStreamObj.h"

namespace kzq {

class ShopConfig : public JsonStreamObj {
public:
    void encode(JsonStream& stream) const override { (void)stream; }
    void decode(const JsonStream& stream) override { (void)stream; }
};

}  // namespace kzq
