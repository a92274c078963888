// A registration unit inside a static library that the stream tests pull in
// with KZQ_LINK_REGISTRATION_UNIT.
#include "kzq/net/Processor.h"
#include "kzq/net/ProcessorRegister.h"
#include "kzq/net/Protocol.h"
#include "kzq/net/ProtocolRegister.h"
#include "kzq/net/RegistrationUnit.h"

namespace {

class LinkedMessage : public kzq::Protocol {
public:
    LinkedMessage() : kzq::Protocol(9101) {}
    static kzq::Protocol* create() { return new LinkedMessage(); }
};

class LinkedProcessor : public kzq::Processor {
public:
    void process(const void*) const override {}
};

KZQ_REGISTER_PROTOCOL(LinkedMessage, 9101);
KZQ_REGISTER_PROCESSOR(LinkedProcessor, 9101);

}  // namespace

KZQ_REGISTRATION_UNIT(StreamTestLinked);
