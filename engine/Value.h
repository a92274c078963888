// The engine's value variant: none, bool, int, float, double, string, a vector of
// values or a string-keyed map of values, with conversions between the scalar kinds.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Value;

// A list of values.
using ValueVector = std::vector<Value>;
// Values by name, iterated in ascending byte order of the names.
using ValueMap = std::map<std::string, Value>;

class Value {
public:
    enum class Type { NONE, BOOLEAN, INTEGER, FLOAT, DOUBLE, STRING, VECTOR, MAP };

    // The none value.
    Value();
    explicit Value(bool v);
    explicit Value(int v);
    explicit Value(float v);
    explicit Value(double v);
    explicit Value(const char* v);  // null gives the empty string
    explicit Value(std::string v);
    explicit Value(ValueVector v);
    explicit Value(ValueMap v);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Type getType() const { return type_; }
    bool isNull() const { return type_ == Type::NONE; }

    // Conversions. Strings are read like the C library's strtol/strtod (leading blanks,
    // then as much of a number as there is; no number gives 0); floating values go to int
    // truncated toward zero and clamped to the int range (NaN gives 0). Vectors, maps and
    // none give 0, false or "".
    // Bool: numbers are true when not zero; strings are false when "", "0" or "false".
    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    // Text of a scalar: "true"/"false", decimal integers, and floating values in the
    // shortest form that reads back to the same value ("0.1", "2", "1e+20").
    std::string asString() const;

    // The held vector, or a shared empty one when this is not a vector.
    const ValueVector& asValueVector() const;
    // The held vector for change; a value of another kind becomes an empty vector first.
    ValueVector& asValueVector();
    // The held map, or a shared empty one when this is not a map.
    const ValueMap& asValueMap() const;
    // The held map for change; a value of another kind becomes an empty map first.
    ValueMap& asValueMap();

    // Same kind and same contents (floating kinds compare with ==, so NaN differs).
    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    // The shared none value, for lookups that find nothing.
    static const Value& null();

private:
    void reset();
    void copyFrom(const Value& other);
    void moveFrom(Value& other) noexcept;

    Type type_ = Type::NONE;
    union {
        bool bool_;
        int int_;
        float float_;
        double double_;
    } scalar_{};
    std::string string_;
    std::unique_ptr<ValueVector> vector_;
    std::unique_ptr<ValueMap> map_;
};

}  // namespace engine
