// Several replies in one: each element of "protocols" is one complete reply in
// the JSON text of the default protocol coder. The list owns what it decoded.
#pragma once

#include <memory>
#include <vector>

#include "kzq/net/Protocol.h"

class S2CProtoList : public kzq::Protocol {
public:
    S2CProtoList();
    static kzq::Protocol* create();

    using kzq::Protocol::decode;
    using kzq::Protocol::encode;
    // "type", then "protocols": each record as the default coder's text.
    void encode(kzq::JsonStream& stream) const override;
    // Appends every element that decodes, in order; an element that is not
    // valid text or names an unregistered type is skipped silently, and a
    // "protocols" that is not an array gives no records.
    void decode(const kzq::JsonStream& stream) override;

    std::vector<std::unique_ptr<kzq::Protocol>> protocols;
};
