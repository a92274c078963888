// A Facebook request on Android: the Java side answers with JSON text, read
// here with JsonCpp. The answers come from outside: the readers below never
// throw on a value of an unexpected type.
#pragma once

#include <json/value.h>

#include <string>

#include "kzq/platform/FBReq.h"

namespace kzq {

class AndroidFBReq : public FBReq {
public:
    // Parses text (comments allowed) into out; false when it is not JSON.
    static bool parseResult(const char* text, Json::Value& out);

protected:
    // The member key of value; a null value when value is no object or has none.
    static const Json::Value& memberOf(const Json::Value& value, const char* key);
    // The member key of value as text; "" when it is missing or not a string,
    // number or flag.
    static std::string stringOf(const Json::Value& value, const char* key);
};

}  // namespace kzq
