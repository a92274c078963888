/*
 * Reads and writes the gateway's reply, with quit carried as a number.
 */
#include "logic/S2CGetServerList.h"

#include "kzq/core/JsonStream.h"
#include "logic/MessageTypes.h"

S2CGetServerList::S2CGetServerList() : kzq::Protocol(kS2CGetServerList) {}

kzq::Protocol* S2CGetServerList::create() { return new S2CGetServerList(); }

void S2CGetServerList::encode(kzq::JsonStream& stream) const {
    kzq::Protocol::encode(stream);
    stream.push("retcode", retcode).push("quit", static_cast<unsigned char>(quit)).push("logicServer", logicServer);
}

void S2CGetServerList::decode(const kzq::JsonStream& stream) {
    kzq::Protocol::decode(stream);
    // Only the low 8 bits count: 1 or 255 ends the game, but 256 would arrive as 0 and let it go
    // on.
    unsigned char quitFlag = 0;
    stream.pop("retcode", retcode).pop("quit", quitFlag).pop("logicServer", logicServer);
    quit = quitFlag;
}
