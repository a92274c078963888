// kzq::ClientUtils without a Java side: the store links, random positions, text
// measuring, colour and opacity cascading, and what the device answers are then.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/nodes/Node.h"
#include "engine/testing/EngineTester.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/core/Random.h"
#include "kzq/core/WUserDefault.h"

namespace {

using kzq::ClientUtils;
using ::testing::ElementsAre;

struct LinkCase {
    const char* name;
    int releasePlatform;
    std::string marketAppId;
    std::string onMobile;
    std::string onBrowser;
};

void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }

// The links are kept from their first call for the process, and every case runs in
// its own process, so each channel gets a case of its own.
class StoreLinks : public ::testing::TestWithParam<LinkCase> {};

TEST_P(StoreLinks, FollowTheChannelAppliedBeforeTheFirstCall) {
    const LinkCase& c = GetParam();
    ClientUtils::setChannel(c.releasePlatform, c.marketAppId);
    EXPECT_EQ(ClientUtils::getMarketAppUrlOnMobile(), c.onMobile);
    EXPECT_EQ(ClientUtils::getMarketAppUrlOnBrowser(), c.onBrowser);
    // Kept: a later channel changes nothing.
    ClientUtils::setChannel(1000, "other.app");
    EXPECT_EQ(ClientUtils::getMarketAppUrlOnMobile(), c.onMobile);
    EXPECT_EQ(ClientUtils::getMarketAppUrlOnBrowser(), c.onBrowser);
}

const std::string kLongId(300, 'a');

INSTANTIATE_TEST_SUITE_P(
    Channels, StoreLinks,
    ::testing::Values(LinkCase{"GooglePlay", 1000, "kzq.quorvane", "market://details?id=kzq.quorvane",
                               "https://play.google.com/store/apps/details?id=kzq.quorvane"},
                      LinkCase{"AppStore", 1, "123456789", "https://itunes.apple.com/app/id123456789?mt=8",
                               "https://itunes.apple.com/app/id123456789?mt=8"},
                      LinkCase{"Amazon", 1001, "kzq.quorvane", "", ""}, LinkCase{"NoChannel", 0, "", "", ""},
                      LinkCase{"AnotherIosStore", 2, "123", "", ""},
                      // Formatted into 256 bytes: at most 255 characters survive.
                      LinkCase{"LongId", 1000, kLongId, ("market://details?id=" + kLongId).substr(0, 255),
                               ("https://play.google.com/store/apps/details?id=" + kLongId).substr(0, 255)}),
    [](const ::testing::TestParamInfo<LinkCase>& param) { return param.param.name; });

TEST(ClientUtils, RandomPosDrawsXThenYInWholePoints) {
    struct Case {
        engine::Rect rect;
        std::set<float> xs;
        std::set<float> ys;
    };
    const Case cases[] = {
        {engine::Rect(10, 20, 0.5f, 5), {10}, {20, 21, 22, 23, 24}},
        {engine::Rect(-3, 0, 3.9f, 1), {-3, -2, -1}, {0}},
        {engine::Rect(0, 0, 0, -4), {0}, {0}},
        {engine::Rect(5, 5, 1, 2), {5}, {5, 6}},
    };
    kzq::Random::seed(20240611);
    for (const Case& c : cases) {
        std::set<float> xs;
        std::set<float> ys;
        for (int i = 0; i < 400; ++i) {
            const uint64_t before = kzq::Random::wordsDrawn();
            const engine::Vec2 p = ClientUtils::randomPos(c.rect);
            EXPECT_EQ(kzq::Random::wordsDrawn() - before, 2U);  // one draw per side, also for a thin side
            xs.insert(p.x);
            ys.insert(p.y);
        }
        EXPECT_EQ(xs, c.xs);
        EXPECT_EQ(ys, c.ys);
    }
    // x takes the first draw, y the second.
    kzq::Random::seed(7);
    const uint32_t dx = kzq::Random::i32RandomUniform(99U);
    const uint32_t dy = kzq::Random::i32RandomUniform(49U);
    kzq::Random::seed(7);
    const engine::Vec2 p = ClientUtils::randomPos(engine::Rect(1000, 2000, 100, 50));
    EXPECT_EQ(p, engine::Vec2(1000.0f + static_cast<float>(dx), 2000.0f + static_cast<float>(dy)));
}

TEST(ClientUtils, ContentSizeOfWrappedSystemFontText) {
    using engine::TextHAlignment;
    using engine::TextVAlignment;
    struct Case {
        const char* text;
        float fontSize;
        float maxWidth;
        engine::Size size;
    };
    // Built-in font: 0.6 x size per character, 1.2 x size per line; a wrapping
    // width is the content width.
    const Case cases[] = {
        {"Hello world", 10, 0, engine::Size(66, 12)},
        {"Hello world", 10, 30, engine::Size(30, 24)},
        {"Hello world", 10, 200, engine::Size(200, 12)},
        {"one\ntwo\nthree", 20, 0, engine::Size(60, 72)},
        {"", 10, 0, engine::Size(0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const engine::Size size = ClientUtils::calcContentSize(c.text, "Helvetica", c.fontSize, c.maxWidth,
                                                               TextHAlignment::CENTER, TextVAlignment::TOP);
        EXPECT_TRUE(size.fuzzyEquals(c.size, 1e-3f)) << size.width << " x " << size.height;
    }
}

// Records the order in which the flags are set.
class FlagNode : public engine::Node {
public:
    static FlagNode* create(const std::string& name, std::vector<std::string>& journal) {
        auto* node = new FlagNode(journal);
        node->init();
        node->setName(name);
        node->autorelease();
        return node;
    }
    void setCascadeColorEnabled(bool enabled) override {
        journal_.push_back("colour " + getName() + (enabled ? " on" : " off"));
        Node::setCascadeColorEnabled(enabled);
    }
    void setCascadeOpacityEnabled(bool enabled) override {
        journal_.push_back("opacity " + getName() + (enabled ? " on" : " off"));
        Node::setCascadeOpacityEnabled(enabled);
    }

private:
    explicit FlagNode(std::vector<std::string>& journal) : journal_(journal) {}
    std::vector<std::string>& journal_;
};

TEST(ClientUtils, CascadingIsSetDepthFirstInChildOrder) {
    std::vector<std::string> journal;
    engine::testing::EngineTester tester;
    FlagNode* root = FlagNode::create("root", journal);
    FlagNode* a = FlagNode::create("a", journal);
    FlagNode* b = FlagNode::create("b", journal);
    a->addChild(FlagNode::create("a1", journal));
    a->addChild(FlagNode::create("a2", journal), -1);  // drawn before a1
    root->addChild(b, 1);
    root->addChild(a, 0);

    ClientUtils::setCascadeColorEnabledRecursively(root, true);
    ClientUtils::setCascadeOpacityEnabledRecursively(root, false);
    EXPECT_THAT(journal,
                ElementsAre("colour root on", "colour a on", "colour a2 on", "colour a1 on", "colour b on",
                            "opacity root off", "opacity a off", "opacity a2 off", "opacity a1 off", "opacity b off"));
    EXPECT_TRUE(b->isCascadeColorEnabled());
    EXPECT_FALSE(b->isCascadeOpacityEnabled());
    ClientUtils::setCascadeColorEnabledRecursively(nullptr, true);  // nothing to do
}

TEST(ClientUtils, WithoutJavaAnswersAreEmptyAndNothingIsStored) {
    EXPECT_EQ(ClientUtils::getInternalDocumentDirectory(), "");
    EXPECT_EQ(ClientUtils::getInternalCacheDirectory(), "");
    EXPECT_EQ(ClientUtils::getInternalTempDirectory(), "");
    EXPECT_EQ(ClientUtils::getISOCountryCode(), "");
    EXPECT_EQ(ClientUtils::getLanguage(), 0);
    EXPECT_EQ(ClientUtils::sysUpTime(), 0);
    EXPECT_FALSE(ClientUtils::openAppLink());
    // No folder is known, so no user-default file is placed at the root of the
    // file system; the store still works in memory.
    EXPECT_EQ(kzq::WUserDefault::internalFilePath(), "");
    EXPECT_EQ(kzq::WUserDefault::externalFilePath(), "");
    EXPECT_EQ(ClientUtils::getUDID(), "");
    kzq::WUserDefault::getInstance()->put("k", "v");
    std::string value;
    EXPECT_TRUE(kzq::WUserDefault::getInstance()->get("k", value));
    EXPECT_EQ(value, "v");

    std::string path = "untouched";
    bool fromApk = true;
    EXPECT_FALSE(ClientUtils::findResPath("img/a.png", path, fromApk));
    EXPECT_EQ(path, "untouched");
    EXPECT_TRUE(fromApk);
}

}  // namespace
