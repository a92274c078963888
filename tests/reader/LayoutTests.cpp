#include <gtest/gtest.h>

#include <string>

#include "ReaderFixture.h"
#include "engine/nodes/Node.h"
#include "engine/reader/NodeLoader.h"
#include "engine/reader/SceneProperty.h"
#include "engine/reader/SceneReader.h"

namespace readertest {
namespace {

using engine::SceneProperty;
using engine::Size;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using engine::Vec2;

Value pair(double a, double b) { return Value(ValueVector{Value(a), Value(b)}); }

Value object(std::initializer_list<std::pair<const char*, Value>> members) {
    ValueMap map;
    for (const auto& [key, value] : members) map.emplace(key, value);
    return Value(map);
}

TEST(ScenePropertyTest, PositionsFollowCornerAndUnitsOfTheParentSize) {
    const Size parent(300, 80);
    struct Case {
        Value value;
        Vec2 expected;
    };
    const Case cases[] = {
        {pair(10, 20), Vec2(10, 20)},
        {object({{"x", Value(10)}, {"y", Value(20)}}), Vec2(10, 20)},
        {object({{"x", Value(10)}, {"y", Value(20)}, {"corner", Value("topLeft")}}), Vec2(10, 60)},
        {object({{"x", Value(10)}, {"y", Value(20)}, {"corner", Value("topRight")}}), Vec2(290, 60)},
        {object({{"x", Value(10)}, {"y", Value(20)}, {"corner", Value("bottomRight")}}), Vec2(290, 20)},
        {object({{"x", Value(50)}, {"y", Value(25)}, {"unit", Value("percent")}}), Vec2(150, 20)},
        {object({{"x", Value(50)}, {"y", Value(5)}, {"xUnit", Value("percent")}}), Vec2(150, 5)},
        {object({{"x", Value(10)}, {"y", Value(100)}, {"unit", Value("percent")}, {"corner", Value("topRight")}}),
         Vec2(270, 0)},
    };
    for (const Case& c : cases) {
        Vec2 out(-1, -1);
        EXPECT_TRUE(SceneProperty::toPosition(c.value, parent, out));
        EXPECT_EQ(out, c.expected) << c.expected.x << "," << c.expected.y;
    }
    // A keyframe's bare pair takes the node's corner and units; its own unit wins.
    const Value form =
        object({{"x", Value(0)}, {"y", Value(0)}, {"corner", Value("topLeft")}, {"unit", Value("percent")}});
    Vec2 out;
    ASSERT_TRUE(SceneProperty::toPosition(pair(10, 25), parent, out, form));
    EXPECT_EQ(out, Vec2(30, 60));
    ASSERT_TRUE(SceneProperty::toPosition(object({{"x", Value(10)}, {"y", Value(25)}, {"unit", Value("points")}}),
                                          parent, out, form));
    EXPECT_EQ(out, Vec2(10, 55));

    const Value bad[] = {
        Value("10,20"),
        Value(ValueVector{Value(1)}),
        object({{"x", Value(1)}}),
        object({{"x", Value(1)}, {"y", Value("2")}}),
        object({{"x", Value(1)}, {"y", Value(2)}, {"corner", Value("centre")}}),
        object({{"x", Value(1)}, {"y", Value(2)}, {"unit", Value("inset")}}),
        object({{"x", Value(1)}, {"y", Value(2)}, {"corner", Value(3)}}),
    };
    for (const Value& value : bad) {
        Vec2 untouched(7, 7);
        EXPECT_FALSE(SceneProperty::toPosition(value, parent, untouched));
        EXPECT_EQ(untouched, Vec2(7, 7));
    }
}

TEST(ScenePropertyTest, SizesInPointsPercentOrInsetOfTheParent) {
    const Size parent(300, 80);
    struct Case {
        Value value;
        Size expected;
    };
    const Case cases[] = {
        {pair(40, 30), Size(40, 30)},
        {object({{"width", Value(100)}, {"height", Value(50)}, {"unit", Value("percent")}}), Size(300, 40)},
        {object({{"width", Value(20)}, {"height", Value(10)}, {"unit", Value("inset")}}), Size(280, 70)},
        {object({{"width", Value(100)}, {"height", Value(44)}, {"widthUnit", Value("percent")}}), Size(300, 44)},
        {object({{"width", Value(400)}, {"height", Value(10)}, {"widthUnit", Value("inset")}}), Size(0, 10)},
    };
    for (const Case& c : cases) {
        Size out;
        EXPECT_TRUE(SceneProperty::toSize(c.value, parent, out));
        EXPECT_EQ(out, c.expected);
    }
    Size out(5, 5);
    EXPECT_FALSE(
        SceneProperty::toSize(object({{"width", Value(1)}, {"height", Value(1)}, {"unit", Value("em")}}), parent, out));
    EXPECT_FALSE(SceneProperty::toSize(Value(3), parent, out));
    EXPECT_EQ(out, Size(5, 5));
}

TEST(ScenePropertyTest, ScalarFormsAreStrict) {
    int i = 0;
    float f = 0;
    bool b = false;
    uint8_t byte = 0;
    EXPECT_TRUE(SceneProperty::toInt(Value(2.0), i));
    EXPECT_EQ(i, 2);
    EXPECT_FALSE(SceneProperty::toInt(Value(2.5), i));
    EXPECT_FALSE(SceneProperty::toInt(Value(1e12), i));
    EXPECT_FALSE(SceneProperty::toInt(Value("2"), i));
    EXPECT_FALSE(SceneProperty::toFloat(Value(true), f));
    EXPECT_FALSE(SceneProperty::toFloat(Value(1e300), f));
    EXPECT_FALSE(SceneProperty::toBool(Value(1), b));
    EXPECT_TRUE(SceneProperty::toByte(Value(255), byte));
    EXPECT_FALSE(SceneProperty::toByte(Value(-1), byte));
    EXPECT_EQ(byte, 255);
}

// A row laid out against the size it is read for: its own size is all of the
// parent, its children sit at the corners and the middle.
const char* const kRowFile = R"({"root": {"class": "Node",
  "properties": {"contentSize": {"width": 100, "height": 100, "unit": "percent"}},
  "children": [
    {"class": "Node", "properties": {"name": "topLeft", "position": {"x": 8, "y": 8, "corner": "topLeft"}}},
    {"class": "Node", "properties": {"name": "middle",
        "position": {"x": 50, "y": 50, "unit": "percent"},
        "contentSize": {"width": 16, "height": 50, "widthUnit": "inset", "heightUnit": "percent"}},
     "children": [
        {"class": "Node", "properties": {"name": "inner", "position": {"x": 100, "y": 100, "unit": "percent"}}}]},
    {"class": "Layer", "properties": {"name": "full", "contentSize": {"width": 0, "height": 0, "unit": "inset"}}}
  ]}})";

TEST_F(ReaderTest, RelativeLayoutFollowsTheParentSizeOfTheRead) {
    writeScene("ccb/Row.ccbi", kRowFile);
    struct Case {
        bool withSize;
        Size parent;
        Vec2 topLeft;
        Vec2 middle;
        Size middleSize;
        Vec2 inner;
    };
    const Case cases[] = {
        {true, Size(300, 80), Vec2(8, 72), Vec2(150, 40), Size(284, 40), Vec2(284, 40)},
        {true, Size(200, 40), Vec2(8, 32), Vec2(100, 20), Size(184, 20), Vec2(184, 20)},
        {false, Size(480, 320), Vec2(8, 312), Vec2(240, 160), Size(464, 160), Vec2(464, 160)},  // the window
    };
    engine::NodeLoader* loader = library->getNodeLoader("Node");
    for (const Case& c : cases) {
        engine::Node* row = c.withSize ? loader->readNodeGraph(library, "ccb/Row.ccbi", nullptr, c.parent)
                                       : loader->readNodeGraph(library, "ccb/Row.ccbi", nullptr);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getContentSize(), c.parent);
        EXPECT_EQ(row->getChildByName("topLeft")->getPosition(), c.topLeft);
        engine::Node* middle = row->getChildByName("middle");
        EXPECT_EQ(middle->getPosition(), c.middle);
        EXPECT_EQ(middle->getContentSize(), c.middleSize);
        EXPECT_EQ(middle->getChildByName("inner")->getPosition(), c.inner);
        EXPECT_EQ(row->getChildByName("full")->getContentSize(), c.parent);
    }
    EXPECT_EQ(logs.count("error:"), 0u);
}

}  // namespace
}  // namespace readertest
