// Text, integer and flag reads of an element's first child of a given name.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <climits>
#include <string>

#include "kzq/core/XmlUtils.h"

namespace {

// Parses one small document held in memory and checks what kzq::XmlUtils reads from the children
// of its root. The fixture parses the document anew for each test; a table then names a child and
// gives the text, integer and flag expected of it.
const char* const kDocument =
    "<root>"
    "<a>12</a><a>99</a>"
    "<empty/>"
    "<yes>yes</yes><two>2</two><zero>0</zero><neg>-3</neg><huge>99999999999</huge>"
    "<nested><inner>x</inner></nested>"
    "</root>";

class XmlUtilsTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes gtest skip the test body, so no table row runs with a null root.
    void SetUp() override {
        document.Parse(kDocument);
        ASSERT_FALSE(document.Error()) << document.ErrorDesc();
        root = document.RootElement();
        ASSERT_NE(root, nullptr);
    }

    TiXmlDocument document;
    // Points into the tree that document owns, so it is valid only while document lives and is not
    // parsed again.
    const TiXmlElement* root = nullptr;
};

TEST_F(XmlUtilsTest, FirstChildTextIntAndBool) {
    struct Case {
        const char* name;
        const char* text;  // null: no text
        int intValue;      // when text is not null
        bool boolValue;
    };
    // A number too large for an int reads as INT_MAX. The flag follows the number: -3 is true,
    // while "yes" reads as 0 and is false.
    const Case cases[] = {
        {"a", "12", 12, true},                                     // the first of two children
        {"two", "2", 2, true},          {"yes", "yes", 0, false},  // no number: 0, still read
        {"zero", "0", 0, false},        {"neg", "-3", -3, true},       {"huge", "99999999999", INT_MAX, true},
        {"empty", nullptr, 0, false},   {"nested", nullptr, 0, false},  // a child element is no text
        {"missing", nullptr, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const char* text = kzq::XmlUtils::getFirstChildElementText(root, c.name);
        int i = -1;
        // Starts opposite to the expected flag, so a read that reports success without writing
        // shows. No row expects -1 for i either.
        bool b = !c.boolValue;
        const bool gotInt = kzq::XmlUtils::getFirstChildElementInt(root, c.name, i);
        const bool gotBool = kzq::XmlUtils::getFirstChildElementBool(root, c.name, b);
        if (c.text == nullptr) {
            EXPECT_EQ(text, nullptr);
            EXPECT_FALSE(gotInt);
            EXPECT_FALSE(gotBool);
            EXPECT_EQ(i, -1);  // untouched
            EXPECT_EQ(b, !c.boolValue);
        } else {
            // Must end the test on null, since a std::string cannot be built from a null pointer.
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(std::string(text), c.text);
            EXPECT_TRUE(gotInt);
            EXPECT_EQ(i, c.intValue);
            EXPECT_TRUE(gotBool);
            EXPECT_EQ(b, c.boolValue);
        }
    }
}

TEST_F(XmlUtilsTest, NullParentOrNameGivesNoText) {
    int i = -1;
    EXPECT_EQ(kzq::XmlUtils::getFirstChildElementText(nullptr, "a"), nullptr);
    EXPECT_EQ(kzq::XmlUtils::getFirstChildElementText(root, nullptr), nullptr);
    EXPECT_FALSE(kzq::XmlUtils::getFirstChildElementInt(nullptr, "a", i));
    EXPECT_EQ(i, -1);
}

}  // namespace
