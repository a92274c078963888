// The save record byte for byte, the save file on disk, and what happens to a
// file that cannot be read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "engine/testing/LogCapture.h"
#include "kzq/BuildSettings.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/core/KeyedStream.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "logic/NotificationMan.h"
#include "logic/PurchaseLedger.h"
#include "logic/TaskMan.h"
#include "support/GameFixture.h"
#include "support/TempDir.h"

namespace {

// The keyed layout written out by hand: little-endian integers, a node is its
// child count, each child's key and node (both with a 32-bit length) in byte
// order of the keys, then its own bytes (with a length).
std::string le(uint64_t v, int bytes) {
    // Takes the lowest byte first: le(258, 4) gives the bytes 2, 1, 0, 0. The result may hold zero
    // bytes, so it must be handled as a std::string with its size, not as a C string. At most 8
    // bytes can be asked for, or the shift would exceed the width of the value.
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
}
// The cast keeps the two's complement bits, so -3 becomes FD FF FF FF.
std::string i32(int32_t v) { return le(static_cast<uint32_t>(v), 4); }
std::string i64(int64_t v) { return le(static_cast<uint64_t>(v), 8); }
// The prefix counts bytes: "p.a" becomes 3, 0, 0, 0 and the three letters, 7 bytes in all.
std::string text(const std::string& s) { return i32(static_cast<int32_t>(s.size())) + s; }

using Children = std::map<std::string, std::string>;  // std::string order is byte order for these keys

// The children are passed already encoded and get their length here, so nodes nest to any depth.
// The map sorts the keys, so callers may list them in any order. A node with nothing in it still
// takes 8 bytes: a zero count and a zero length.
std::string node(const Children& children, const std::string& own = std::string()) {
    std::string out = i32(static_cast<int32_t>(children.size()));
    for (const auto& [key, child] : children) out += text(key) + text(child);
    return out + text(own);
}
// A value without children: leaf(i32(3)) is a zero count, the length 4 and the 4 bytes of the
// number, 12 bytes together.
std::string leaf(const std::string& value) { return node({}, value); }

// Gives each test a folder of its own with the save path inside it, and freshly reset managers.
// The tests go on using the game pointer after further calls of resetGameCore(), so that reset has
// to renew the singleton in place and must not replace the object.
class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The path is set after the reset, the order that the reloads in the tests below follow
        // too.
        testsupport::resetGameCore();
        LogicMan::getInstance()->setDataPath(dir.file("save.data"));
    }

    // These values are repeated in expectedChildren() and in the test that reads the record back,
    // so a new saved field has to be added in all three places. Most neighbouring numbers differ,
    // so that two swapped fields are noticed.
    void fillSmallState() {
        game->coins = 123456;
        game->level = 3;
        game->exp = 789;
        game->freespins[2] = SlotFreeSpin(4, 3, 30);
        game->freespins[10] = SlotFreeSpin(1, 2, 25);
        game->bonusTime = 1000;
        game->latestEventDate = "2015-3-2";
        game->hasBuyCoin2 = true;
        game->helpState = 5;
        game->checkDailyBonusTime = 11;
        game->dailyBonusDay = 2;
        game->dailyBonusPendingDay = 2;
        game->lastShareTime = 12;
        game->symbolProbGroup = 1;
        game->purchaseProtectProbTimes = 3;
        game->jackpotFlag = 5;
        game->jackpotStartTime = 13;
        game->jackpotCoins = 14;
        game->flameStartTime = 15;
        game->flameProgress = 6;
        TaskMan::getInstance()->taskDatas[7] = TaskData(1, 2);
        TaskMan::getInstance()->checkTaskTime = 16;
        game->spinsSinceFirstJackpotSymbol = 17;
        NotificationData shown;
        shown.totalNotifyTimes = 1;
        shown.dailyNotifyTimes = 1;
        // Larger than a signed 32-bit number can hold (2147483647), so it shows that the time is
        // written and read as unsigned. The negative id checks that the key keeps its sign, as
        // "-3".
        shown.lastNotifyTime = 4000000000u;
        NotificationMan::getInstance()->notificationDatas[-3] = shown;
        PurchaseLedger* ledger = PurchaseLedger::getInstance();
        // Both orders are noted as sent and then one is credited, which takes it out of the open
        // ones. Each list therefore ends up with a single order, under the index "0".
        ledger->noteSent(2, "GPA.2", "p.b");
        ledger->noteSent(2, "GPA.1", "p.a");
        ledger->credit(2, "GPA.2", "p.b");
        // Not saved: must not appear.
        game->jigsawPieces = 9;
        game->curSlotId = 4;
        game->flameModeStartTime = 99;
    }

    // A string value has two lengths, its own and that of the leaf around it: for "p.a" the leaf's
    // length is 7, the string's 3.
    static std::string order(int platform, const std::string& orderId, const std::string& productId) {
        return node({{"orderId", leaf(text(orderId))},
                     {"platform", leaf(i32(platform))},
                     {"productId", leaf(text(productId))}});
    }

    // Returned as a map and not as finished bytes, so that tests can take out or add a key and let
    // node() work out the counts and lengths again.
    static Children expectedChildren() {
        // The keys stand here in reading order; in the bytes betLevel comes first, then
        // betLineCount, then freespin.
        const auto freeSpin = [](int spins, int bet, int lines) {
            return node(
                {{"freespin", leaf(i32(spins))}, {"betLevel", leaf(i32(bet))}, {"betLineCount", leaf(i32(lines))}});
        };
        Children record = {
            {"coins", leaf(i64(123456))},
            {"level", leaf(i32(3))},
            {"exp", leaf(i64(789))},
            // "10" sorts before "2".
            {"freespins", node({{"10", freeSpin(1, 2, 25)}, {"2", freeSpin(4, 3, 30)}})},
            {"bonusTime", leaf(i64(1000))},
            {"latestEventDate", leaf(text("2015-3-2"))},
            {"hasBuyCoin2", leaf(le(1, 1))},
            {"helpState", leaf(i32(5))},
            {"checkDailyBonusTime", leaf(i64(11))},
            {"dailyBonusDay", leaf(i32(2))},
            {"lastShareTime", leaf(i64(12))},
            {"symbolProbGroup", leaf(i32(1))},
            {"purchaseProtectProbTimes", leaf(i32(3))},
            {"jackpotFlag", leaf(i32(5))},
            {"jackpotStartTime", leaf(i64(13))},
            {"jackpotCoins", leaf(i64(14))},
            {"flameStartTime", leaf(i64(15))},
            {"flameProgress", leaf(i32(6))},
            {"taskDatas", node({{"7", node({{"status", leaf(i32(1))}, {"data", leaf(i32(2))}})}})},
            {"checkTaskTime", leaf(i64(16))},
            {"spinsSinceFirstJackpotSymbol", leaf(i64(17))},
            {"notification", node({{"-3", node({{"totalNotifyTimes", leaf(i32(1))},
                                                {"dailyNotifyTimes", leaf(i32(1))},
                                                {"lastNotifyTime", leaf(le(4000000000u, 4))}})}})},
            {"dailyBonusPendingDay", leaf(i32(2))},
            {"purchaseLedger", node({{"credited", node({{"0", order(2, "GPA.2", "p.b")}})},
                                     {"open", node({{"0", order(2, "GPA.1", "p.a")}})}})},
        };
        return record;
    }

    static std::string expectedRecord() { return node(expectedChildren()); }

    testsupport::TempDir dir;
    Game* game = Game::getInstance();
};

TEST_F(SaveFileTest, RecordOfASmallStateByteForByte) {
    fillSmallState();
    kzq::KeyedStream stream;
    stream.push(*game);
    // The expected bytes are made without KeyedStream. A round trip through the same class would
    // not notice a change of format made in both its writer and its reader, though existing save
    // files would no longer load.
    EXPECT_EQ(stream.data(), expectedRecord());
}

TEST_F(SaveFileTest, RecordReadsBackIntoEveryField) {
    // Starts from the hand-made bytes, so a fault in writing cannot hide one in reading.
    const kzq::KeyedStream stream(expectedRecord());
    stream.pop(*game);
    EXPECT_EQ(game->coins, 123456);
    EXPECT_EQ(game->level, 3);
    EXPECT_EQ(game->exp, 789);
    ASSERT_EQ(game->freespins.size(), 2u);
    EXPECT_EQ(game->freespins.at(2).freespin, 4);
    EXPECT_EQ(game->freespins.at(2).betLevel, 3);
    EXPECT_EQ(game->freespins.at(2).betLineCount, 30);
    EXPECT_EQ(game->freespins.at(10).betLineCount, 25);
    EXPECT_EQ(game->bonusTime, 1000);
    EXPECT_EQ(game->latestEventDate, "2015-3-2");
    EXPECT_TRUE(game->hasBuyCoin2);
    EXPECT_EQ(game->helpState, 5);
    EXPECT_EQ(game->checkDailyBonusTime, 11);
    EXPECT_EQ(game->dailyBonusDay, 2);
    EXPECT_EQ(game->dailyBonusPendingDay, 2);
    EXPECT_EQ(game->lastShareTime, 12);
    EXPECT_EQ(game->symbolProbGroup, 1);
    EXPECT_EQ(game->purchaseProtectProbTimes, 3);
    EXPECT_EQ(game->jackpotFlag, 5);
    EXPECT_EQ(game->jackpotStartTime, 13);
    EXPECT_EQ(game->jackpotCoins, 14);
    EXPECT_EQ(game->flameStartTime, 15);
    EXPECT_EQ(game->flameProgress, 6);
    // Tasks and notifications belong to other managers but are stored under keys of the game's
    // record, so reading the one object fills those managers as well.
    EXPECT_EQ(TaskMan::getInstance()->taskDatas.at(7).status, 1);
    EXPECT_EQ(TaskMan::getInstance()->taskDatas.at(7).data, 2);
    EXPECT_EQ(TaskMan::getInstance()->checkTaskTime, 16);
    EXPECT_EQ(game->spinsSinceFirstJackpotSymbol, 17);
    EXPECT_EQ(NotificationMan::getInstance()->notificationDatas.at(-3).lastNotifyTime, 4000000000u);
}

TEST_F(SaveFileTest, SavedFileLoadsBackAndLeavesNoTemporaryFile) {
    fillSmallState();
    ASSERT_TRUE(LogicMan::getInstance()->saveData());
    // Compares the whole listing, so a temporary file left behind under whatever name would fail
    // the test.
    EXPECT_EQ(testsupport::TempDir::namesIn(dir.path()), std::vector<std::string>{"save.data"});
    // The file holds the record in the envelope, uncompressed.
    std::string payload;
    // Opens the envelope without loadData(), to check what is really on disk with the same
    // settings the game saves with.
    ASSERT_TRUE(kzq::CommonUtils::loadDataFromFile(dir.file("save.data"), payload, kzq::settings::kSaveFileKey,
                                                   kzq::settings::kSaveFileOffset, kzq::settings::kSaveFileMask,
                                                   false));
    EXPECT_EQ(payload, expectedRecord());

    // Without this reset the values checked below would still be in memory, and the load could do
    // nothing and pass.
    testsupport::resetGameCore();
    LogicMan::getInstance()->setDataPath(dir.file("save.data"));
    EXPECT_TRUE(LogicMan::getInstance()->loadData());
    EXPECT_EQ(game->coins, 123456);
    EXPECT_EQ(game->freespins.at(10).freespin, 1);
    EXPECT_EQ(TaskMan::getInstance()->checkTaskTime, 16);
    EXPECT_TRUE(PurchaseLedger::getInstance()->isOpen(2, "GPA.1", "p.a"));
    // The credited state has to outlast a restart, or the order would look like one the ledger has
    // never seen.
    EXPECT_EQ(PurchaseLedger::getInstance()->stateOf(2, "GPA.2", "p.b"), PurchaseLedger::State::kCredited);
    // What is not saved starts over.
    EXPECT_EQ(game->jigsawPieces, 0);
    EXPECT_EQ(game->curSlotId, -1);
}

// The balance in the save file, read into Game.
int64_t savedCoins(const std::string& path) {
    // Overwrites the live game state, so a caller that goes on saving must set the balance again.
    // It bypasses loadData(), so a file that cannot be read is neither moved aside nor replaced by
    // a new player, but gives -1, which no test here saves as a balance.
    Game::getInstance()->resetState();
    if (!kzq::CommonUtils::loadObjectFromFile(path, *Game::getInstance(), kzq::settings::kSaveFileKey,
                                              kzq::settings::kSaveFileOffset, kzq::settings::kSaveFileMask, false)) {
        return -1;
    }
    return Game::getInstance()->coins;
}

TEST_F(SaveFileTest, PeriodicSavesAreWrittenInTheBackgroundAndTheLatestWins) {
    LogicMan* logic = LogicMan::getInstance();
    fillSmallState();
    // Asks for three saves in quick succession. The test does not care whether the first two reach
    // the disk, as long as the third is what remains.
    for (int64_t coins : {1000, 2000, 3000}) {
        game->coins = coins;
        logic->periodSaveData(10.0f);
    }
    // A background save must work on a copy of the state taken at the call. If it read the live
    // game while writing, the file could hold 4000.
    game->coins = 4000;  // after the last periodic save: not saved
    // Until this returns, the file may be missing or hold an earlier balance.
    logic->waitForSaves();
    EXPECT_EQ(savedCoins(dir.file("save.data")), 3000);
    EXPECT_EQ(testsupport::TempDir::namesIn(dir.path()), std::vector<std::string>{"save.data"});
}

TEST_F(SaveFileTest, ASynchronousSaveIsOnDiskWhenItReturnsAndNoOlderPeriodicSaveFollowsIt) {
    LogicMan* logic = LogicMan::getInstance();
    // The fault looked for is a race between the background writer and the direct save, which need
    // not show in a single round.
    for (int round = 0; round < 20; ++round) {
        game->coins = 1000 + round;
        // Leaves an older balance possibly still on its way to disk. In round 0 that is 1000, and
        // the direct save that follows must win with 5000.
        logic->periodSaveData(10.0f);
        game->coins = 5000 + round;  // as going to the background or a purchase saves
        ASSERT_TRUE(logic->saveData());
        EXPECT_EQ(savedCoins(dir.file("save.data")), 5000 + round);
        // savedCoins() has reset and reloaded the game, so the balance is put back in case that
        // read failed.
        game->coins = 5000 + round;
        // The first reading shows that the direct save was finished on return. A late background
        // save would overwrite it afterwards, so the file is read once more when nothing is
        // pending.
        logic->waitForSaves();
        ASSERT_EQ(savedCoins(dir.file("save.data")), 5000 + round) << "round " << round;
    }
}

TEST_F(SaveFileTest, NewPlayerWhenThereIsNoFile) {
    testsupport::TrackJournal track;
    kzq::TrackHelper::_useFlurry = true;  // so the sign-up is sent as an event
    // No file is the normal first start and counts as success, unlike a file that exists but
    // cannot be read, for which loadData() returns false.
    EXPECT_TRUE(LogicMan::getInstance()->loadData());
    EXPECT_EQ(game->coins, Game::kNewPlayerCoins);
    EXPECT_EQ(game->level, 0);
    EXPECT_TRUE(game->unlockedSlots.empty());
    EXPECT_EQ(track.named("signUp").size(), 1u);
    // The switch is static and would stay on for the tests that follow.
    kzq::TrackHelper::_useFlurry = false;
}

TEST_F(SaveFileTest, OldSaveWithoutAKeyKeepsThatFieldAtItsConstructedValue) {
    // The small state's record without "spinsSinceFirstJackpotSymbol", as an older build wrote it.
    Children old = expectedChildren();
    old.erase("spinsSinceFirstJackpotSymbol");
    // node() writes the child count anew, so the record is well formed and merely has one key
    // fewer.
    ASSERT_TRUE(kzq::CommonUtils::saveDataToFile(dir.file("save.data"), node(old), kzq::settings::kSaveFileKey,
                                                 kzq::settings::kSaveFileOffset, kzq::settings::kSaveFileMask, false));
    testsupport::resetGameCore();
    LogicMan::getInstance()->setDataPath(dir.file("save.data"));
    ASSERT_TRUE(LogicMan::getInstance()->loadData());
    // The small state has 17 here. Getting 0 shows that a missing key leaves the field alone and
    // does not fail the load; the fields checked next show that the rest is still read.
    EXPECT_EQ(game->spinsSinceFirstJackpotSymbol, 0);
    EXPECT_EQ(game->coins, 123456);
    EXPECT_EQ(game->jackpotFlag, 5);
}

TEST_F(SaveFileTest, TheOrdersSentAndCreditedTravelWithTheSaveAcrossBuilds) {
    struct Case {
        const char* what;
        Children record;
        bool firstOpen;
        PurchaseLedger::State second;
    };
    Children older = expectedChildren();
    older.erase("purchaseLedger");
    Children newer = expectedChildren();
    // Reading must pass over a key it does not know. If it refused the record, going back to an
    // earlier build would cost the player the save.
    newer["zzFromANewerBuild"] = leaf(i32(7));
    Children odd = expectedChildren();
    // An order both open and credited is credited; one without an order id is no order.
    odd["purchaseLedger"] = node({{"credited", node({{"0", order(2, "GPA.2", "p.b")}, {"1", order(2, "", "p.c")}})},
                                  {"open", node({{"0", order(2, "GPA.1", "p.a")}, {"1", order(2, "GPA.2", "p.b")}})}});
    // Without the ledger key both orders are unknown, which is why the first case expects no open
    // order although the rest of the record loads as usual.
    const Case cases[] = {
        {"written before the ledger was kept", older, false, PurchaseLedger::State::kUnknown},
        {"written by a newer build", newer, true, PurchaseLedger::State::kCredited},
        {"an order in both lists", odd, true, PurchaseLedger::State::kCredited},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the file of the previous case, and the reset below clears the ledger that case
        // filled.
        ASSERT_TRUE(kzq::CommonUtils::saveDataToFile(dir.file("save.data"), node(c.record), kzq::settings::kSaveFileKey,
                                                     kzq::settings::kSaveFileOffset, kzq::settings::kSaveFileMask,
                                                     false));
        testsupport::resetGameCore();
        LogicMan::getInstance()->setDataPath(dir.file("save.data"));
        ASSERT_TRUE(LogicMan::getInstance()->loadData());
        EXPECT_EQ(game->coins, 123456);
        const PurchaseLedger* ledger = PurchaseLedger::getInstance();
        EXPECT_EQ(ledger->isOpen(2, "GPA.1", "p.a"), c.firstOpen);
        EXPECT_EQ(ledger->stateOf(2, "GPA.2", "p.b"), c.second);
        // In the third case this order stands in the credited list with an empty id and must be
        // dropped on loading. In the other two it was never there.
        EXPECT_EQ(ledger->stateOf(2, "", "p.c"), PurchaseLedger::State::kUnknown);
    }
}

TEST_F(SaveFileTest, TheUncollectedDailyBonusDayIsAKeyOfItsOwnThatOlderFilesLack) {
    // An older build reads its keys by name: every one of them is written as before.
    fillSmallState();
    kzq::KeyedStream stream;
    stream.push(*game);
    // Parses the bytes just written, to look at the top-level keys by name.
    const kzq::KeyedStream written(stream.data());
    Children olderKeys = expectedChildren();
    olderKeys.erase("dailyBonusPendingDay");
    for (const auto& [key, bytes] : olderKeys) {
        ASSERT_EQ(written.children().count(key), 1u) << key;
    }
    // The exact size, 23 older keys and one new, also catches a further key that was added without
    // being entered in expectedChildren().
    EXPECT_EQ(written.children().size(), olderKeys.size() + 1);
    // An older build's file has no such key: nothing waits to be collected.
    ASSERT_TRUE(kzq::CommonUtils::saveDataToFile(dir.file("save.data"), node(olderKeys), kzq::settings::kSaveFileKey,
                                                 kzq::settings::kSaveFileOffset, kzq::settings::kSaveFileMask, false));
    testsupport::resetGameCore();
    LogicMan::getInstance()->setDataPath(dir.file("save.data"));
    ASSERT_TRUE(LogicMan::getInstance()->loadData());
    // The bonus day itself is still read as 2, so a missing pending day must not be filled in from
    // it, or the player could collect the same day again.
    EXPECT_EQ(game->dailyBonusPendingDay, 0);
    EXPECT_EQ(game->dailyBonusDay, 2);
    EXPECT_EQ(game->checkDailyBonusTime, 11);
}

TEST_F(SaveFileTest, UnreadableFileIsMovedAsideAndThePlayerStartsNew) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The three cases fail at different points: text that was never encoded, a file with no bytes,
    // and a proper envelope made with another key. An empty file is not treated like a missing
    // one.
    const Case cases[] = {
        {"garbage", std::string("not a save file at all, just text")},
        {"empty", std::string()},
        {"another key", "a player's record under another key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so that the listing below holds nothing from the case
        // before.
        testsupport::TempDir folder;
        const std::string path = folder.file("save.data");
        std::string bytes = c.bytes;
        if (std::string(c.what) == "another key") {
            // Encodes the string in place, so from here on bytes is what goes into the file and
            // what the moved file is compared with.
            ASSERT_TRUE(kzq::CommonUtils::encodeData(bytes, "0123456789abcdef0123456789abcdef", 1, 2, false));
        }
        testsupport::putFile(path, bytes);
        testsupport::resetGameCore();
        LogicMan::getInstance()->setDataPath(path);
        engine::testing::LogCapture log;
        // False reports that the save was lost, yet the game is left in a playable state with the
        // new player's balance.
        EXPECT_FALSE(LogicMan::getInstance()->loadData());
        EXPECT_EQ(game->coins, Game::kNewPlayerCoins);
        EXPECT_TRUE(log.contains("error:LogicMan::loadData"));
        // The unreadable bytes are kept under a new name, untouched.
        const std::vector<std::string> names = testsupport::TempDir::namesIn(folder.path());
        // One name means that the file was renamed and not copied, and that loading has not yet
        // written a new save.
        ASSERT_EQ(names.size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. What follows the prefix is left open.
        EXPECT_EQ(names[0].rfind("save.data.bad-", 0), 0u) << names[0];
        EXPECT_EQ(testsupport::slurp(folder.file(names[0])), bytes);
        // The new player's save goes to the old name.
        EXPECT_TRUE(LogicMan::getInstance()->saveData());
        EXPECT_TRUE(kzq::CommonUtils::isFileExist(path));
        // Checked a second time, because the save just made must not touch the bytes that were set
        // aside.
        EXPECT_EQ(testsupport::slurp(folder.file(names[0])), bytes);
    }
}

TEST_F(SaveFileTest, RecordThatFailsPartWayLeavesNoFieldBehind) {
    // A well-formed envelope whose record breaks after "coins": a 2-byte level.
    const std::string broken = node({{"coins", leaf(i64(999999))}, {"level", leaf(le(1, 2))}});
    ASSERT_TRUE(kzq::CommonUtils::saveDataToFile(dir.file("save.data"), broken, kzq::settings::kSaveFileKey,
                                                 kzq::settings::kSaveFileOffset, kzq::settings::kSaveFileMask, false));
    // Put in before loading, to show that the fallback to a new player clears the ledger too and
    // not just the game's own fields.
    PurchaseLedger::getInstance()->noteSent(2, "GPA.9", "p.a");
    engine::testing::LogCapture log;
    EXPECT_FALSE(LogicMan::getInstance()->loadData());
    // The balance taken from the broken record must not survive, or a damaged file would leave a
    // mix of old and new state.
    EXPECT_EQ(game->coins, Game::kNewPlayerCoins);
    EXPECT_EQ(game->level, 0);
    EXPECT_FALSE(PurchaseLedger::getInstance()->isOpen(2, "GPA.9", "p.a"));  // a new player has sent nothing
}

TEST_F(SaveFileTest, ASaveThatCannotBeWrittenSaysSo) {
    // A folder that is a file stands in for a read-only or full one (tests may
    // run as root, who may write anywhere).
    testsupport::putFile(dir.file("folder"), "a file");
    LogicMan* logic = LogicMan::getInstance();
    // A path that leads through a regular file cannot be opened by any user, so the failure does
    // not depend on permissions.
    logic->setDataPath(dir.file("folder") + "/save.data");
    engine::testing::LogCapture log;
    EXPECT_FALSE(logic->saveData());
    EXPECT_TRUE(log.contains("error:LogicMan::saveData, save failed, path=" + dir.file("folder") + "/save.data"));
    logic->periodSaveData(10.0f);
    // The background save reports its failure when it runs, so the errors can be counted only
    // after it has finished.
    logic->waitForSaves();
    // One error from the direct save and one from the background save: neither may fail silently
    // or report twice.
    EXPECT_EQ(log.count("error:"), 2u);
}

TEST_F(SaveFileTest, TemporaryFilesOfKilledSavesAreRemovedAtTheNextStart) {
    // The name is a dot, the save file's name, the process id, a number and "tmp". This one
    // carries the id of the running process.
    const std::string ours = ".save.data." + std::to_string(::getpid()) + ".0.tmp";
    const std::vector<std::string> stale = {".save.data.424242.0.tmp", ".save.data.1.17.tmp"};
    // Names that only look alike stay, and so does a temporary file of this
    // process, which may be a save in flight.
    const std::vector<std::string> kept = {
        ".other.1.0.tmp", ".save.data.1.tmp", ".save.data.x.0.tmp", ".save.data.keep", ours, "save.data.1.0.tmp"};
    // Plants both groups with the same content, so that the name alone can decide which files go.
    for (const auto* names : {&stale, &kept}) {
        for (const std::string& name : *names) testsupport::putFile(dir.file(name), "left by a killed save");
    }
    fillSmallState();
    ASSERT_TRUE(LogicMan::getInstance()->saveData());
    testsupport::resetGameCore();
    LogicMan::getInstance()->setDataPath(dir.file("save.data"));
    ASSERT_TRUE(LogicMan::getInstance()->loadData());
    EXPECT_EQ(game->coins, 123456);
    // The two stale names are missing from this list, so the comparison checks their removal and
    // the survival of the others in one go.
    std::vector<std::string> expected = kept;
    expected.push_back("save.data");
    // The listing is compared element by element, so the expected names have to be in sorted order
    // as well.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(testsupport::TempDir::namesIn(dir.path()), expected);
}

TEST_F(SaveFileTest, AFileFarLargerThanAnySaveIsRefusedUnread) {
    // Sparse: large on paper, no disk used.
    const std::string path = dir.file("save.data");
    testsupport::putFile(path, "");
    // Growing a file with truncate() fills it with zeros that need no disk blocks. One byte over
    // the limit is the smallest size that must be refused.
    ASSERT_EQ(::truncate(path.c_str(), kzq::CommonUtils::kMaxStoredFileBytes + 1), 0);
    engine::testing::LogCapture log;
    EXPECT_FALSE(LogicMan::getInstance()->loadData());
    // The message shows that the size was the reason. Zeros would also fail to decode, so the
    // false result alone would not prove that the file was left unread.
    EXPECT_TRUE(log.contains("error:CommonUtils::loadDataFromFile, file too large, path=" + path));
    EXPECT_EQ(game->coins, Game::kNewPlayerCoins);
    EXPECT_FALSE(kzq::CommonUtils::isFileExist(path));  // moved aside, kept
}

TEST_F(SaveFileTest, NoDocumentsDirectoryMeansNothingIsSaved) {
    LogicMan::getInstance()->setDataPath("");
    engine::testing::LogCapture log;
    // Without the Java side the documents directory is unknown.
    EXPECT_FALSE(LogicMan::getInstance()->saveData());
}

}  // namespace
