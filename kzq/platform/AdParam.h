// The base of an ad network's own parameters for one ad location (its ad unit
// or placement). Read only from JSON text; the other layouts write nothing.
#pragma once

#include "kzq/core/StreamObj.h"

namespace kzq {

class AdParam : public StreamObj {
public:
    using StreamObj::decode;
    using StreamObj::encode;
};

}  // namespace kzq
