// Notifications and offers: windows, limits, the count of each showing, and
// the shop discount.
#include <gtest/gtest.h>

#include "kzq/platform/ShopMan.h"
#include "logic/ConfigMan.h"
#include "logic/Game.h"
#include "logic/Notification.h"
#include "logic/NotificationMan.h"
#include "support/GameFixture.h"

namespace {

// Drives the notification manager with a server clock set by hand, and judges the outcome by the
// counters it keeps for each notification id. A test registers a configuration, moves the clock to
// an offset from the fixture's start time, triggers the launch or active check, and then looks at
// whether the total went up. The discount test uses the same configurations and date windows, but
// reads the chosen percent from the manager and from the shop. The managers are singletons shared
// by all tests, so the fixture resets them and the clock first.
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;

// Sets just what a launch showing needs. The limits and the date window keep their default values,
// so a test fills in the one rule it is about.
Notification launchNote(int id) {
    Notification note;
    note.notifyId = id;
    note.valid = 1;
    note.notifyPopup = 1;
    note.notifyTiming = kNotificationTimingLaunch;
    return note;
}

class NotificationTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetGameCore();
        // Nine in the morning leaves 15 hours until midnight: an offset of 14 hours is 23:00 on
        // the same day, 16 hours is 01:00 on the next.
        start = testsupport::localTime(2015, 3, 2, 9, 0, 0);
        testsupport::setServerTime(start);
    }

    // Launches the game at each offset from the start (seconds) and returns at
    // which of them the notification was shown.
    std::vector<bool> launches(const Notification& note, const std::vector<int64_t>& offsets) {
        // The counters live in notificationDatas, apart from the configuration, so a second call
        // with the same note continues the earlier counts.
        notes->addNotificationConfig(note);
        std::vector<bool> shown;
        for (int64_t offset : offsets) {
            testsupport::setServerTime(start + offset);
            // The [] operator creates an entry for an id that has none yet, so the first launch
            // starts from a stored total instead of throwing as at() would.
            const int before = notes->notificationDatas[note.notifyId].totalNotifyTimes;
            notes->notifyOnLaunch(nullptr);
            shown.push_back(notes->notificationDatas[note.notifyId].totalNotifyTimes > before);
        }
        return shown;
    }

    int64_t start = 0;
    NotificationMan* notes = NotificationMan::getInstance();
    Game* game = Game::getInstance();
};

TEST_F(NotificationTest, LimitsAndIntervals) {
    struct Case {
        const char* what;
        int maxTotal;
        int maxDaily;
        int dailyInterval;
        int dayInterval;
        std::vector<int64_t> at;
        std::vector<bool> shown;
    };
    // "once a day" goes by the calendar, not by 24 hours: shown at 9:00, refused at 10:00 and
    // 23:00, shown again at 01:00 although just 16 hours have passed. "an hour apart" includes its
    // limit: 3599 seconds is refused, 3600 is shown, and 5000 is refused because it is 1400 after
    // the last showing.
    const Case cases[] = {
        {"three in all", 3, 0, 0, 0, {0, kDay, 2 * kDay, 3 * kDay, 9 * kDay}, {true, true, true, false, false}},
        {"once a day",
         0,
         1,
         0,
         0,
         {0, kHour, 14 * kHour, 16 * kHour, 16 * kHour + 60, 2 * kDay},
         {true, false, false, true, false, true}},
        {"an hour apart", 0, 0, 3600, 0, {0, 1800, 3599, 3600, 5000}, {true, false, false, true, false}},
        {"every other day", 0, 0, 0, 2, {0, kDay, 2 * kDay, 3 * kDay, 4 * kDay}, {true, false, true, false, true}},
        {"no limit", 0, 0, 0, 0, {0, 1, 2}, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share id 4, so without this the totals and last showing time of one case would
        // count against the next.
        notes->notificationDatas.clear();
        Notification note = launchNote(4);
        note.maxTotalNotifyTimes = c.maxTotal;
        note.maxDailyNotifyTimes = c.maxDaily;
        note.dailyNotifyInterval = c.dailyInterval;
        note.notifyDayInterval = c.dayInterval;
        EXPECT_EQ(launches(note, c.at), c.shown);
    }
}

TEST_F(NotificationTest, TheDayCountStartsAgainOnANewDay) {
    Notification note = launchNote(1);
    note.maxDailyNotifyTimes = 2;
    launches(note, {0, kHour});
    EXPECT_EQ(notes->notificationDatas.at(1).dailyNotifyTimes, 2);
    EXPECT_EQ(notes->notificationDatas.at(1).lastNotifyTime, static_cast<uint32_t>(start + kHour));
    launches(note, {kDay});
    // The showing on the new day is itself counted, so the daily count reads 1 and not 0, while
    // the total runs on from 2 to 3.
    EXPECT_EQ(notes->notificationDatas.at(1).dailyNotifyTimes, 1);
    EXPECT_EQ(notes->notificationDatas.at(1).totalNotifyTimes, 3);
}

TEST_F(NotificationTest, DateWindowsAndBuyers) {
    Notification early = launchNote(2);
    // Both ends of the window belong to it: the start at 100 refuses 99 and shows at 100, the end
    // at 200 shows at 200 and refuses 201.
    early.notifyStartTime = static_cast<uint32_t>(start + 100);
    EXPECT_EQ(launches(early, {0, 99, 100}), (std::vector<bool>{false, false, true}));
    Notification ending = launchNote(3);
    ending.notifyEndTime = static_cast<uint32_t>(start + 200);
    EXPECT_EQ(launches(ending, {200, 201}), (std::vector<bool>{true, false}));
    // Id 0 is for players who never bought coins.
    game->hasBuyCoin2 = true;
    EXPECT_EQ(launches(launchNote(0), {300}), std::vector<bool>{false});
    EXPECT_EQ(launches(launchNote(5), {300}), std::vector<bool>{true});
    game->hasBuyCoin2 = false;
    EXPECT_EQ(launches(launchNote(0), {400}), std::vector<bool>{true});
}

TEST_F(NotificationTest, OnlyTheTimingsNamedAndOnlyWithTheServerTime) {
    Notification active = launchNote(6);
    active.notifyTiming = kNotificationTimingActive;
    EXPECT_EQ(launches(active, {0}), std::vector<bool>{false});
    notes->notifyOnActive(nullptr);
    EXPECT_EQ(notes->notificationDatas.at(6).totalNotifyTimes, 1);
    // The note has no limits, so a total that stays at 1 can only come from the missing server
    // time.
    game->serverTimeReady = false;
    notes->notifyOnActive(nullptr);
    EXPECT_EQ(notes->notificationDatas.at(6).totalNotifyTimes, 1);
}

TEST_F(NotificationTest, AShowingWithoutAPopupStillCounts) {
    Notification silent = launchNote(7);
    silent.notifyPopup = 0;
    EXPECT_EQ(launches(silent, {0, 10}), (std::vector<bool>{true, true}));
}

TEST_F(NotificationTest, TheDiscountIsTheLargestPercentInEffect) {
    // Ids 2 and 5 tie at 150 and are in effect at once; id 8 has the larger percent but its window
    // opens 1000 seconds later.
    ConfigMan::getInstance()->discountPercents = {{2, 150}, {5, 150}, {8, 300}};
    notes->addNotificationConfig(launchNote(2));
    notes->addNotificationConfig(launchNote(5));
    Notification later = launchNote(8);
    later.notifyStartTime = static_cast<uint32_t>(start + 1000);
    notes->addNotificationConfig(later);
    notes->checkDiscount();
    EXPECT_EQ(notes->discountPercent, 150);
    ASSERT_NE(notes->discountConfig, nullptr);
    EXPECT_EQ(notes->discountConfig->notifyId, 2);  // the first of equal percents
    // The shop holds the percent in a variable of its own, which checkDiscount() has to keep equal
    // to the manager's.
    EXPECT_EQ(kzq::ShopMan::_discountPercent, 150);
    testsupport::setServerTime(start + 1000);
    notes->checkDiscount();
    EXPECT_EQ(notes->discountPercent, 300);
    // None in effect: no discount.
    notes->notificationConfigs.clear();
    notes->checkDiscount();
    EXPECT_EQ(notes->discountPercent, 100);
    EXPECT_EQ(notes->discountConfig, nullptr);
    // Before the server time it keeps what it had.
    kzq::ShopMan::_discountPercent = 130;
    // With no configurations left, a calculation would give 100, so 130 surviving shows that
    // nothing was written.
    game->serverTimeReady = false;
    notes->checkDiscount();
    EXPECT_EQ(kzq::ShopMan::_discountPercent, 130);
}

}  // namespace
