// The base of records that can write themselves in all three layouts (JSON,
// raw binary, keyed). Every operation does nothing unless a subclass overrides
// it, so a subclass overrides only the layouts it uses.
#pragma once

#include "kzq/core/BinaryStreamObj.h"
#include "kzq/core/JsonStreamObj.h"
#include "kzq/core/KeyedStreamObj.h"

namespace kzq {

// A subclass that overrides only some of the six operations should bring the
// rest into scope (`using StreamObj::encode; using StreamObj::decode;`), or
// calls through the subclass type would not see them.
class StreamObj : public JsonStreamObj, public BinaryStreamObj, public KeyedStreamObj {
public:
    ~StreamObj() override = default;
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
    void encode(BinaryStream& stream) const override;
    void decode(const BinaryStream& stream) override;
    void encode(KeyedStream& stream) const override;
    void decode(const KeyedStream& stream) override;
};

}  // namespace kzq
