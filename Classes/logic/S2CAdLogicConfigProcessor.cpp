/*
 * Splits one ad rules message between the library's scheduler and the game's logic.
 */
#include "logic/S2CAdLogicConfigProcessor.h"

#include "kzq/platform/AdLogicMan.h"
#include "logic/LogicMan.h"
#include "logic/S2CAdLogicConfig.h"

void S2CAdLogicConfigProcessor::process(const void* protocol) const {
    // The cast is unchecked, so this handler must be given only S2CAdLogicConfig messages.
    const auto* message = static_cast<const S2CAdLogicConfig*>(static_cast<const kzq::Protocol*>(protocol));
    kzq::AdLogicMan::getInstance()->setConfig(message->config);
    LogicMan::getInstance()->setEnableAdLevel(message->enableAdAtLevel);
}
