// The registry of message factories by type id, filled during static
// initialisation by one ProtocolRegister object per message class.
#pragma once

#include <map>

namespace kzq {

class Protocol;

class ProtocolRegister {
public:
    using Factory = Protocol* (*)();
    using Map = std::map<int, Factory>;

    // Enters factory under typeId; a second registration of an id replaces the
    // first.
    ProtocolRegister(int typeId, Factory factory);

    // The registry, built on first use, so registrations made from any
    // translation unit during static initialisation work in any order. Filled
    // before threads start and only read afterwards; it takes no lock.
    static const Map& getMap();

private:
    static Map& map();
};

}  // namespace kzq

// Registers Class::create under typeId as the static object
// g_ProtocolRegister_<Class>. Write it at namespace scope of the class's own
// namespace, in a translation unit the program links: static libraries drop
// object files nothing references (see kzq/net/RegistrationUnit.h).
#define KZQ_REGISTER_PROTOCOL(Class, typeId) \
    static const ::kzq::ProtocolRegister g_ProtocolRegister_##Class((typeId), &Class::create)
