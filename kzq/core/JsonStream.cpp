#include "kzq/core/JsonStream.h"

namespace kzq {

JsonStream& JsonStream::push(const JsonStreamObj& record) {
    record.encode(*this);
    return *this;
}

const JsonStream& JsonStream::pop(JsonStreamObj& record) const {
    record.decode(*this);
    return *this;
}

void JsonStream::swap(JsonStream& other) { value_->swap(*other.value_); }

Json::Value* JsonStream::writeSlot(const Key& key) {
    if (key.isName()) return &member(key.name());
    if (key.index() < 0) return nullptr;
    return &element(static_cast<size_t>(key.index()));
}

const Json::Value& JsonStream::readSlot(const Key& key) const {
    const Json::Value& v = *value_;
    if (v.isNull()) return Json::Value::nullSingleton();
    if (key.isName()) {
        // A record member that arrived as a number, string or array: refuse it
        // like a refused conversion, so the whole decode fails.
        if (!v.isObject()) Json::throwLogicError("JsonStream: member lookup on a value that is not an object");
        const std::string name = key.name();
        const Json::Value* found = v.find(name.data(), name.data() + name.size());
        return found ? *found : Json::Value::nullSingleton();
    }
    if (!v.isArray()) Json::throwLogicError("JsonStream: index lookup on a value that is not an array");
    if (key.index() < 0 || key.index() >= static_cast<long long>(v.size())) return Json::Value::nullSingleton();
    return v[static_cast<Json::ArrayIndex>(key.index())];
}

Json::Value& JsonStream::member(const std::string& name) {
    if (!value_->isNull() && !value_->isObject()) *value_ = Json::Value(Json::objectValue);
    return (*value_)[name];
}

Json::Value& JsonStream::element(size_t index) {
    if (!value_->isNull() && !value_->isArray()) *value_ = Json::Value(Json::arrayValue);
    return (*value_)[static_cast<Json::ArrayIndex>(index)];
}

void JsonStream::put(int v) { *value_ = Json::Value(v); }
void JsonStream::put(unsigned int v) { *value_ = Json::Value(v); }
void JsonStream::put(long long v) { *value_ = Json::Value(static_cast<Json::Int64>(v)); }
void JsonStream::put(long v) { *value_ = Json::Value(static_cast<Json::Int64>(v)); }
void JsonStream::put(unsigned char v) { *value_ = Json::Value(static_cast<int>(v)); }
void JsonStream::put(signed char v) { *value_ = Json::Value(static_cast<int>(v)); }
void JsonStream::put(bool v) { *value_ = Json::Value(v); }
void JsonStream::put(float v) { *value_ = Json::Value(static_cast<double>(v)); }
void JsonStream::put(const std::string& v) { *value_ = Json::Value(v); }
void JsonStream::put(const char* v) { *value_ = Json::Value(v ? v : ""); }

void JsonStream::get(int& out) const { out = value_->asInt(); }
void JsonStream::get(unsigned int& out) const { out = static_cast<unsigned int>(value_->asInt()); }
void JsonStream::get(long long& out) const { out = value_->asInt64(); }
void JsonStream::get(long& out) const { out = static_cast<long>(value_->asInt64()); }
void JsonStream::get(unsigned char& out) const { out = static_cast<unsigned char>(value_->asInt()); }
void JsonStream::get(signed char& out) const { out = static_cast<signed char>(value_->asInt()); }
void JsonStream::get(bool& out) const { out = value_->asBool(); }
void JsonStream::get(float& out) const { out = value_->asFloat(); }
void JsonStream::get(std::string& out) const { out = value_->asString(); }

}  // namespace kzq
