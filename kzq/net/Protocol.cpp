#include "kzq/net/Protocol.h"

#include "kzq/core/BinaryStream.h"
#include "kzq/core/JsonStream.h"
#include "kzq/core/KeyedStream.h"
#include "kzq/net/ProtocolRegister.h"

namespace kzq {

Protocol* Protocol::create(int typeId) {
    const auto& factories = ProtocolRegister::getMap();
    const auto it = factories.find(typeId);
    if (it == factories.end() || it->second == nullptr) return nullptr;
    return it->second();
}

void Protocol::encode(JsonStream& stream) const { stream.push("type", type); }
void Protocol::decode(const JsonStream& stream) { stream.pop("type", type); }
void Protocol::encode(BinaryStream& stream) const { stream << type; }
void Protocol::decode(const BinaryStream& stream) { stream >> type; }
void Protocol::encode(KeyedStream& stream) const { stream.push("type", type); }
void Protocol::decode(const KeyedStream& stream) { stream.pop("type", type); }

}  // namespace kzq
