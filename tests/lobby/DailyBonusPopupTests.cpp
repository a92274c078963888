// The daily bonus: the six days around today with their rewards and stamps, the
// reward table and its fall-back, collecting once with the icons' flight, and a
// popup that goes before its icons land.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/testing/NodeFinder.h"
#include "engine/ui/ControlButton.h"
#include "logic/ConfigMan.h"
#include "logic/Game.h"
#include "logic/GameEvents.h"
#include "logic/LogicMan.h"
#include "view/DailyBonusPopup.h"

namespace {

using engine::testing::NodeFinder;

// Opens the popup on a chosen day and reads back what it shows. The game object is the shared
// instance, so a test that loops over cases has to set again whatever an earlier case changed.
class DailyBonusPopupTest : public lobbytest::LobbyTest {
protected:
    DailyBonusPopup* openOnDay(int day) {
        // The day is handed over through the game and not as an argument, so it has to be set
        // before the popup is opened.
        game->dailyBonusDay = day;
        DailyBonusPopup* popup = open<DailyBonusPopupLoader>(DailyBonusPopup::kSceneFile);
        advance(0.4);
        return popup;
    }
    // Each shown cell's amount text, left to right on the screen.
    static std::vector<std::string> amounts(DailyBonusPopup* popup) {
        std::vector<std::string> shown;
        for (engine::Node* cell : popup->cells) {
            // The cast keeps a null pointer null, so a cell without the label yields "?" and the
            // failed comparison shows which place it was.
            auto* label = static_cast<engine::Label*>(NodeFinder::findByName(cell, "amount"));
            shown.push_back(label != nullptr ? label->getString() : "?");
        }
        return shown;
    }
    size_t heard(const char* type) const {
        size_t n = 0;
        // Comparing a std::string with the pointer compares the characters, not the addresses.
        for (const std::string& name : events->names) n += name == type ? 1 : 0;
        return n;
    }

    Game* game = Game::getInstance();
};

// Today moves right through places 0 to 4 and then stays at 4 while the days move past it. On day
// 12 the first cell is day 12 - 4 = 8 and the last is day 13, so one day ahead is still shown.
TEST_F(DailyBonusPopupTest, SixDaysAroundTodayWithThePastStamped) {
    struct Case {
        int day;
        int todayPlace;  // where the scene file's first cell now stands
        std::vector<std::string> captions;
    };
    const std::string tap = "TAP TO COLLECT";
    const Case cases[] = {
        {1, 0, {tap, "DAY 2", "DAY 3", "DAY 4", "DAY 5", "DAY 6"}},
        {3, 2, {"DAY 1", "DAY 2", tap, "DAY 4", "DAY 5", "DAY 6"}},
        {5, 4, {"DAY 1", "DAY 2", "DAY 3", "DAY 4", tap, "DAY 6"}},
        {6, 4, {"DAY 2", "DAY 3", "DAY 4", "DAY 5", tap, "DAY 7"}},
        {12, 4, {"DAY 8", "DAY 9", "DAY 10", "DAY 11", tap, "DAY 13"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        // Takes away the popup of the case before, which cannot be closed by its button while its
        // reward is not collected.
        scene()->removeAllChildrenWithCleanup(true);
        DailyBonusPopup* popup = openOnDay(c.day);
        ASSERT_NE(popup, nullptr);
        // Today's cell is the same node on any of these days, the scene file's first; it is moved
        // to its place in the row instead of another cell being given its look.
        EXPECT_EQ(popup->getTodayCell()->getName(), "bonus1");
        EXPECT_EQ(popup->cells[static_cast<size_t>(c.todayPlace)], popup->getTodayCell());
        // The cells stand left to right in list order, 70 points apart from x 33.
        for (size_t i = 0; i < popup->cells.size(); ++i) {
            EXPECT_FLOAT_EQ(popup->cells[i]->getPositionX(), 33.0f + 70.0f * static_cast<float>(i)) << i;
            EXPECT_EQ(popup->labels[i]->getString(), c.captions[i]) << i;
            const size_t stamps = NodeFinder::findAllByName(popup->cells[i], "stamp").size();
            // Only cells before today carry a stamp: on day 5 places 0 to 3 have one, and today's
            // has none until it is collected.
            EXPECT_EQ(stamps, static_cast<int>(i) < c.todayPlace ? 1u : 0u) << i;
        }
        // Until collected the popup cannot be closed.
        EXPECT_FALSE(popup->closeBtn->isEnabled());
        // The tap goes to the disabled button, and the popup must still hang on the scene
        // afterwards.
        tapNode(popup->closeBtn);
        EXPECT_EQ(popup->getParent(), scene());
    }
}

// The amounts are worked out from the player's level and the configured percents. At level 0 the
// level takes 137500, shown as 1375 points, so 4 and 6 percent on days 5 and 6 give 55 and 82, the
// fraction dropped. With 100 percent on day 4 the reward would be the whole 1375, so half of it,
// 687, is shown.
TEST_F(DailyBonusPopupTest, RewardsFollowTheTableAndThePlayersLevel) {
    struct Case {
        const char* what;
        int level;
        int day;
        std::vector<int32_t> percents;  // empty: the built-in ones
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"a new player: coins never below 10", 0, 1, {}, {"+10", "+10", "+10", "+27", "+55", "+82"}},
        {"past the table, coins and experience alternate", 0, 9, {}, {"+55", "+82", "+10", "+110", "+10", "+110"}},
        {"level 20: the top bet and the level's requirement",
         20,
         1,
         {},
         {"+100", "+200", "+400", "+27500", "+55000", "+82500"}},
        {"experience that would finish the level is halved",
         0,
         1,
         {20, 40, 80, 100, 4, 6, 8, 100},
         {"+10", "+10", "+10", "+687", "+55", "+82"}},
        {"a percents list too short: the built-in table", 0, 1, {20, 40}, {"+10", "+10", "+10", "+27", "+55", "+82"}},
    };
    ConfigMan* config = ConfigMan::getInstance();
    // Has to be a copy: the loop overwrites the list in the shared configuration, and the cases
    // with no percents of their own put this one back.
    const std::vector<int32_t> builtIn = config->dailyBonusPercents;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene()->removeAllChildrenWithCleanup(true);
        game->level = c.level;
        config->dailyBonusPercents = c.percents.empty() ? builtIn : c.percents;
        // The log keeps growing over the cases, so the count from before is needed to see what
        // this popup adds. Only the list of two percents is expected to add an error, and just
        // one.
        const size_t errors = logs.count("error:DailyBonusPopup::rewardTable");
        DailyBonusPopup* popup = openOnDay(c.day);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(amounts(popup), c.shown);
        EXPECT_EQ(logs.count("error:DailyBonusPopup::rewardTable"), errors + (c.percents.size() == 2 ? 1 : 0));
    }
    // No types at all reads the built-in table too.
    config->dailyBonusPercents = builtIn;
    config->dailyBonusTypes.clear();
    // The loop's last case may have left any level behind; the amounts expected below are those of
    // level 0.
    game->level = 0;
    scene()->removeAllChildrenWithCleanup(true);
    DailyBonusPopup* popup = openOnDay(1);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(amounts(popup), (std::vector<std::string>{"+10", "+10", "+10", "+27", "+55", "+82"}));
}

// Collecting pays at the tap, while the refresh of the coin display waits for the first icon to
// land. The times below are counted from that tap: the stamp is on its way down at 0.55 seconds
// and the first icon has landed by 1.02.
TEST_F(DailyBonusPopupTest, CollectingPaysOnceFliesTheCoinsAndStampsToday) {
    game->coins = 5000;
    game->dailyBonusPendingDay = 2;
    DailyBonusPopup* popup = openOnDay(2);
    ASSERT_NE(popup, nullptr);
    tapNode(popup->collectBtn);
    // The second tap must pay nothing, as the first one has disabled the button.
    tapNode(popup->collectBtn);
    // Coins are kept in hundredths: the +10 shown for day 2 is 1000 in the balance.
    EXPECT_EQ(game->coins, 5000 + 1000);
    EXPECT_EQ(game->dailyBonusPendingDay, 0);
    EXPECT_TRUE(popup->closeBtn->isEnabled());
    EXPECT_FALSE(popup->collectBtn->isEnabled());
    EXPECT_EQ(NodeFinder::findAllByName(popup, "flyingIcon").size(), 15u);
    // Counted after the taps, so that the checks below see only what the landing and the closing
    // add.
    const size_t changes = heard(kEventTypeCoinChanged);
    advance(0.55);
    auto stamps = NodeFinder::findAllByName(popup->getTodayCell(), "stamp");
    ASSERT_EQ(stamps.size(), 1u);
    // The stamp starts enlarged and shrinks onto the cell, so it is still over 1.5 times its size
    // here and at exactly 1 in the end.
    EXPECT_GT(stamps[0]->getScale(), 1.5f);
    advance(0.47);
    EXPECT_EQ(heard(kEventTypeCoinChanged), changes + 1);
    advance(2.0);
    EXPECT_FLOAT_EQ(stamps[0]->getScale(), 1.0f);
    EXPECT_TRUE(NodeFinder::findAllByName(popup, "flyingIcon").empty());
    // The other fourteen icons land without a refresh of their own.
    EXPECT_EQ(heard(kEventTypeCoinChanged), changes + 1);
    tapNode(popup->closeBtn);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
    // Closing after the landing must not send the refresh a second time.
    EXPECT_EQ(heard(kEventTypeCoinChanged), changes + 1);
}

// The level rises in the game at the tap, but the level-up event is held back until the first icon
// arrives, so the celebration does not cover the flight.
TEST_F(DailyBonusPopupTest, AnExperienceRewardThatFinishesTheLevelPlaysTheLevelUpWhenTheFirstIconLands) {
    // Experience is kept in hundredths too, so 100 is one shown point, and the reward of day 4 is
    // more than enough to finish the level.
    game->exp = 137500 - 100;  // one experience point short of level 1
    DailyBonusPopup* popup = openOnDay(4);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getTodayReward().kind, DailyBonusPopup::kRewardExp);
    tapNode(popup->collectBtn);
    EXPECT_EQ(game->level, 1);
    EXPECT_EQ(heard(kEventTypeLevelUp), 0u);
    advance(1.02);
    EXPECT_EQ(heard(kEventTypeExpChanged), 1u);
    EXPECT_EQ(heard(kEventTypeLevelUp), 1u);
}

// The popup goes 0.3 seconds after the tap, long before the first landing at about one second.
// What the landing would have done must then happen at the closing, and only once.
TEST_F(DailyBonusPopupTest, ClosingBeforeTheIconsLandStillRefreshesAndPlaysTheQueue) {
    struct Case {
        int day;
        const char* refresh;
    };
    // Day 1 pays coins and day 4 experience, so each asks for a different refresh.
    const Case cases[] = {{1, kEventTypeCoinChanged}, {4, kEventTypeExpChanged}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refresh);
        events->names.clear();
        // Puts the player just below level 1 in both cases: the coins of day 1 leave the level
        // alone, while the experience of day 4 finishes it and queues a level-up.
        game->level = 0;
        game->exp = 137500 - 100;
        scene()->removeAllChildrenWithCleanup(true);
        DailyBonusPopup* popup = openOnDay(c.day);
        ASSERT_NE(popup, nullptr);
        tapNode(popup->collectBtn);
        advance(0.3);
        tapNode(popup->closeBtn);
        EXPECT_EQ(scene()->getChildrenCount(), 0u);
        EXPECT_EQ(heard(c.refresh), 1u);
        EXPECT_EQ(heard(kEventTypeLevelUp), c.day == 4 ? 1u : 0u);
        // Runs past the moment when the icons would have landed, to show that nothing left over
        // from the closed popup sends the refresh again.
        advance(1.5);
        EXPECT_EQ(heard(c.refresh), 1u);
    }
}

}  // namespace

namespace {

// Only a format whose single conversion is %d gets the number. Filling in "%s" or "%n" with an int
// would make a printf-style call read or write through a bad pointer, so such a text is shown
// unfilled, as is one with no conversion at all.
TEST_F(DailyBonusPopupTest, ATranslatedDayFormatThatDoesNotFitIsShownAsItStands) {
    struct Case {
        const char* format;
        const char* second;  // the caption of day 2
    };
    const Case cases[] = {{"DAY %d", "DAY 2"}, {"%s DAY", "%s DAY"}, {"DAY %d %n", "DAY %d %n"}, {"DAY", "DAY"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // The texts are changed before the popup is opened, because its captions are made from the
        // table in force at that time.
        useTexts({{"dailybonuspopup.day", c.format}});
        scene()->removeAllChildrenWithCleanup(true);
        DailyBonusPopup* popup = openOnDay(1);
        ASSERT_NE(popup, nullptr);
        // With today on day 1 at place 0, the label at place 1 is day 2, the first caption made
        // from the format and not from the collect text.
        EXPECT_EQ(popup->labels[1]->getString(), c.second);
    }
}

}  // namespace
