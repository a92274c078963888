/*
 * Parses JSON text into a value tree and reads members out of it, checking types before each
 * JsonCpp call that would throw on the wrong one.
 */
#include "kzq/android/AndroidFBReq.h"

#include <json/reader.h>

#include <cstring>
#include <memory>

namespace kzq {

bool AndroidFBReq::parseResult(const char* text, Json::Value& out) {
    if (text == nullptr) return false;
    Json::CharReaderBuilder builder;
    builder["collectComments"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    return reader->parse(text, text + std::strlen(text), &out, &errors);
}

const Json::Value& AndroidFBReq::memberOf(const Json::Value& value, const char* key) {
    if (!value.isObject()) return Json::Value::nullSingleton();
    const Json::Value* member = value.find(key, key + std::strlen(key));
    // The reference points into value or at JsonCpp's shared null, so value must outlive it.
    return member != nullptr ? *member : Json::Value::nullSingleton();
}

std::string AndroidFBReq::stringOf(const Json::Value& value, const char* key) {
    const Json::Value& member = memberOf(value, key);
    // asString throws on arrays and objects. A number 12 gives "12", and true gives "true".
    if (member.isNull() || !member.isConvertibleTo(Json::stringValue)) return std::string();
    return member.asString();
}

}  // namespace kzq
