// Every bridge function reaches its Java method (class path, name and signature
// right) and passes its arguments and answers through unchanged.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <set>

#include "bridges/JavaHost.h"
#include "kzq/android/IOBridge.h"
#include "kzq/android/MailBridge.h"
#include "kzq/android/QuitDialogBridge.h"
#include "kzq/android/UtilsBridge.h"
#include "support/TestJvm.h"

namespace bridgetests {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;
using testsupport::JvmEnvironment;

// Calls the kzq_android_* bridge functions on a real Java VM and checks both ends of each call.
// The usual path is setAnswer, which stores text under a key for the Java side, then the bridge
// call, then a check of its result and of the calls listed by recordedCalls. An answer has to be
// set before the bridge that reads it is called. Tests that set no answer check the defaults
// instead: folders below the data folder, a range read from the package, generated ids. The last
// test compares the set of Java methods reached with the set the classes declare.
class Bridges : public BridgeTest {};

// A path that does not exist gives false like one that is a plain file, so the same check proves
// both presence and removal. stat follows links, so a link to a folder counts as a folder.
bool isDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Each row ties one bridge to the Java method it must reach and to the key that method answers
// from. A bridge bound to a neighbour's method would return the wrong text and leave its own
// method without a recorded call.
TEST_F(Bridges, StringBridgesReturnTheJavaAnswerAndCallOnce) {
    struct Case {
        const char* bridge;
        std::function<std::string()> call;
        const char* javaCall;
        const char* answerKey;
    };
    const Case cases[] = {
        {"getInternalFilesDir", kzq_android_getInternalFilesDir, "IO.getInternalFilesDir", "device.internalFilesDir"},
        {"getInternalCacheDir", kzq_android_getInternalCacheDir, "IO.getInternalCacheDir", "device.internalCacheDir"},
        {"getExternalFilesDir", kzq_android_getExternalFilesDir, "IO.getExternalFilesDir", "device.externalFilesDir"},
        {"getExternalCacheDir", kzq_android_getExternalCacheDir, "IO.getExternalCacheDir", "device.externalCacheDir"},
        {"getExternalStorageDir", kzq_android_getExternalStorageDir, "IO.getExternalStorageDir",
         "device.externalStorageDir"},
        {"getUDID", kzq_android_utils_getUDID, "Utils.getUDID", "device.udid"},
        {"getCurrentLanguage", kzq_android_utils_getCurrentLanguage, "Utils.getCurrentLanguage", "device.language"},
        {"getMobileISOCountryCode", kzq_android_utils_getMobileISOCountryCode, "Utils.getMobileISOCountryCode",
         "device.mobileCountry"},
        {"getSimCardISOCountryCode", kzq_android_utils_getSimCardISOCountryCode, "Utils.getSimCardISOCountryCode",
         "device.simCountry"},
        {"getLocaleISOCountryCode", kzq_android_utils_getLocaleISOCountryCode, "Utils.getLocaleISOCountryCode",
         "device.localeCountry"},
        {"getLocalizedAppName", kzq_android_utils_getLocalizedAppName, "Utils.getLocalizedAppName", "device.appName"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bridge);
        // Distinct per case and not ASCII, so a swapped method or a lossy conversion shows.
        const std::string answer = std::string("answer of ") + c.bridge + " \xE6\x97\xA5\xF0\x9F\x8E\xB0";
        // The text ends in a three-byte and a four-byte UTF-8 sequence. JNI's modified UTF-8
        // writes the four-byte one as two three-byte surrogates, so a bridge that copied those
        // bytes as they are would fail the comparison.
        setAnswer(c.answerKey, answer);
        EXPECT_EQ(c.call(), answer);
        // The count is taken for this row's method alone and includes the whole test so far, so it
        // holds only while no two rows share a javaCall.
        EXPECT_THAT(recordedCalls(c.javaCall), SizeIs(1));
    }
}

// Each flag is asked for with both answers, since a bridge that returned a constant would still
// satisfy one of them. The second answer replaces the first under the same key, so a flag kept
// from the first call would fail too.
TEST_F(Bridges, FlagBridgesPassBothAnswers) {
    struct Case {
        std::function<bool()> call;
        const char* answerKey;
    };
    const Case cases[] = {{kzq_android_isExternalReadable, "device.externalReadable"},
                          {kzq_android_isExternalWritable, "device.externalWritable"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answerKey);
        setAnswer(c.answerKey, "true");
        EXPECT_TRUE(c.call());
        setAnswer(c.answerKey, "false");
        EXPECT_FALSE(c.call());
    }
}

// Apart from the icon id, each answer is too large for 32 bits, so a bridge that narrowed it would
// return another number. 64 GiB + 1 is 68719476737, of which the low 32 bits are just 1;
// 5000000007 would come back as 705032711.
TEST_F(Bridges, NumberBridgesCarryAll64Bits) {
    struct Case {
        std::function<int64_t()> call;
        const char* answerKey;
        int64_t answer;
    };
    // The icon id stays below 2147483647 and so fits a signed 32-bit integer. Its lambda widens it
    // with braces, which refuse to compile if the bridge's return type could lose value on the way
    // to int64_t.
    const Case cases[] = {
        {kzq_android_getInternalTotalSpace, "device.internalTotalSpace", 64LL * 1024 * 1024 * 1024 + 1},
        {kzq_android_getInternalFreeSpace, "device.internalFreeSpace", 5000000007LL},
        {kzq_android_getExternalTotalSpace, "device.externalTotalSpace", 128LL * 1024 * 1024 * 1024 + 3},
        {kzq_android_getExternalFreeSpace, "device.externalFreeSpace", 9000000011LL},
        {kzq_android_utils_sysUpTimeMillis, "device.upTimeMillis", 86400000LL * 400 + 17},
        {[] { return int64_t{kzq_android_utils_getIconId()}; }, "device.iconId", 2130837505LL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answerKey);
        setAnswer(c.answerKey, std::to_string(c.answer));
        EXPECT_EQ(c.call(), c.answer);
    }
}

// The arguments within a call differ from one another wherever they are not deliberately empty, so
// two swapped parameters would show in the recorded list. Line breaks, query characters and
// multi-byte text have to arrive unaltered.
TEST_F(Bridges, ArgumentsReachJavaInOrder) {
    setAnswer("device.openURLResult", "false");
    EXPECT_FALSE(kzq_android_utils_openURL("https://example.org/a?b=c&d=\xC3\xA9"));
    setAnswer("device.openURLResult", "true");
    EXPECT_TRUE(kzq_android_utils_openURL("market://details?id=kzq.quorvane"));
    kzq_android_mail_send("support@example.org", "Feedback \xE2\x9C\x89", "line one\nline two");
    // show takes no arguments, yet it is recorded with the four texts given here. It therefore has
    // to run after this init and before the next one, which replaces them with empty strings.
    kzq_android_quitdialog_init("Quit?", "Leave the game?", "Yes", "No", true);
    kzq_android_quitdialog_show();
    // Empty texts must arrive as four empty strings, neither dropped nor turned into null, and the
    // flag is now false where the first init passed true.
    kzq_android_quitdialog_init("", "", "", "", false);

    // Without a name recordedCalls lists the calls to all methods in the order made, so this fails
    // on an extra or reordered call as well as on a wrong argument.
    EXPECT_THAT(
        recordedCalls(),
        ElementsAre(RecordedCall{"Utils.openURL", {"https://example.org/a?b=c&d=\xC3\xA9"}},
                    RecordedCall{"Utils.openURL", {"market://details?id=kzq.quorvane"}},
                    RecordedCall{"Mail.send", {"support@example.org", "Feedback \xE2\x9C\x89", "line one\nline two"}},
                    RecordedCall{"QuitDialog.init", {"Quit?", "Leave the game?", "Yes", "No", "true"}},
                    RecordedCall{"QuitDialog.show", {"Quit?", "Leave the game?", "Yes", "No"}},
                    RecordedCall{"QuitDialog.init", {"", "", "", "", "false"}}));
}

TEST_F(Bridges, RmdirRemovesOnlyFoldersInsideTheDataFolder) {
    const std::string inside = JvmEnvironment::dataDir() + "/files/doomed";
    // mkdir makes one level at a time and fails if the folder is there already. The parents
    // therefore come first, and nothing earlier in the test may have created the files folder.
    ASSERT_EQ(::mkdir((JvmEnvironment::dataDir() + "/files").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(inside.c_str(), 0755), 0);
    // A nested folder holding a file makes the removal recursive: the plain system rmdir refuses a
    // folder that is not empty.
    ASSERT_EQ(::mkdir((inside + "/nested").c_str(), 0755), 0);
    testsupport::putFile(inside + "/nested/f.txt", "x");

    EXPECT_TRUE(kzq_android_rmdir(inside));
    EXPECT_FALSE(isDirectory(inside));
    EXPECT_FALSE(kzq_android_rmdir(inside));                     // already gone
    EXPECT_FALSE(kzq_android_rmdir(JvmEnvironment::dataDir()));  // the data folder itself stays
    EXPECT_FALSE(kzq_android_rmdir("/tmp"));                     // outside: refused
    EXPECT_TRUE(isDirectory("/tmp"));
    // The refused paths are recorded too, so the bridge hands each path to Java and the decision
    // to refuse is taken there.
    EXPECT_THAT(recordedCalls("IO.rmdir"),
                ElementsAre(RecordedCall{"IO.rmdir", {inside}}, RecordedCall{"IO.rmdir", {inside}},
                            RecordedCall{"IO.rmdir", {JvmEnvironment::dataDir()}}, RecordedCall{"IO.rmdir", {"/tmp"}}));
}

// Java answers with one text that the bridge splits at the comma: "5, 7" becomes start 5 and size
// 7, the blank being allowed. One number or three make the call return false.
TEST_F(Bridges, AssetRangeNeedsExactlyTwoNumbers) {
    struct Case {
        const char* answer;
        bool ok;
        int64_t start;
        int64_t size;
    };
    // The second row uses 2^33 and 2^32. The low 32 bits of both are zero, so a narrowed value
    // would come out as 0.
    const Case cases[] = {
        {"5, 7", true, 5, 7},     {"8589934592,4294967296", true, 8589934592LL, 4294967296LL},
        {"1,2,3", false, -1, -1}, {"9", false, -1, -1},
        {"null", false, -1, -1},  {"not a number", false, -1, -1},  // Java throws; the bridge falls back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        setAnswer("device.assetStartOffsetSize", c.answer);
        // Reset for each row, so numbers read by an earlier row cannot pass for this one's. After
        // a failure both must still read -1.
        int64_t start = -1;
        int64_t size = -1;
        EXPECT_EQ(kzq_android_getAssetStartOffsetSize("img/a.png", start, size), c.ok);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(size, c.size);
    }
    // Six is the number of rows above and has to change with them. It also shows that malformed
    // answers are not asked for a second time.
    EXPECT_THAT(recordedCalls("IO.getAssetStartOffsetSize"), SizeIs(6));
    // Only the path crosses to Java; start and size are outputs that the bridge fills from the
    // answer.
    EXPECT_EQ(recordedCalls("IO.getAssetStartOffsetSize").front().args, std::vector<std::string>{"img/a.png"});
}

TEST_F(Bridges, StoredAssetRangeComesFromThePackage) {
    int64_t start = 0;
    int64_t size = 0;
    // No answer is set here, so the range comes from the package itself. The test stops if this
    // fails, as the numbers would then mean nothing.
    ASSERT_TRUE(kzq_android_getAssetStartOffsetSize("test/apk-probe.png", start, size));
    // In a zip file a local header comes before an entry's data, so a real range cannot start at
    // 0, the value the variable was given.
    EXPECT_GT(start, 0);
    // A stored entry takes as many bytes in the package as the source file has, which would not
    // hold for a compressed one.
    EXPECT_EQ(size, static_cast<int64_t>(testsupport::slurp(QUORVANE_RESOURCES_DIR "/test/apk-probe.png").size()));
    // A deflated asset has no range to read in place; neither has a missing one.
    EXPECT_FALSE(kzq_android_getAssetStartOffsetSize("test/apk-probe.txt", start, size));
    EXPECT_FALSE(kzq_android_getAssetStartOffsetSize("test/missing.png", start, size));
}

TEST_F(Bridges, DefaultPlacesLieInTheDataFolderAndExist) {
    const std::string data = JvmEnvironment::dataDir();
    const std::string app = data + "/sdcard/Android/data/" + kzq::settings::kPackageName;
    EXPECT_EQ(kzq_android_getInternalFilesDir(), data + "/files");
    EXPECT_EQ(kzq_android_getInternalCacheDir(), data + "/cache");
    EXPECT_EQ(kzq_android_getExternalFilesDir(), app + "/files");
    EXPECT_EQ(kzq_android_getExternalCacheDir(), app + "/cache");
    EXPECT_EQ(kzq_android_getExternalStorageDir(), data + "/sdcard");
    // Looked at only after the getters have run, so a folder that is created on demand counts as
    // existing.
    for (const std::string& dir : {data + "/files", data + "/cache", app + "/files", app + "/cache"}) {
        EXPECT_TRUE(isDirectory(dir)) << dir;
    }
    // Unmounted shared storage reports no app folders.
    setAnswer("device.externalReadable", "false");
    EXPECT_EQ(kzq_android_getExternalFilesDir(), "");
    EXPECT_EQ(kzq_android_getExternalCacheDir(), "");
}

// 36 is the length of a UUID written out: 32 hexadecimal digits and 4 hyphens. The device id must
// repeat between calls, while each createUUID gives a new one that also differs from the device
// id.
TEST_F(Bridges, DeviceIdIsStableAndFreshIdsDiffer) {
    const std::string udid = kzq_android_utils_getUDID();
    EXPECT_THAT(udid, SizeIs(36));
    EXPECT_EQ(kzq_android_utils_getUDID(), udid);
    const std::string first = kzq_android_utils_createUUID();
    const std::string second = kzq_android_utils_createUUID();
    EXPECT_THAT(first, SizeIs(36));
    EXPECT_NE(first, second);
    EXPECT_NE(first, udid);
}

// Each public static method of the app's classes is reached by some bridge: a
// method renamed on either side, or a bridge with a wrong signature, shows here.
TEST_F(Bridges, EveryJavaMethodIsReachedByABridge) {
    // The results are dropped from here on; what counts is that each call leaves its method's name
    // in the record. The order is free, except that the dialog is initialised before it is shown.
    int64_t start = 0;
    int64_t size = 0;
    kzq_android_getInternalFilesDir();
    kzq_android_getInternalCacheDir();
    kzq_android_isExternalReadable();
    kzq_android_isExternalWritable();
    kzq_android_getExternalFilesDir();
    kzq_android_getExternalCacheDir();
    kzq_android_getExternalStorageDir();
    kzq_android_getInternalTotalSpace();
    kzq_android_getInternalFreeSpace();
    kzq_android_getExternalTotalSpace();
    kzq_android_getExternalFreeSpace();
    kzq_android_rmdir("/nonexistent");
    kzq_android_getAssetStartOffsetSize("test/apk-probe.png", start, size);
    kzq_android_utils_getUDID();
    kzq_android_utils_createUUID();
    kzq_android_utils_getCurrentLanguage();
    kzq_android_utils_getMobileISOCountryCode();
    kzq_android_utils_getSimCardISOCountryCode();
    kzq_android_utils_getLocaleISOCountryCode();
    kzq_android_utils_getLocalizedAppName();
    kzq_android_utils_getIconId();
    kzq_android_utils_sysUpTimeMillis();
    kzq_android_utils_openURL("https://example.org/");
    kzq_android_mail_send("a", "b", "c");
    kzq_android_quitdialog_init("a", "b", "c", "d", false);
    kzq_android_quitdialog_show();

    // Sets drop order and repeats, so a method reached twice counts once.
    std::set<std::string> reached;
    for (const RecordedCall& call : recordedCalls()) reached.insert(call.name);
    std::set<std::string> declared;
    for (const char* javaClass : {"kzq/utils/IO", "kzq/utils/Utils", "kzq/utils/Mail", "kzq/utils/QuitDialog"}) {
        const std::vector<std::string> names = callNamesOf(javaClass);
        // Names the class when its method list comes back empty, which the comparison below would
        // show only as a long difference.
        EXPECT_FALSE(names.empty()) << javaClass;
        declared.insert(names.begin(), names.end());
    }
    // Equality works both ways: a Java method without a bridge is missing on the left, and a call
    // to a class not listed above is missing on the right.
    EXPECT_EQ(reached, declared);
    // The sum is 13 methods of IO, 10 of Utils, 1 of Mail and 2 of QuitDialog. It guards against a
    // method vanishing from both sides together, which the comparison would accept.
    EXPECT_EQ(reached.size(), 26u);
}

}  // namespace
}  // namespace bridgetests
