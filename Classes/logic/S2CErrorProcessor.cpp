/*
 * Forwards the decoded error to the LogicMan singleton and keeps no state.
 */
#include "logic/S2CErrorProcessor.h"

#include "logic/LogicMan.h"
#include "logic/S2CError.h"

void S2CErrorProcessor::process(const void* protocol) const {
    LogicMan::getInstance()->msgError(static_cast<const S2CError*>(static_cast<const kzq::Protocol*>(protocol)));
}
