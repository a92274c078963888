// Reads arbitrary bytes as a game-server reply every way the library can: with
// the JSON, binary and keyed protocol coders (the game's reply records are
// registered), and through the HTTP protocol manager's reply path, both as the
// bytes received (deciphered with the receive key, then inflated) and sealed
// the way the server seals a reply. A reply that decodes is encoded again. Any
// crash, leak or sanitizer report is a bug; a refused reply is not.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "kzq/BuildSettings.h"
#include "kzq/core/RC4.h"
#include "kzq/core/ZLibUtil.h"
#include "kzq/net/BinaryProtocolCoder.h"
#include "kzq/net/HttpProtocolMan.h"
#include "kzq/net/JsonProtocolCoder.h"
#include "kzq/net/KeyedProtocolCoder.h"
#include "kzq/net/Protocol.h"
#include "kzq/net/RegistrationUnit.h"

// The game's message records, registered by type id.
KZQ_LINK_REGISTRATION_UNIT(SessionMessages);

namespace {

// The game's protocol manager setup, keeping what it decodes only long enough
// to encode it again.
class ReplyReader : public kzq::HttpProtocolMan {
public:
    ReplyReader() {
        coder = kzq::JsonProtocolCoder::getDefaultInstance();
        recvKey = kzq::settings::kProtocolRecvKey;
        compress = true;
    }
    using kzq::HttpProtocolMan::onResponseSuccess;
    void onResponseSuccess(const kzq::HttpReq& /*request*/, kzq::Protocol* message) override {
        std::string again;
        coder->encode(message, again);
        delete message;
    }
};

void decodeAndEncode(const kzq::ProtocolCoder& coder, const std::string& bytes) {
    kzq::Protocol* message = coder.decode(bytes);
    if (message == nullptr) return;
    std::string again;
    coder.encode(message, again);
    delete message;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});  // refused replies are logged
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    decodeAndEncode(*kzq::JsonProtocolCoder::getDefaultInstance(), bytes);
    decodeAndEncode(kzq::BinaryProtocolCoder(), bytes);
    decodeAndEncode(kzq::KeyedProtocolCoder(), bytes);

    ReplyReader reader;
    const kzq::HttpReq request;
    reader.onResponseSuccess(request, bytes);
    std::string sealed;
    if (kzq::ZLibUtil::deflate(bytes, sealed)) {
        kzq::RC4(reader.recvKey).crypt(sealed, sealed);
        reader.onResponseSuccess(request, sealed);
    }
    return 0;
}
