#include "kzq/net/Processor.h"

#include "kzq/net/ProcessorRegister.h"

namespace kzq {

const Processor* Processor::getProcessor(int typeId) {
    const auto& processors = ProcessorRegister::getMap();
    const auto it = processors.find(typeId);
    return it == processors.end() ? nullptr : it->second;
}

}  // namespace kzq
