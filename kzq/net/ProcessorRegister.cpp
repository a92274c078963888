#include "kzq/net/ProcessorRegister.h"

namespace kzq {

ProcessorRegister::ProcessorRegister(int typeId, const Processor* processor) { map()[typeId] = processor; }

const ProcessorRegister::Map& ProcessorRegister::getMap() { return map(); }

ProcessorRegister::Map& ProcessorRegister::map() {
    static Map registry;
    return registry;
}

}  // namespace kzq
