// A message of the server protocol: a record with an int type id, created from
// its id through the registry of message factories (ProtocolRegister).
#pragma once

#include "kzq/core/StreamObj.h"

namespace kzq {

// Subclasses set type in their constructor and call the base operation first in
// each encode and decode they override. One that overrides only the JSON pair
// should also write `using Protocol::encode; using Protocol::decode;` so the
// other layouts stay visible through the subclass.
class Protocol : public StreamObj {
public:
    explicit Protocol(int typeId = 0) : type(typeId) {}
    ~Protocol() override = default;

    // A new message from the factory registered for typeId (the caller owns
    // it), or null when none is.
    static Protocol* create(int typeId);

    // JSON: the member "type", read with the signed 32-bit conversion.
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
    // Raw binary: type as a 4-byte integer.
    void encode(BinaryStream& stream) const override;
    void decode(const BinaryStream& stream) override;
    // Keyed: type under the key "type".
    void encode(KeyedStream& stream) const override;
    void decode(const KeyedStream& stream) override;

    // The message type id; requests and replies are separate number spaces.
    int type;
};

}  // namespace kzq
