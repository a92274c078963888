#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "engine/Value.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

TEST(ValueTest, ScalarConversionsTable) {
    struct Case {
        Value value;
        bool asBool;
        int asInt;
        float asFloat;
        std::string asString;
    };
    const Case cases[] = {
        {Value(), false, 0, 0.0f, ""},
        {Value(true), true, 1, 1.0f, "true"},
        {Value(false), false, 0, 0.0f, "false"},
        {Value(-7), true, -7, -7.0f, "-7"},
        {Value(0), false, 0, 0.0f, "0"},
        {Value(0.1f), true, 0, 0.1f, "0.1"},
        {Value(2.75f), true, 2, 2.75f, "2.75"},
        {Value(-2.75), true, -2, -2.75f, "-2.75"},
        {Value(1e20), true, INT_MAX, 1e20f, "1e+20"},
        {Value(-1e20f), true, INT_MIN, -1e20f, "-1e+20"},
        {Value("42"), true, 42, 42.0f, "42"},
        {Value("  12.7abc"), true, 12, 12.7f, "  12.7abc"},
        {Value("abc"), true, 0, 0.0f, "abc"},
        {Value("0"), false, 0, 0.0f, "0"},
        {Value("false"), false, 0, 0.0f, "false"},
        {Value(""), false, 0, 0.0f, ""},
        {Value("99999999999"), true, INT_MAX, 99999999999.0f, "99999999999"},
        {Value(static_cast<const char*>(nullptr)), false, 0, 0.0f, ""},
        {Value(ValueVector{Value(1)}), false, 0, 0.0f, ""},
        {Value(ValueMap{{"a", Value(1)}}), false, 0, 0.0f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asString);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        EXPECT_FLOAT_EQ(c.value.asFloat(), c.asFloat);
        EXPECT_EQ(c.value.asString(), c.asString);
    }
    EXPECT_EQ(Value(NAN).asInt(), 0);
    EXPECT_EQ(Value(0.1).asString(), "0.1");
    EXPECT_EQ(Value(1.0 / 3.0).asString(), "0.3333333333333333");
}

TEST(ValueTest, FloatingTextReadsBackToTheSameValue) {
    const float floats[] = {0.1f, 1.0f / 3.0f, 123456.789f, 1e-30f, -0.0f, 16777216.0f};
    for (const float f : floats) EXPECT_EQ(Value(Value(f).asString()).asFloat(), f) << f;
    const double doubles[] = {0.1, 1.0 / 3.0, 1e300, 5e-324, 9007199254740993.0};
    for (const double d : doubles) EXPECT_EQ(Value(Value(d).asString()).asDouble(), d) << d;
}

TEST(ValueTest, ContainersCopyDeeplyAndCompareByContents) {
    ValueMap frame{{"frame", Value("{{0,0},{10,10}}")}, {"rotated", Value(false)}};
    Value root(ValueMap{{"frames", Value(ValueMap{{"a.png", Value(frame)}})}, {"list", Value(ValueVector{Value(1)})}});
    Value copy = root;
    EXPECT_EQ(copy, root);
    copy.asValueMap()["frames"].asValueMap()["a.png"].asValueMap()["rotated"] = Value(true);
    EXPECT_NE(copy, root);
    EXPECT_FALSE(root.asValueMap().at("frames").asValueMap().at("a.png").asValueMap().at("rotated").asBool());

    // Assigning a value from inside itself must not read freed memory.
    Value list(ValueVector{Value(ValueVector{Value("inner")}), Value(2)});
    list = list.asValueVector()[0];
    ASSERT_EQ(list.getType(), Value::Type::VECTOR);
    EXPECT_EQ(list.asValueVector()[0].asString(), "inner");
    Value moved(std::move(list));
    EXPECT_EQ(moved.asValueVector().size(), 1u);

    // Kinds differ even when the text would agree.
    EXPECT_NE(Value(1), Value(1.0f));
    EXPECT_NE(Value(1), Value("1"));
    EXPECT_EQ(Value(), Value::null());

    // A const look at the wrong kind sees an empty container; the mutable one converts.
    const Value number(5);
    EXPECT_TRUE(number.asValueMap().empty());
    EXPECT_TRUE(number.asValueVector().empty());
    Value changing(5);
    changing.asValueVector().push_back(Value("x"));
    EXPECT_EQ(changing.getType(), Value::Type::VECTOR);
    EXPECT_EQ(changing.asValueVector().size(), 1u);
}

}  // namespace
