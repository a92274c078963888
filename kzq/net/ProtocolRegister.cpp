#include "kzq/net/ProtocolRegister.h"

namespace kzq {

ProtocolRegister::ProtocolRegister(int typeId, Factory factory) { map()[typeId] = factory; }

const ProtocolRegister::Map& ProtocolRegister::getMap() { return map(); }

ProtocolRegister::Map& ProtocolRegister::map() {
    static Map registry;
    return registry;
}

}  // namespace kzq
