// Coin text and the heads-up nodes under stepped frames, the stepped game clock and the
// game's events: the coin counter, the experience badge and the timed lobby bonus.
#include <climits>
#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/testing/NodeFinder.h"
#include "engine/ui/MenuItemImage.h"
#include "kzq/core/WEvent.h"
#include "logic/ConfigMan.h"
#include "logic/EventMan.h"
#include "logic/Game.h"
#include "logic/GameEvents.h"
#include "logic/LevelUpEvent.h"
#include "support/ViewFixture.h"
#include "view/BonusNode.h"
#include "view/CoinNode.h"
#include "view/ExpNode.h"
#include "view/LevelUpPopup.h"
#include "view/ShowUtils.h"

namespace viewtest {
namespace {

// Checks the heads-up nodes from outside: a test sets the state in Game and ConfigMan, sends an
// event or calls the node, runs frames, then reads its labels, bars and buttons. Both objects are
// shared singletons, so a test writes the tables it needs before it makes the node that reads
// them. Sounds are checked by counting entries of the audio engine's list of played effects, a
// running total, so a second sound reads as 2. The timed bonus also needs a server time, which is
// moved apart from the frames.
size_t played(const std::string& path) {
    size_t n = 0;
    for (const std::string& effect : engine::AudioEngine::getInstance()->pathsOf(engine::AudioCall::Op::PLAY_EFFECT)) {
        n += effect == path ? 1 : 0;
    }
    return n;
}

// Amounts are in hundredths of a coin. The cents appear when they are not zero or when forced:
// 200000 gives "2000", 12345 gives "123.45", and 200000 with forceCents gives "2000.00". The sign
// stands before the prefix, as in "-$123.45".
TEST(ShowUtilsTest, CoinTexts) {
    struct Case {
        long long amount;
        const char* prefix;
        bool forceCents;
        // 0 stands for no grouping at all.
        char delimiter;
        const char* text;
    };
    // The edges sit among the negative amounts. For -5 the whole part is 0 and carries no sign, so
    // the minus has to come from the amount itself. LLONG_MIN has no positive counterpart in a
    // long long, so its digits can't be had by plain negation.
    const Case cases[] = {
        {200000, "", false, 0, "2000"},
        {12345, "", false, 0, "123.45"},
        {200000, "", true, 0, "2000.00"},
        {1000000, "", false, ',', "10,000"},
        {0, "", false, 0, "0"},
        {5, "", false, 0, "0.05"},
        {100, "", true, 0, "1.00"},
        {99999, "", false, ',', "999.99"},
        {100000, "", false, ',', "1,000"},
        {123456789, "", false, ',', "1,234,567.89"},
        {7500, "$", false, 0, "$75"},
        {100, "+", false, 0, "+1"},
        {-123, "", false, 0, "-1.23"},
        {-5, "", false, 0, "-0.05"},
        {-100000, "", false, ',', "-1,000"},
        {-12345, "$", false, ',', "-$123.45"},
        {LLONG_MIN, "", false, ',', "-92,233,720,368,547,758.08"},
        {LLONG_MAX, "", false, 0, "92233720368547758.07"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShowUtils::showCoin(c.amount, c.prefix, c.forceCents, c.delimiter), c.text) << c.amount;
    }
}

// Grouping works on the run of digits that ends at the point, or at the end of the text. In "x2
// 1000000" the 2 before the space stays out of the count, and "0.12345" keeps its five decimals
// unbroken.
TEST(ShowUtilsTest, DigitGroupingTouchesOnlyTheWholeCoins) {
    struct Case {
        std::string text;
        const char* grouped;
    };
    const Case cases[] = {
        {"1234567.89", "1,234,567.89"}, {"123", "123"},         {"1234", "1,234"}, {"$1000", "$1,000"},
        {"x2 1000000", "x2 1,000,000"}, {"0.12345", "0.12345"}, {"", ""}};
    for (const Case& c : cases) {
        // The function edits its argument in place, so it gets a copy and the failure message can
        // still show the input.
        std::string text = c.text;
        ShowUtils::addDigitDelimiter(text, ',');
        EXPECT_EQ(text, c.grouped) << c.text;
    }
}

class HudTest : public testsupport::ViewTest {
protected:
    // Puts a node on the running scene and runs one frame, then hands the same pointer back so
    // that making and placing fit on one line.
    template <class T>
    T* place(T* node) {
        scene()->addChild(node);
        step();
        return node;
    }
};

// Walks one counter through a rise, a drop, a repeat and a jump without animation. The order
// matters, as each step starts from the amount the one before left showing.
TEST_F(HudTest, TheCoinCounterCountsRisesAndJumpsOnDrops) {
    CoinNode* coins = place(CoinNode::create());
    EXPECT_EQ(coins->coinLabel->getString(), "0");
    // Setting the field tells nobody; the counter reads the new amount when the event arrives.
    Game::getInstance()->coins = 200000;
    EventMan::getInstance()->dispatchEvent(kEventTypeCoinChanged);
    EXPECT_EQ(played(CoinNode::kAddCoinSound), 1u);
    advance(0.5);
    EXPECT_NE(coins->coinLabel->getString(), "2000.00");  // still counting
    // The second half completes one second of frames, by which the count must have reached its
    // target.
    advance(0.5);
    EXPECT_EQ(coins->coinLabel->getString(), "2000.00");
    coins->showCoin(true, 150);  // a drop: at once, no sound
    EXPECT_EQ(coins->coinLabel->getString(), "1.50");
    EXPECT_EQ(played(CoinNode::kAddCoinSound), 1u);
    coins->showCoin(true, 150);  // the same target: the sound, nothing to count
    EXPECT_EQ(played(CoinNode::kAddCoinSound), 2u);
    coins->showCoin(false, 99999900);
    EXPECT_EQ(coins->coinLabel->getString(), "999999.00");
    // The long text must fit a width of 75, with 0.01 allowed for float rounding; the font goes
    // below 16 to get there.
    EXPECT_LE(coins->coinLabel->getContentSize().width, 75.0f + 0.01f);
    EXPECT_LT(coins->coinLabel->getSystemFontSize(), 16.0f);
}

// Leaving the stage must also end the listening: the dispatcher would otherwise call into a node
// that is gone. The missing sound shows that nothing reacted.
TEST_F(HudTest, ARemovedCoinCounterHearsNoMoreCoinChanges) {
    CoinNode* coins = place(CoinNode::create());
    coins->removeFromParent();
    step();  // freed
    Game::getInstance()->coins = 5000;
    EventMan::getInstance()->dispatchEvent(kEventTypeCoinChanged);
    EXPECT_EQ(played(CoinNode::kAddCoinSound), 0u);
}

TEST_F(HudTest, TheBuyButtonClicksAndAsksForTheShop) {
    CoinNode* coins = place(CoinNode::create());
    coins->setPosition(100, 280);
    tapNode(coins->buyButton);
    // Exactly one: a tap that fired the button twice would count 2.
    EXPECT_EQ(played(kButtonClickSound), 1u);
}

// The level is the index into the table: level 1 needs 200, so 50 fills 25 percent, and level 2
// needs 400, so 100 is again 25 percent. A level-up runs in two parts, first to the end of the old
// level and then up to the new share.
TEST_F(HudTest, TheExperienceBadgeFollowsTheLevelAndFillsAcrossALevelUp) {
    ConfigMan::getInstance()->levelExps = {100, 200, 400, 800};
    ExpNode* badge = place(ExpNode::create());
    badge->showLevelExp(1, 50, false);
    EXPECT_EQ(badge->levelLabel->getString(), "1");
    EXPECT_FLOAT_EQ(badge->progressBar->getPercentage(), 25.0f);
    badge->showLevelExp(0, 190, true);  // an older level
    badge->showLevelExp(1, 50, true);   // no more experience
    // Neither call changed anything. The older level is refused although its 190 is more than the
    // 50 shown.
    EXPECT_EQ(badge->getShownExp(), 50);
    EXPECT_FLOAT_EQ(badge->progressBar->getPercentage(), 25.0f);
    badge->showLevelExp(2, 100, true);
    // The shown level is already the target here, while the label below still reads "1" until the
    // bar is full.
    EXPECT_EQ(badge->getShownLevel(), 2);
    // Stops one frame of 1/60 s short of the end of the first part, to see the old label on a
    // nearly full bar.
    advance(ExpNode::kFillToEndSeconds - 1.0 / 60);
    EXPECT_GT(badge->progressBar->getPercentage(), 95.0f);  // to the end of level 1
    EXPECT_EQ(badge->levelLabel->getString(), "1");
    step();
    EXPECT_EQ(badge->levelLabel->getString(), "2");  // switched when the bar was full
    advance(ExpNode::kFillSeconds);
    EXPECT_FLOAT_EQ(badge->progressBar->getPercentage(), 25.0f);
    badge->showLevelExp(2, 200, true);  // the same level: one fill
    advance(ExpNode::kFillSeconds);
    EXPECT_FLOAT_EQ(badge->progressBar->getPercentage(), 50.0f);
}

// A level at or past the end of the table has no requirement to read, and a requirement of 0 or
// less can't be divided by; both count as full. Only the last case is ordinary: 50 of 200 is 25
// percent.
TEST_F(HudTest, TheBarIsFullAtTheTopOfTheTableAndForARequirementOfZero) {
    struct Case {
        std::vector<int64_t> table;
        int level;
        int64_t exp;
        float percent;
    };
    const Case cases[] = {{{100, 200}, 2, 50, 100.0f},    {{100, 200}, 9, 0, 100.0f}, {{100, 0, 300}, 1, 5, 100.0f},
                          {{100, -4, 300}, 1, 5, 100.0f}, {{}, 0, 10, 100.0f},        {{100, 200}, 1, 50, 25.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The table goes in first because percentOf() and the badge both take the requirement from
        // it.
        ConfigMan::getInstance()->levelExps = c.table;
        ExpNode* badge = place(ExpNode::create());
        EXPECT_FLOAT_EQ(ExpNode::percentOf(c.level, c.exp), c.percent);
        badge->showLevelExp(c.level, c.exp, false);
        EXPECT_FLOAT_EQ(badge->progressBar->getPercentage(), c.percent);
        // And animated from such a level on: no division by its requirement either.
        badge->showLevelExp(c.level, c.exp + 1, true);
        advance(ExpNode::kFillSeconds);
        // Takes the badge off the scene before the next case swaps the table and places another.
        badge->removeFromParent();
    }
}

// Sends a level-up to a placed badge and looks for the popup on the scene. The event is a local
// object sent twice, so dispatching leaves it with the caller.
TEST_F(HudTest, ALevelUpOnTheBusOpensTheLevelUpPopupWithItsReward) {
    ConfigMan::getInstance()->levelExps = {100, 200, 400};
    ExpNode* badge = place(ExpNode::create());
    Game::getInstance()->level = 2;
    LevelUpEvent levelUp(true, 1, 2);
    EventMan::getInstance()->dispatchEvent(&levelUp);
    auto popups = engine::testing::NodeFinder::findAllByClass<LevelUpPopup>(scene());
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->getLocalZOrder(), 999);
    EXPECT_TRUE(popups[0]->slotsUnlocked);
    EXPECT_EQ(popups[0]->newLevel, 2);
    EXPECT_EQ(popups[0]->labelCoin->getString(),
              ShowUtils::showCoin(ConfigMan::getInstance()->getRewardCoin(2), "$", false, 0));
    // It has the same type string but is not a LevelUpEvent, so the string alone doesn't prove
    // that the event carries levels.
    kzq::WEvent plain(kEventTypeLevelUp);  // not a level-up record: ignored
    EventMan::getInstance()->dispatchEvent(&plain);
    // Off stage it hears nothing.
    badge->removeFromParent();
    EventMan::getInstance()->dispatchEvent(&levelUp);
    // Still the first popup alone: neither the plain event nor the one after the removal opened
    // another.
    EXPECT_EQ(engine::testing::NodeFinder::findAllByClass<LevelUpPopup>(scene()).size(), 1u);
}

class BonusNodeTest : public HudTest {
protected:
    // Gives each of the three tables a single row keyed 0: the full amount in hundredths, then the
    // seconds to fill and the seconds to wait.
    void setTable(int32_t full, int32_t fill, int32_t wait) {
        ConfigMan::getInstance()->setBonusLimit({{0, full}}, {{0, fill}}, {{0, wait}});
    }
    // The game clock is known and the last collection lies `ago` seconds back.
    void collectedAgo(int64_t ago) {
        testsupport::setServerTime(kServerTime);
        // A negative `ago` puts the last collection ahead of the clock.
        Game::getInstance()->bonusTime = kServerTime - ago;
    }
    static constexpr int64_t kServerTime = 1700000000;
};

// Waiting and filling both start at the last collection, so after the 3600 s of waiting half of
// the 7200 s fill has passed. The game clock moves only by advanceGameClock(); the one-second
// advances give the node frames in which to look at it again.
TEST_F(BonusNodeTest, OfflineItWaitsThenCountsDownThenOffersItsCoins) {
    setTable(100000, 7200, 3600);
    BonusNode* bonus = place(BonusNode::create());
    EXPECT_EQ(bonus->timeLabel->getString(), "offline");
    EXPECT_FALSE(bonus->collectButton->isEnabled());
    advance(3.0);
    EXPECT_EQ(bonus->timeLabel->getString(), "offline");  // no server time yet

    collectedAgo(1);
    advance(1.0);
    EXPECT_EQ(bonus->timeLabel->getString(), "00:59:59");  // three fields from an hour of waiting
    // One second of 7200 is about 0.014 percent, yet the bar is expected at exactly 0.
    EXPECT_FLOAT_EQ(bonus->progressBar->getPercentage(), 0.0f);
    advanceGameClock(1800 - 1);
    advance(1.0);
    // 1 + 1799 s have gone, so 1800 of 3600 are left, and 1800 of 7200 is the 25 percent below.
    EXPECT_EQ(bonus->timeLabel->getString(), "00:30:00");
    EXPECT_FLOAT_EQ(bonus->progressBar->getPercentage(), 25.0f);

    advanceGameClock(1800);  // an hour after the collection: half of the fill
    advance(1.0);
    EXPECT_FALSE(bonus->timeGroup->isVisible());
    EXPECT_TRUE(bonus->coinGroup->isVisible());
    EXPECT_TRUE(bonus->collectButton->isEnabled());
    EXPECT_EQ(bonus->coinLabel->getString(), "500.00");  // half the amount, cents while filling
    EXPECT_FLOAT_EQ(bonus->progressBar->getPercentage(), 50.0f);
    EXPECT_EQ(bonus->animationHolder->getChildrenCount(), 1u);
    advanceGameClock(3600);  // full: the amount without cents
    advance(1.0);
    EXPECT_EQ(bonus->coinLabel->getString(), "1000");
    EXPECT_EQ(bonus->animationHolder->getChildrenCount(), 1u);  // added once

    const int64_t before = Game::getInstance()->coins;
    tapNode(bonus->collectButton);
    EXPECT_EQ(Game::getInstance()->coins, before + 100000);
    EXPECT_TRUE(bonus->timeGroup->isVisible());
    EXPECT_FALSE(bonus->collectButton->isEnabled());
    EXPECT_EQ(bonus->animationHolder->getChildrenCount(), 0u);
    // Read without an advance in between: collecting starts a new wait of 3600 s and shows it at
    // once.
    EXPECT_EQ(bonus->timeLabel->getString(), "01:00:00");
}

// Puts zero times and a clock behind the last collection through the same display. With -50 the
// wait is 3600 + 50 = 3650 s, shown as "01:00:50", and the bar stays at 0 instead of going
// negative.
TEST_F(BonusNodeTest, CountdownsAndFillTimesOfTheEdges) {
    struct Case {
        int32_t fill;
        int32_t wait;
        int64_t ago;
        const char* time;  // null when collectable
        float percent;
        // Compared only when `time` is null, since the coins show only then.
        const char* coins;
    };
    const Case cases[] = {
        {600, 600, 1, "09:59", 0.0f, nullptr},         // under an hour: two fields
        {0, 600, 10, "09:50", 100.0f, nullptr},        // a fill time of 0 is full at once
        {0, 0, 0, nullptr, 0.0f, "0.00"},              // collectable at once, nothing filled yet
        {0, 0, 5, nullptr, 100.0f, "1000"},            // full without dividing
        {7200, 3600, -50, "01:00:50", 0.0f, nullptr},  // a last collection ahead of the clock
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fill << "/" << c.wait << " ago " << c.ago);
        setTable(100000, c.fill, c.wait);
        // Set before the node is made, so that it finds a known server time from its first frame.
        collectedAgo(c.ago);
        BonusNode* bonus = place(BonusNode::create());
        advance(1.0);
        if (c.time != nullptr) {
            EXPECT_EQ(bonus->timeLabel->getString(), c.time);
        } else {
            EXPECT_TRUE(bonus->coinGroup->isVisible());
            EXPECT_EQ(bonus->coinLabel->getString(), c.coins);
        }
        EXPECT_FLOAT_EQ(bonus->progressBar->getPercentage(), c.percent);
        bonus->removeFromParent();
        step();
    }
}

}  // namespace
}  // namespace viewtest
