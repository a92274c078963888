/*
 * Unpacks a decoded list by running processors one after another on messages the list still owns.
 */
#include "logic/S2CProtoListProcessor.h"

#include "engine/Log.h"
#include "logic/S2CProtoList.h"

void S2CProtoListProcessor::process(const void* protocol) const {
    const auto* list = static_cast<const S2CProtoList*>(static_cast<const kzq::Protocol*>(protocol));
    for (const auto& message : list->protocols) {
        const kzq::Processor* processor = kzq::Processor::getProcessor(message->type);
        if (processor == nullptr) {
            engine::log("error:Fail to find processor for protocol %d", message->type);
            continue;
        }
        // The pointer must be a kzq::Protocol* when it turns into void*, because processors cast
        // back from that type.
        processor->process(static_cast<const kzq::Protocol*>(message.get()));
    }
}
