/*
 * Holds one value whose type_ tells which member is live: a scalar, a string, or a vector or map
 * owned through a pointer. type_ is VECTOR or MAP exactly when the matching pointer is set, and
 * the accessors dereference on that basis. Copies are deep, and a moved-from value becomes NONE.
 * The scalar and string readers convert between types, giving 0, false or empty text where no
 * conversion exists.
 */
#include "engine/Value.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

// 9 and 17 significant digits are enough to restore an IEEE float and double exactly, so
// shortestText() finds a matching form by then.
constexpr int kFloatMaxDigits = 9;
constexpr int kDoubleMaxDigits = 17;

int clampToInt(double v) {
    // NaN goes first because both comparisons below are false for it, and casting NaN or an
    // out-of-range double to int is undefined. 3e9 gives INT_MAX, -2.7 gives -2.
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);  // truncates toward zero
}

int parseInt(const std::string& text) {
    // strtoll stops at the first character that does not fit and saturates on overflow: "12px"
    // gives 12, "abc" gives 0, and a number too long for long long is still clamped below.
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// The shortest "%.*g" form that reads back as the same value.
template <typename T>
std::string shortestText(T v, int maxDigits) {
    char buffer[64];
    // Shortest means fewest digits: 0.1f stops after one as "0.1", and 100.0 after one as "1e+02".
    // NaN never equals itself, so it runs through all the rounds.
    for (int digits = 1; digits <= maxDigits; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(v));
        // Read back at the type's own precision; as a double, 0.1 would not equal 0.1f.
        const T back = sizeof(T) == sizeof(float) ? static_cast<T>(std::strtof(buffer, nullptr))
                                                  : static_cast<T>(std::strtod(buffer, nullptr));
        if (back == v) break;
    }
    return buffer;
}

}  // namespace

Value::Value() = default;
Value::Value(bool v) : type_(Type::BOOLEAN) { scalar_.bool_ = v; }
Value::Value(int v) : type_(Type::INTEGER) { scalar_.int_ = v; }
Value::Value(float v) : type_(Type::FLOAT) { scalar_.float_ = v; }
Value::Value(double v) : type_(Type::DOUBLE) { scalar_.double_ = v; }
// Without this overload a string literal would become a bool, the conversion the language prefers
// for a pointer.
Value::Value(const char* v) : type_(Type::STRING), string_(v != nullptr ? v : "") {}
Value::Value(std::string v) : type_(Type::STRING), string_(std::move(v)) {}
Value::Value(ValueVector v) : type_(Type::VECTOR), vector_(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : type_(Type::MAP), map_(std::make_unique<ValueMap>(std::move(v))) {}
Value::Value(const Value& other) { copyFrom(other); }
Value::Value(Value&& other) noexcept { moveFrom(other); }
Value::~Value() = default;

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // Copy first: other may live inside this value's own vector or map.
        Value copy(other);
        reset();
        moveFrom(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        // other may sit inside this value's own vector or map, which reset() destroys, so its
        // content is taken out first.
        Value taken;
        taken.moveFrom(other);
        reset();
        moveFrom(taken);
    }
    return *this;
}

void Value::reset() {
    type_ = Type::NONE;
    scalar_ = {};
    string_.clear();
    vector_.reset();
    map_.reset();
}

// Expects a fresh value: a vector or map already held here would not be cleared.
void Value::copyFrom(const Value& other) {
    type_ = other.type_;
    scalar_ = other.scalar_;
    string_ = other.string_;
    if (other.vector_) vector_ = std::make_unique<ValueVector>(*other.vector_);
    if (other.map_) map_ = std::make_unique<ValueMap>(*other.map_);
}

void Value::moveFrom(Value& other) noexcept {
    type_ = other.type_;
    scalar_ = other.scalar_;
    string_ = std::move(other.string_);
    vector_ = std::move(other.vector_);
    map_ = std::move(other.map_);
    // The moved pointers are null now, so other must not keep a VECTOR or MAP type_.
    other.reset();
}

bool Value::asBool() const {
    switch (type_) {
        case Type::BOOLEAN: return scalar_.bool_;
        case Type::INTEGER: return scalar_.int_ != 0;
        case Type::FLOAT: return scalar_.float_ != 0.0f;
        case Type::DOUBLE: return scalar_.double_ != 0.0;
        // Only these three texts are false; "0.0" and "no" count as true.
        case Type::STRING: return !(string_.empty() || string_ == "0" || string_ == "false");
        default: return false;
    }
}

int Value::asInt() const {
    switch (type_) {
        case Type::BOOLEAN: return scalar_.bool_ ? 1 : 0;
        case Type::INTEGER: return scalar_.int_;
        case Type::FLOAT: return clampToInt(scalar_.float_);
        case Type::DOUBLE: return clampToInt(scalar_.double_);
        case Type::STRING: return parseInt(string_);
        default: return 0;
    }
}

float Value::asFloat() const {
    switch (type_) {
        case Type::BOOLEAN: return scalar_.bool_ ? 1.0f : 0.0f;
        case Type::INTEGER: return static_cast<float>(scalar_.int_);
        case Type::FLOAT: return scalar_.float_;
        case Type::DOUBLE: return static_cast<float>(scalar_.double_);
        case Type::STRING: return std::strtof(string_.c_str(), nullptr);
        default: return 0.0f;
    }
}

double Value::asDouble() const {
    switch (type_) {
        case Type::BOOLEAN: return scalar_.bool_ ? 1.0 : 0.0;
        case Type::INTEGER: return scalar_.int_;
        case Type::FLOAT: return scalar_.float_;
        case Type::DOUBLE: return scalar_.double_;
        case Type::STRING: return std::strtod(string_.c_str(), nullptr);
        default: return 0.0;
    }
}

std::string Value::asString() const {
    switch (type_) {
        case Type::BOOLEAN: return scalar_.bool_ ? "true" : "false";
        case Type::INTEGER: return std::to_string(scalar_.int_);
        case Type::FLOAT: return shortestText(scalar_.float_, kFloatMaxDigits);
        case Type::DOUBLE: return shortestText(scalar_.double_, kDoubleMaxDigits);
        case Type::STRING: return string_;
        default: return "";
    }
}

const ValueVector& Value::asValueVector() const {
    // Static, so the reference returned for the other types stays valid.
    static const ValueVector empty;
    return type_ == Type::VECTOR ? *vector_ : empty;
}

ValueVector& Value::asValueVector() {
    // Asking for a writable vector turns a value of another type into an empty vector and drops
    // what it held.
    if (type_ != Type::VECTOR) *this = Value(ValueVector());
    return *vector_;
}

const ValueMap& Value::asValueMap() const {
    static const ValueMap empty;
    return type_ == Type::MAP ? *map_ : empty;
}

ValueMap& Value::asValueMap() {
    if (type_ != Type::MAP) *this = Value(ValueMap());
    return *map_;
}

bool Value::operator==(const Value& other) const {
    // Nothing is converted, so the int 1 and the double 1.0 are unequal.
    if (type_ != other.type_) return false;
    switch (type_) {
        case Type::NONE: return true;
        case Type::BOOLEAN: return scalar_.bool_ == other.scalar_.bool_;
        case Type::INTEGER: return scalar_.int_ == other.scalar_.int_;
        case Type::FLOAT: return scalar_.float_ == other.scalar_.float_;
        case Type::DOUBLE: return scalar_.double_ == other.scalar_.double_;
        case Type::STRING: return string_ == other.string_;
        // Compares the elements in order, coming back to this operator for each pair.
        case Type::VECTOR: return *vector_ == *other.vector_;
        case Type::MAP: return *map_ == *other.map_;
    }
    return false;
}

const Value& Value::null() {
    static const Value none;
    return none;
}

}  // namespace engine
