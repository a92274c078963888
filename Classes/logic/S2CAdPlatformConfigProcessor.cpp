/*
 * Passes a decoded ad network record to AdMan under the adPlatform the record itself names.
 */
#include "logic/S2CAdPlatformConfigProcessor.h"

#include "kzq/platform/AdMan.h"
#include "kzq/platform/AdPlatformConfig.h"
#include "logic/S2CAdPlatformConfig.h"

void S2CAdPlatformConfigProcessor::process(const void* protocol) const {
    // The void pointer must have been made from a kzq::Protocol*, hence the two casts.
    const auto* message = static_cast<const S2CAdPlatformConfig*>(static_cast<const kzq::Protocol*>(protocol));
    kzq::AdMan::setAdPlatformConfig(message->getConfig()->adPlatform, message->getConfig());
}
