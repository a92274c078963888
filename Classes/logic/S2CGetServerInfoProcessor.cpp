/*
 * Forwards the server info reply to the LogicMan singleton, which does the actual work.
 */
#include "logic/S2CGetServerInfoProcessor.h"

#include "logic/LogicMan.h"
#include "logic/S2CGetServerInfo.h"

void S2CGetServerInfoProcessor::process(const void* protocol) const {
    LogicMan::getInstance()->onGetServerInfo(
        static_cast<const S2CGetServerInfo*>(static_cast<const kzq::Protocol*>(protocol)));
}
