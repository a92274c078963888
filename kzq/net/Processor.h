// The handler of one or more received message types: a stateless object with
// static lifetime, found by type id in the registry of ProcessorRegister.
#pragma once

namespace kzq {

class Processor {
public:
    virtual ~Processor() = default;
    // Acts on one received message, given as the address of its Protocol
    // object; each processor knows its message class and casts to it.
    virtual void process(const void* protocol) const = 0;

    // The processor registered for typeId, or null.
    static const Processor* getProcessor(int typeId);
};

}  // namespace kzq
