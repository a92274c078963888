/*
 * Passes a decoded ad location message on to the ad registry.
 */
#include "logic/S2CAdLocationConfigProcessor.h"

#include "kzq/platform/AdMan.h"
#include "logic/S2CAdLocationConfig.h"

void S2CAdLocationConfigProcessor::process(const void* protocol) const {
    // Nothing checks the type here, so the pointer must really be this message.
    const auto* message = static_cast<const S2CAdLocationConfig*>(static_cast<const kzq::Protocol*>(protocol));
    kzq::AdMan::addAdLocationConfig(&message->config);
}
