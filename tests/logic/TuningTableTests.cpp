// The tuning table as a JSON record, its application to the holders, and the
// check that keeps the built-in value of anything that would break the game.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "engine/testing/LogCapture.h"
#include "kzq/core/JsonStreamCoder.h"
#include "kzq/core/Localization.h"
#include "kzq/platform/RateHelper.h"
#include "logic/BetConfig.h"
#include "logic/ConfigMan.h"
#include "logic/LogicMan.h"
#include "logic/NotificationMan.h"
#include "logic/ServerConfig.h"
#include "logic/TaskMan.h"
#include "logic/TuningCheck.h"
#include "support/GameFixture.h"
#include "support/TempDir.h"

namespace {

// Puts tuning records through their three stages: JSON to ServerConfig and back, the check in
// TuningCheck::repair, and LogicMan::setServerConfig, which spreads the values over ConfigMan,
// BetConfig, TaskMan, NotificationMan and RateHelper. Tests start from the built-in table, change
// a copy, apply it and read the holders. The holders are shared instances, so they are reset
// before each test and again inside loops that apply broken records. This helper gives a record's
// JSON text, which lets whole records be compared as strings. The last tests cover the date ranges
// that tasks use.
std::string json(const kzq::JsonStreamObj& record) {
    std::string text;
    kzq::JsonStreamCoder::getDefaultInstance()->encode(record, text);
    return text;
}

class TuningTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetGameCore();
        LogicMan::buildDefaultConfig(builtIn);
    }
    ServerConfig builtIn;
    ConfigMan* config = ConfigMan::getInstance();
    LogicMan* logic = LogicMan::getInstance();
};

TEST_F(TuningTableTest, EveryKeySurvivesEncodingAndDecoding) {
    // Fills lists and fields with values of their own, so that a key lost on the way shows up as a
    // difference.
    ServerConfig full = builtIn;
    full.slotUnlockLevels[-4] = 3;  // a negative map key travels too
    EventConfig event("title", "2015-3-2", "text");
    full.events.push_back(event);
    TaskConfig task;
    task.taskId = 7;
    task.category = 1;
    task.cond.type = kTaskCondBigWin;
    task.cond.times = 3;
    task.hasDateTimeRange = true;
    DateTimeRange range;
    // A year of -1 stands for the year of the moment tested, so the negative number has to survive
    // the trip.
    range.start.year = -1;
    range.start.hour = 10;
    range.end.hour = 22;
    task.dateTimeRanges.push_back(range);
    TaskReward reward;
    reward.type = kTaskRewardLevelExp;
    reward.amount = 500;
    task.rewards.push_back(reward);
    full.tasks.push_back(task);
    full.purchaseProtectProbTimes = 5;
    full.purchaseProtectProbGroup = 2;
    full.discountPercents = {{2, 150}};
    Notification note;
    note.notifyId = 2;
    note.valid = 1;
    note.notifyTiming = 1;
    note.notifyStartTime = 2000000000u;
    note.displayMsg = "msg";
    full.notifications.push_back(note);
    full.rateRewardCoins = 250;

    const std::string text = json(full);
    ServerConfig back;
    ASSERT_TRUE(kzq::JsonStreamCoder::getDefaultInstance()->decode(text, back));
    // Equal texts show that decoding loses nothing that was encoded. A key missing from the
    // encoder would be absent from both texts, so the lines below also read values from the
    // decoded record itself.
    EXPECT_EQ(json(back), text);
    EXPECT_EQ(back.slotUnlockLevels.at(-4), 3);
    EXPECT_EQ(back.slotPayTables.at(2).at(1000).at(4), 100);
    EXPECT_EQ(back.slotSymbolProbs[2].at(6).at(1009), 58300u);
    EXPECT_EQ(back.tasks.at(0).dateTimeRanges.at(0).end.hour, 22);
    EXPECT_EQ(back.notifications.at(0).notifyStartTime, 2000000000u);
    // 13750000000 does not fit in 32 bits, so this also shows that experience travels as a 64-bit
    // number.
    EXPECT_EQ(back.levelExps.at(99), 13750000000);
}

TEST_F(TuningTableTest, AnEmptyObjectDecodesToAnEmptyTable) {
    ServerConfig decoded;
    ASSERT_TRUE(kzq::JsonStreamCoder::getDefaultInstance()->decode("{}", decoded));
    // Missing keys decode to the values of a fresh ServerConfig, not to the built-in table. A
    // record with only some keys therefore reaches the later stages with empty lists and zeros.
    EXPECT_EQ(json(decoded), json(ServerConfig()));
    EXPECT_TRUE(decoded.levelExps.empty());
    EXPECT_EQ(decoded.flameLength, 0);
}

TEST_F(TuningTableTest, NotificationValidKeepsItsLowEightBits) {
    struct Case {
        const char* text;
        int8_t valid;
        uint32_t start;
    };
    // 256 has its low eight bits clear and gives 0, and 257 is 256 + 1 and gives 1. A start time
    // of -1 wraps to the largest unsigned 32-bit number, 4294967295.
    const Case cases[] = {{R"({"valid":256})", 0, 0},
                          {R"({"valid":257,"notifyStartTime":-1})", 1, 4294967295u},
                          {R"({"valid":1})", 1, 0}};
    for (const Case& c : cases) {
        Notification note;
        ASSERT_TRUE(kzq::JsonStreamCoder::getDefaultInstance()->decode(c.text, note)) << c.text;
        EXPECT_EQ(note.valid, c.valid) << c.text;
        EXPECT_EQ(note.notifyStartTime, c.start) << c.text;
    }
}

TEST_F(TuningTableTest, AScalarOfTheWrongKindFailsTheWholeRecord) {
    ServerConfig decoded;
    engine::testing::LogCapture log;
    // Text where a number belongs makes decode return false, so a caller has to test the result
    // before using the record.
    EXPECT_FALSE(kzq::JsonStreamCoder::getDefaultInstance()->decode(R"({"flameLength":"ten"})", decoded));
}

TEST_F(TuningTableTest, ApplyingCopiesEveryKeyIntoItsHolder) {
    ServerConfig server = builtIn;
    server.levelExps = {10, 20};
    server.levelRewardCoins = {1, 2};
    // Bets and their required levels are changed together, because tables of different lengths are
    // refused as a pair.
    server.betLevels = {50, 60};
    server.betLevelRequiredLevels = {0, 1};
    server.slotUnlockLevels[3] = 1;
    server.flameLength = 12;
    server.flameTime = 45;
    server.jackpotDuration = 99;
    server.dailyFirstShareRewardCoins = 7;
    server.events.emplace_back("t", "2016-1-1", "c");
    server.discountPercents = {{3, 120}};
    server.purchaseProtectProbTimes = 4;
    TaskConfig task;
    task.taskId = 9;
    server.tasks.push_back(task);
    logic->setServerConfig(server);
    EXPECT_EQ(config->levelExps, (std::vector<int64_t>{10, 20}));
    // Levels count from 1, so level 2 reads the second entry, as bet level 2 does on the next
    // line.
    EXPECT_EQ(config->getRewardCoin(2), 2);
    EXPECT_EQ(BetConfig::getBet(2), 60);
    EXPECT_EQ(config->getSlotConfig(3)->unlockLevel, 1);
    EXPECT_EQ(config->flameLength, 12);
    EXPECT_EQ(config->flameTime, 45);
    EXPECT_EQ(config->jackpotDuration, 99);
    EXPECT_EQ(config->dailyFirstShareRewardCoins, 7);
    EXPECT_EQ(config->events.at(0).date, "2016-1-1");
    EXPECT_EQ(config->discountPercents.at(3), 120);
    EXPECT_EQ(config->purchaseProtectProbTimes, 4);
    ASSERT_EQ(TaskMan::getInstance()->taskConfigs.size(), 1u);
    // The holder keys its tasks by taskId, not by their place in the record's list.
    EXPECT_EQ(TaskMan::getInstance()->taskConfigs.count(9), 1u);
}

TEST_F(TuningTableTest, NotificationsAreAddedReplacedAndWithdrawn) {
    NotificationMan* notes = NotificationMan::getInstance();
    ServerConfig server = builtIn;
    Notification first;
    first.notifyId = 1;
    first.valid = 1;
    first.displayTitle = "one";
    Notification second = first;
    second.notifyId = 2;
    server.notifications = {first, second};
    logic->setServerConfig(server);
    ASSERT_EQ(notes->notificationConfigs.size(), 2u);
    // The counts are set by hand to tell the two notifications apart later: one count must vanish
    // with its config and the other must outlive a replacement.
    notes->notificationDatas[1].totalNotifyTimes = 3;
    notes->notificationDatas[2].totalNotifyTimes = 4;

    // An empty list changes nothing.
    server.notifications.clear();
    logic->setServerConfig(server);
    EXPECT_EQ(notes->notificationConfigs.size(), 2u);

    // "valid" 0 withdraws the config and its counts; another entry replaces.
    Notification withdrawn;
    // Withdrawal goes by id alone; this entry carries no title or text.
    withdrawn.notifyId = 1;
    withdrawn.valid = 0;
    second.displayTitle = "two";
    server.notifications = {withdrawn, second};
    logic->setServerConfig(server);
    EXPECT_EQ(notes->notificationConfigs.count(1), 0u);
    EXPECT_EQ(notes->notificationDatas.count(1), 0u);
    EXPECT_EQ(notes->notificationConfigs.at(2).displayTitle, "two");
    // Replacing the config leaves the counts untouched, so a changed text does not start the count
    // of shown notifications again.
    EXPECT_EQ(notes->notificationDatas.at(2).totalNotifyTimes, 4);
}

TEST_F(TuningTableTest, TheRatingMessageTakesOnlyTheRewardInWholeCoins) {
    kzq::RateHelper* rate = kzq::RateHelper::getInstance();
    // The helper is set up once, and only the reward and the localized texts change between the
    // cases.
    rate->init(3, 5, 0.5f, 0.5f, false);
    ServerConfig server = builtIn;
    struct Case {
        const char* msg2;  // the localized text of "rate.msg2"
        int32_t reward;
        const char* message;
    };
    // The reward is in hundredths and is cut to whole coins: 250 shows 2 and 99 shows 0. With a
    // reward of 0 or less the plain "rate.msg" is used. A text is formatted only if it takes
    // exactly one number, since any other placeholder would read arguments that were not passed.
    const Case cases[] = {
        {"Rate us for %d coins!", 250, "Rate us for 2 coins!"},
        {"Rate us for %d coins!", 99, "Rate us for 0 coins!"},
        {"Rate us for %d coins!", 0, "Rate us!"},
        {"Rate us for %d coins!", -5, "Rate us!"},
        // A text that does not take one number is shown as it stands.
        {"%s%s%n crash", 250, "%s%s%n crash"},
        {"%d and %d", 250, "%d and %d"},
        {"Thanks!", 250, "Thanks!"},
    };
    testsupport::TempDir dir;
    for (const Case& c : cases) {
        // The file is written again for every case and parsed before the record is applied, so the
        // message is made from this case's text.
        testsupport::putFile(dir.file("Localized.strings"),
                             std::string("\"rate.msg\" = \"Rate us!\";\n\"rate.msg2\" = \"") + c.msg2 + "\";\n");
        ASSERT_TRUE(kzq::Localization::getInstance()->parseLocalizedStringFile(dir.file("Localized.strings")));
        server.rateRewardCoins = c.reward;
        logic->setServerConfig(server);
        EXPECT_EQ(rate->getMessage(), c.message) << c.msg2 << " with " << c.reward;
    }
}

// One broken value per case: that key keeps its built-in value and logs; the
// record's other values still apply.
TEST_F(TuningTableTest, ValuesThatWouldBreakTheGameKeepTheirBuiltInValue) {
    // breakIt spoils one thing in a copy of the built-in table, and builtInKept reads the holder
    // afterwards. The key is the name expected in the log; several cases share one because a table
    // can be broken in several ways.
    struct Case {
        const char* key;
        std::function<void(ServerConfig&)> breakIt;
        std::function<bool()> builtInKept;
    };
    // The pay table case uses INT32_MAX / 100 + 1, which is 21474837; multiplied by 100 it gives
    // 2147483700, just past the 32-bit limit of 2147483647. Other cases empty a table, change its
    // length, or set a count or time to 0 or below.
    const Case cases[] = {
        {"symbolProbGroups", [](ServerConfig& c) { c.symbolProbGroups.clear(); },
         [this] { return config->symbolProbGroups.size() == 3; }},
        {"slotSymbolProbs",
         [](ServerConfig& c) {
             // Leaves slot 4 with weights for the wild and bonus symbols only. The built-in
             // weights must come back, seen here by the 13000 of symbol 1000.
             c.slotSymbolProbs[1].at(4) = {{kSymbolWild, 10}, {kSymbolBonus, 5}};
         },
         [this] { return config->getSlotConfig(4)->symbolProbs[1].at(1000) == 13000; }},
        {"slotSymbolProbs", [](ServerConfig& c) { c.slotSymbolProbs[0].erase(11); },
         [this] { return config->getSlotConfig(11)->symbolProbs[0].size() == 9; }},
        {"slotSymbolProbs", [](ServerConfig& c) { c.slotSymbolProbs.pop_back(); },
         [this] { return config->getSlotConfig(1)->symbolProbs.size() == 3; }},
        {"slotPayTables", [](ServerConfig& c) { c.slotPayTables.at(2).at(1000)[5] = INT32_MAX / 100 + 1; },
         [this] { return config->getSlotConfig(2)->symbols.at(1000).payTable.at(5) == 300; }},
        {"jigsawRequiredSpins", [](ServerConfig& c) { c.jigsawRequiredSpins = 0; },
         [this] { return config->jigsawRequiredSpins == 200; }},
        {"jackpotWinProbs", [](ServerConfig& c) { c.jackpotWinProbs.clear(); },
         [this] {
             return config->jackpotWinProbs == std::map<int32_t, int32_t>{{100, 0}};
         }},
        {"hiloBonusGamePayouts",
         [](ServerConfig& c) {
             // Both lists grow to 13 and still match each other, yet both must return to 12. Equal
             // length alone does not make them acceptable.
             c.hiloBonusGamePayouts.push_back(20);
             c.hiloBonusGameProbs.push_back(1);
         },
         [this] { return config->hiloBonusGamePayouts.size() == 12 && config->hiloBonusGameProbs.size() == 12; }},
        {"chooseBonusGameProbs", [](ServerConfig& c) { c.chooseBonusGameProbs.pop_back(); },
         [this] { return config->chooseBonusGameProbs.size() == 10; }},
        {"matchTwoBonusGameProbs", [](ServerConfig& c) { c.matchTwoBonusGameProbs.resize(2); },
         [this] { return config->matchTwoBonusGameProbs.size() == 3; }},
        {"multiRowBonusGamePayouts", [](ServerConfig& c) { c.multiRowBonusGamePayouts[2].pop_back(); },
         [this] { return config->multiRowBonusGamePayouts[2].size() == 5; }},
        {"riskTakeBonusGameTryTimes", [](ServerConfig& c) { c.riskTakeBonusGameTryTimes = 0; },
         [this] { return config->riskTakeBonusGameTryTimes == 3; }},
        {"rouletteBonusGameProbs", [](ServerConfig& c) { c.rouletteBonusGameProbs[0].push_back(5); },
         [this] { return config->rouletteBonusGameProbs[0].size() == 6; }},
        {"jigsawBonusGamePayouts", [](ServerConfig& c) { c.jigsawBonusGamePayouts.resize(35); },
         [this] { return config->jigsawBonusGamePayouts.size() == 36; }},
        {"levelBonusInterval",
         [](ServerConfig& c) {
             // Only the entry for level 10 is bad, but the whole table is replaced, so level 10
             // reads the built-in 7200.
             c.levelBonusInterval = {{0, 7200}, {10, -1}};
         },
         [this] { return config->getBonusInterval(10) == 7200; }},
        {"flameTime", [](ServerConfig& c) { c.flameTime = -30; }, [this] { return config->flameTime == 30; }},
        {"jackpotDuration", [](ServerConfig& c) { c.jackpotDuration = -1; },
         [this] { return config->jackpotDuration == 86400; }},
        {"purchaseProtectProbTimes", [](ServerConfig& c) { c.purchaseProtectProbTimes = -2; },
         [this] { return config->purchaseProtectProbTimes == 0; }},
        {"purchaseProtectProbGroup", [](ServerConfig& c) { c.purchaseProtectProbGroup = 3; },
         [this] { return config->purchaseProtectProbGroup == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Without the reset, values applied by the case before could make this one pass or fail.
        testsupport::resetGameCore();
        ServerConfig server = builtIn;
        // Shows that one bad key does not cost the rest of the record: 33 must arrive even though
        // another value was refused.
        server.flameLength = 33;  // a good value in the same record
        c.breakIt(server);
        engine::testing::LogCapture log;
        logic->setServerConfig(server);
        EXPECT_TRUE(c.builtInKept());
        // Looks for the key right after the function's name, so the log has to say which value was
        // replaced.
        EXPECT_TRUE(log.contains(std::string("error:LogicMan::setServerConfig, ") + c.key));
        EXPECT_EQ(config->flameLength, 33);
    }
}

// Empty or unusable bet and level tables would make every spin cost and pay 0
// and stop levelling; each keeps its built-in value with one line per key.
TEST_F(TuningTableTest, BetLevelAndExperienceTablesThatCannotBeUsedKeepTheirBuiltInValue) {
    // The built-in table has 25 bets, the first of them 100. Each of these checks looks at the
    // length and at a known value, so a table that was only partly restored would fail.
    const auto betsKept = [] { return BetConfig::betLevels.size() == 25 && BetConfig::getBet(1) == 100; };
    // A player at level 0 may use only the first bet level, and at level 90 all 25. This runs the
    // lookup on the restored table as well as checking its length.
    const auto levelsKept = [] {
        return BetConfig::betLevelRequiredLevels.size() == 25 && BetConfig::getMaxBetLevel(0) == 1 &&
               BetConfig::getMaxBetLevel(90) == 25;
    };
    const auto expsKept = [this] { return config->levelExps.size() == 100 && config->levelExps[0] == 137500; };
    const auto expSymbolsKept = [this] { return config->expSymbolProbs == std::vector<uint32_t>{550, 400, 50}; };
    struct Case {
        const char* what;
        std::function<void(ServerConfig&)> breakIt;
        std::vector<const char*> keys;  // one error line each
        std::function<bool()> builtInKept;
    };
    // Bets must be above 0 and must not fall from one entry to the next. Required levels must not
    // fall either, and both tables need the same length. With one bet removed there are 24 bets
    // for 25 required levels; neither table can be matched to the other, so both are replaced and
    // both are logged.
    const Case cases[] = {
        {"no bets", [](ServerConfig& c) { c.betLevels.clear(); }, {"betLevels"}, betsKept},
        {"a bet of 0", [](ServerConfig& c) { c.betLevels[3] = 0; }, {"betLevels"}, betsKept},
        {"a negative first bet", [](ServerConfig& c) { c.betLevels[0] = -100; }, {"betLevels"}, betsKept},
        {"a bet below the one before", [](ServerConfig& c) { c.betLevels[10] = 150; }, {"betLevels"}, betsKept},
        {"no required levels",
         [](ServerConfig& c) { c.betLevelRequiredLevels.clear(); },
         {"betLevelRequiredLevels"},
         levelsKept},
        {"a required level below the one before",
         [](ServerConfig& c) { c.betLevelRequiredLevels[5] = 1; },
         {"betLevelRequiredLevels"},
         levelsKept},
        {"one bet fewer than levels",
         [](ServerConfig& c) { c.betLevels.pop_back(); },
         {"betLevels", "betLevelRequiredLevels"},
         [&] { return betsKept() && levelsKept(); }},
        {"no level experience", [](ServerConfig& c) { c.levelExps.clear(); }, {"levelExps"}, expsKept},
        {"a level needing no experience", [](ServerConfig& c) { c.levelExps[7] = 0; }, {"levelExps"}, expsKept},
        {"a negative level experience", [](ServerConfig& c) { c.levelExps[99] = -5; }, {"levelExps"}, expsKept},
        {"no experience-symbol weights",
         [](ServerConfig& c) { c.expSymbolProbs.clear(); },
         {"expSymbolProbs"},
         expSymbolsKept},
        {"experience-symbol weights all 0",
         [](ServerConfig& c) {
             // Weights that add up to 0 leave nothing to draw from.
             c.expSymbolProbs = {0, 0, 0};
         },
         {"expSymbolProbs"},
         expSymbolsKept},
        {"experience-symbol weights beyond 32 bits",
         [](ServerConfig& c) {
             // The sum is 4294967296, one more than an unsigned 32-bit number holds; in 32 bits it
             // would wrap to 0.
             c.expSymbolProbs = {UINT32_MAX, 1};
         },
         {"expSymbolProbs"},
         expSymbolsKept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::resetGameCore();
        ServerConfig server = builtIn;
        server.flameLength = 33;  // a good value in the same record
        c.breakIt(server);
        engine::testing::LogCapture log;
        logic->setServerConfig(server);
        EXPECT_TRUE(c.builtInKept());
        // The exact count shows that no other key was touched by the one broken value.
        EXPECT_EQ(log.count("error:"), c.keys.size());
        for (const char* key : c.keys) {
            // The space after the key keeps a longer key that begins with the same letters from
            // matching.
            EXPECT_TRUE(log.contains(std::string("error:LogicMan::setServerConfig, ") + key + " ")) << key;
        }
        EXPECT_EQ(config->flameLength, 33);
    }
    // Smaller tables that go together are used as they are.
    ServerConfig server = builtIn;
    // Two equal bets in a row are allowed, since only a fall is refused.
    server.betLevels = {500, 500, 900};
    server.betLevelRequiredLevels = {0, 0, 3};
    server.levelExps = {10, 20};
    server.expSymbolProbs = {1};
    engine::testing::LogCapture log;
    logic->setServerConfig(server);
    EXPECT_EQ(log.count("error:"), 0u);
    // At level 3 all three required levels {0, 0, 3} are met, so the highest bet level is 3 and
    // its bet is 900.
    EXPECT_EQ(BetConfig::getBet(BetConfig::getMaxBetLevel(3)), 900);
    EXPECT_EQ(config->levelExps, (std::vector<int64_t>{10, 20}));
}

TEST_F(TuningTableTest, TheBuiltInTablePassesItsOwnCheck) {
    ServerConfig copy = builtIn;
    // repair changes its first argument in place and returns the keys it replaced. An empty result
    // together with the unchanged text below shows that it left the table alone.
    EXPECT_TRUE(TuningCheck::repair(copy, builtIn).empty());
    EXPECT_EQ(json(copy), json(builtIn));
    // More groups in both tables, all drawable, are fine.
    copy.symbolProbGroups.emplace_back(30000000, 40000000);
    // The fourth group needs a fourth set of weights, here a copy of the last one. Growing only
    // one of the two tables would leave a group with nothing to draw from.
    copy.slotSymbolProbs.push_back(copy.slotSymbolProbs.back());
    EXPECT_TRUE(TuningCheck::repair(copy, builtIn).empty());
}

TEST_F(TuningTableTest, GroupsWithoutWeightsFallBackTogether) {
    ServerConfig server = builtIn;
    // Makes five groups while the weights still cover three.
    for (int extra = 0; extra < 2; ++extra) server.symbolProbGroups.emplace_back(30000000, 40000000);
    engine::testing::LogCapture log;
    const std::vector<std::string> replaced = TuningCheck::repair(server, builtIn);
    // Only the groups are named, because the weights are intact. The list goes back to the
    // built-in three as a whole, not just by dropping the entries without weights.
    EXPECT_EQ(replaced, std::vector<std::string>{"symbolProbGroups"});
    EXPECT_EQ(server.symbolProbGroups.size(), 3u);
}

TEST_F(TuningTableTest, DateRangesTakeMissingPartsFromTheMomentTested) {
    DateTimeRange everyDay;
    everyDay.start = DateTime();
    everyDay.end = DateTime();
    // -1 in year, month and day takes that part from the moment tested, which turns the range into
    // one that repeats daily.
    for (DateTime* d : {&everyDay.start, &everyDay.end}) d->year = d->mon = d->mday = -1;
    everyDay.start.hour = 10;
    everyDay.start.min = everyDay.start.sec = 0;
    everyDay.end.hour = 22;
    everyDay.end.min = everyDay.end.sec = 0;
    // This range names its full date, so it applies on 2 March 2015 only. Months count from 1
    // here, unlike in struct tm.
    DateTimeRange once;
    once.start.year = 2015;
    once.start.mon = 3;
    once.start.mday = 2;
    once.end = once.start;
    once.end.hour = 23;
    struct Case {
        int64_t t;
        bool inDaily;
        bool inOnce;
    };
    // Both ends belong to the range: 22:00:00 is still inside and 22:00:01 is not. Noon on 3 March
    // is in the daily range but past the end of the dated one.
    const Case cases[] = {
        {testsupport::localTime(2015, 3, 2, 9, 59, 59), false, true},
        {testsupport::localTime(2015, 3, 2, 10, 0, 0), true, true},
        {testsupport::localTime(2015, 3, 2, 22, 0, 0), true, true},
        {testsupport::localTime(2015, 3, 2, 22, 0, 1), false, true},
        {testsupport::localTime(2015, 3, 3, 12, 0, 0), true, false},
        {testsupport::localTime(2015, 3, 1, 23, 59, 59), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConfigMan::isInTimeRange(c.t, {everyDay}), c.inDaily) << c.t;
        EXPECT_EQ(ConfigMan::isInTimeRange(c.t, {once}), c.inOnce) << c.t;
        // One matching range in the list is enough, in whatever order they stand.
        EXPECT_EQ(ConfigMan::isInTimeRange(c.t, {once, everyDay}), c.inOnce || c.inDaily) << c.t;
    }
    // An empty list matches no moment, so it does not mean "at any time".
    EXPECT_FALSE(ConfigMan::isInTimeRange(testsupport::localTime(2015, 3, 2, 12, 0, 0), {}));
}

TEST_F(TuningTableTest, ARangeAcrossADaylightSavingChangeKeepsItsWallClockEnds) {
    // Has to come before the times below are made, since they are converted in the zone in force
    // at that moment.
    testsupport::ScopedTimeZone zone("Europe/Berlin");
    // A summer range tested from a winter day: 2015-03-29 02:00 the clocks go forward.
    DateTimeRange summer;
    summer.start.year = 2015;
    summer.start.mon = 4;
    summer.start.mday = 1;
    summer.end = summer.start;
    summer.end.hour = 12;
    // Berlin is one hour ahead of UTC on this day and two hours ahead on 1 April, so the moment
    // tested and the range have different offsets.
    const int64_t winter = testsupport::localTime(2015, 3, 1, 12, 0, 0);
    struct tm local {};
    const time_t moment = static_cast<time_t>(winter);
    localtime_r(&moment, &local);
    // The end must be noon by the clock of 1 April. If the winter offset were carried over from
    // the moment tested, noon would turn into 13:00 summer time.
    EXPECT_EQ(ConfigMan::getRangeTime(local, summer.end), testsupport::localTime(2015, 4, 1, 12, 0, 0));
    EXPECT_TRUE(ConfigMan::isInTimeRange(testsupport::localTime(2015, 4, 1, 11, 30, 0), {summer}));
    // 12:30 is the telling case: an end that had slipped to 13:00 would let it in.
    EXPECT_FALSE(ConfigMan::isInTimeRange(testsupport::localTime(2015, 4, 1, 12, 30, 0), {summer}));
}

}  // namespace
