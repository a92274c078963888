/*
 * Tests the key-value store through its singleton and through the text file behind it. Setters
 * change memory, flush writes the file, and a new instance reads it back, so tests drop the
 * instance to imitate a restart. The writable folder has to be set before the instance is fetched,
 * because that is where the store is loaded from. Damaged and unwritable files are produced with
 * the temporary folder.
 */
#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "engine/testing/LogCapture.h"

namespace {

using engine::FileUtils;
using engine::UserDefault;
using engsvc_test::TempFolder;

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The path is set before the old instance is dropped, so the next getInstance call can
        // only load from this test's folder.
        FileUtils::setWritablePath(tmp.path("writable"));
        UserDefault::destroyInstance();
    }
    // Runs before tmp is removed and keeps values from leaking into the next test.
    void TearDown() override { UserDefault::destroyInstance(); }

    // The store as the next process start would see it.
    static UserDefault* reloaded() {
        // Nothing is flushed here, so unsaved values are lost. Pointers to the old instance are
        // invalid afterwards, which is why callers assign the result to their own pointer.
        UserDefault::destroyInstance();
        return UserDefault::getInstance();
    }

    TempFolder tmp;
};

TEST_F(UserDefaultTest, ValuesSurviveFlushAndReload) {
    UserDefault* store = UserDefault::getInstance();
    EXPECT_EQ(UserDefault::getFilePath(), tmp.path("writable/UserDefault.txt"));
    store->setBoolForKey("music_on", false);
    store->setBoolForKey("sound_on", true);
    store->setIntegerForKey("level", -42);
    store->setFloatForKey("volume", 0.1f);
    store->setDoubleForKey("ratio", 1.0 / 3.0);
    // Tab and line feed separate fields and records in the file, and the percent sign starts an
    // escape, so this value comes back intact only if all of them are escaped.
    store->setStringForKey("name", "tab\there, line\nfeed, 100% sure\r");
    store->setStringForKey("", "empty key");
    ASSERT_TRUE(store->flush());

    store = reloaded();
    EXPECT_FALSE(store->getBoolForKey("music_on", true));
    EXPECT_TRUE(store->getBoolForKey("sound_on", false));
    EXPECT_EQ(store->getIntegerForKey("level"), -42);
    // Exact comparison is intended: the number must be written with enough digits to give back the
    // same float, and the same holds for the double below.
    EXPECT_EQ(store->getFloatForKey("volume"), 0.1f);
    EXPECT_EQ(store->getDoubleForKey("ratio"), 1.0 / 3.0);
    EXPECT_EQ(store->getStringForKey("name"), "tab\there, line\nfeed, 100% sure\r");
    EXPECT_EQ(store->getStringForKey(""), "empty key");
    EXPECT_EQ(tmp.list("writable"), std::vector<std::string>{"UserDefault.txt"}) << "no temporary file left";
}

TEST_F(UserDefaultTest, AbsentKeysGiveTheDefaultAndStoredOnesConvert) {
    UserDefault* store = UserDefault::getInstance();
    // Both settings flags are true when absent.
    EXPECT_TRUE(store->getBoolForKey("music_on", true));
    EXPECT_EQ(store->getIntegerForKey("none", 7), 7);
    EXPECT_EQ(store->getStringForKey("none", "dflt"), "dflt");
    // Values convert on reading: the string "0" is a false bool, and the integer 3 reads as "3" or
    // as true.
    store->setStringForKey("flag", "0");
    store->setIntegerForKey("count", 3);
    EXPECT_FALSE(store->getBoolForKey("flag", true));
    EXPECT_EQ(store->getStringForKey("count"), "3");
    EXPECT_TRUE(store->getBoolForKey("count"));
    store->deleteValueForKey("count");
    // Deleting an absent key does nothing, and the key deleted above is answered by the default
    // again.
    store->deleteValueForKey("never there");
    EXPECT_EQ(store->getIntegerForKey("count", -1), -1);
}

TEST_F(UserDefaultTest, OnlyFlushedValuesReachTheFile) {
    UserDefault* store = UserDefault::getInstance();
    store->setBoolForKey("music_on", false);
    ASSERT_TRUE(store->flush());
    store->setBoolForKey("music_on", true);
    store->setIntegerForKey("unsaved", 1);
    // The flushed false comes back, not the later true, so dropping the instance does not save on
    // its own.
    store = reloaded();
    EXPECT_FALSE(store->getBoolForKey("music_on", true));
    EXPECT_EQ(store->getIntegerForKey("unsaved", 0), 0);
}

TEST_F(UserDefaultTest, FileHasTheDocumentedLayout) {
    UserDefault* store = UserDefault::getInstance();
    // Set first but expected last, so the file does not follow the order of the calls. A record is
    // a type letter, the key and the value, split by tabs; "%" is written as %25 and a tab as %09,
    // in keys as well as in values.
    store->setStringForKey("z%key", "a\tb");
    store->setBoolForKey("b", true);
    store->setFloatForKey("f", 0.5f);
    store->setIntegerForKey("i", 12);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(tmp.read("writable/UserDefault.txt"),
              "engine-userdefault 1\n"
              "b\tb\ttrue\n"
              "f\tf\t0.5\n"
              "i\ti\t12\n"
              "s\tz%25key\ta%09b\n");
}

TEST_F(UserDefaultTest, DamagedFilesLoseOnlyWhatIsDamaged) {
    struct Case {
        std::string file;
        int expectedLevel;  // -1: the store is empty
        size_t expectedErrors;
    };
    // A wrong first line discards the whole file with one error, while an empty file is simply an
    // empty store. Below a good header, a bad record costs itself and one error, and the level
    // record after it is still read.
    const Case cases[] = {
        {"engine-userdefault 1\ni\tlevel\t5\n", 5, 0},
        {"engine-userdefault 1\ni\tlevel\t5", 5, 0},  // no final line feed
        {"something else\ni\tlevel\t5\n", -1, 1},
        {"", -1, 0},
        {"engine-userdefault 1\nx\tbad\t1\ni\tlevel\t5\n", 5, 1},     // unknown type
        {"engine-userdefault 1\ni level 5\ni\tlevel\t6\n", 6, 1},     // no tabs
        {"engine-userdefault 1\ns\tk%4\tv\ni\tlevel\t7\n", 7, 1},     // cut escape
        {"engine-userdefault 1\nb\tflag\tyes\ni\tlevel\t8\n", 8, 1},  // not a bool
        {"engine-userdefault 1\n\ni\tlevel\t9\n\n", 9, 0},            // blank lines
    };
    for (const Case& c : cases) {
        // The file must be in place before reloaded() creates the instance, and the capture must
        // exist by then too, because the load errors are logged at that point.
        tmp.write("writable/UserDefault.txt", c.file);
        engine::testing::LogCapture log;
        UserDefault* store = reloaded();
        EXPECT_EQ(store->getIntegerForKey("level", -1), c.expectedLevel) << c.file;
        EXPECT_EQ(log.count("error:UserDefault::load"), c.expectedErrors) << c.file;
    }
}

TEST_F(UserDefaultTest, FailedFlushKeepsTheOldFileAndTheValues) {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("level", 1);
    ASSERT_TRUE(store->flush());
    // Make the folder unwritable for the temporary file by replacing it with a file.
    tmp.write("blocker", "x");
    // The path leads through a regular file, so the folder cannot be created and the flush has
    // nowhere to write.
    FileUtils::setWritablePath(tmp.path("blocker/sub"));
    // This store starts empty, since the new path has no file; the level 1 from before stays on
    // disk in the first folder.
    store = reloaded();
    store->setIntegerForKey("level", 2);
    engine::testing::LogCapture log;
    EXPECT_FALSE(store->flush());
    EXPECT_TRUE(log.contains("error:UserDefault::flush, cannot write"));
    // The failed flush does not undo the change in memory, so a later flush could still save it.
    EXPECT_EQ(store->getIntegerForKey("level"), 2);

    FileUtils::setWritablePath(tmp.path("writable"));
    // Back at the first folder, the old file still holds 1; the 2 never reached it.
    EXPECT_EQ(reloaded()->getIntegerForKey("level"), 1);
}

}  // namespace
