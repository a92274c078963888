/*
 * Forwards the gateway's reply to the LogicMan singleton, which acts on retcode and quit.
 */
#include "logic/S2CGetServerListProcessor.h"

#include "logic/LogicMan.h"
#include "logic/S2CGetServerList.h"

void S2CGetServerListProcessor::process(const void* protocol) const {
    LogicMan::getInstance()->onGetServerList(
        static_cast<const S2CGetServerList*>(static_cast<const kzq::Protocol*>(protocol)));
}
