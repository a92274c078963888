// The registry of message processors by type id, filled during static
// initialisation by one ProcessorRegister object per processor.
#pragma once

#include <cstddef>
#include <map>

namespace kzq {

class Processor;

class ProcessorRegister {
public:
    using Map = std::map<int, const Processor*>;

    // Enters processor (not owned) under typeId; a second registration of an id
    // replaces the first.
    ProcessorRegister(int typeId, const Processor* processor);
    // Enters the same processor under every id of types (one processor serving
    // several message types).
    template <size_t N>
    ProcessorRegister(const int (&types)[N], const Processor* processor) {
        for (int typeId : types) map()[typeId] = processor;
    }

    // The registry, built on first use; filled before threads start and only
    // read afterwards, so it takes no lock.
    static const Map& getMap();

private:
    static Map& map();
};

}  // namespace kzq

// Makes the one static instance of the processor Class (default-constructed)
// and registers it under each of the type ids given, as the static object
// g_ProcessorRegister_<Class>. Same placement rules as KZQ_REGISTER_PROTOCOL.
#define KZQ_REGISTER_PROCESSOR(Class, ...)                                                      \
    static const Class g_ProcessorInstance_##Class{};                                           \
    static const int g_ProcessorTypes_##Class[] = {__VA_ARGS__};                                \
    static const ::kzq::ProcessorRegister g_ProcessorRegister_##Class(g_ProcessorTypes_##Class, \
                                                                      &g_ProcessorInstance_##Class)
