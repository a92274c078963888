// A registration unit inside a static library that nothing references: the
// linker leaves it out, and its registration with it.
#include "kzq/net/Protocol.h"
#include "kzq/net/ProtocolRegister.h"
#include "kzq/net/RegistrationUnit.h"

namespace {

class UnlinkedMessage : public kzq::Protocol {
public:
    UnlinkedMessage() : kzq::Protocol(9102) {}
    static kzq::Protocol* create() { return new UnlinkedMessage(); }
};

KZQ_REGISTER_PROTOCOL(UnlinkedMessage, 9102);

}  // namespace

KZQ_REGISTRATION_UNIT(StreamTestUnlinked);
