#include "kzq/net/ProtocolLoader.h"

#include "kzq/net/Protocol.h"
#include "kzq/net/ProtocolLoaderCompleteEvent.h"

namespace kzq {

ProtocolLoader* ProtocolLoader::newInstance() { return new ProtocolLoader(); }

ProtocolLoader::ProtocolLoader() = default;
ProtocolLoader::~ProtocolLoader() = default;

void ProtocolLoader::onResponseSuccess(const HttpReq& /*request*/, Protocol* message) { complete(message); }

void ProtocolLoader::onResponseFailed(const HttpReq& /*request*/) { complete(nullptr); }

void ProtocolLoader::complete(Protocol* message) {
    // Noted first: once the listeners have run, this object may be gone.
    const bool deleteAfter = autoDelete;
    ProtocolLoaderCompleteEvent event(message);
    dispatchEvent(&event);
    delete message;
    if (deleteAfter) delete this;
}

}  // namespace kzq
