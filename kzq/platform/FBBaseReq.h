// The base of the library's seven Facebook requests.
#pragma once

#include "kzq/android/AndroidFBReq.h"

namespace kzq {

class FBBaseReq : public AndroidFBReq {};

}  // namespace kzq
