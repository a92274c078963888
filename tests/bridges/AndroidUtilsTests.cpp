// kzq::AndroidUtils, the mail helper and the packaged-asset reads on a real VM
// with the app's Java classes and the app package built from resources/.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "bridges/JavaHost.h"
#include "engine/JniHelper.h"
#include "kzq/android/AndroidMailHelper.h"
#include "kzq/android/AndroidUtils.h"
#include "support/ConcurrentCalls.h"
#include "support/TestJvm.h"

namespace bridgetests {
namespace {

using kzq::AndroidUtils;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class AndroidUtilsTest : public BridgeTest {};

std::string resource(const std::string& name) { return testsupport::slurp(QUORVANE_RESOURCES_DIR "/" + name); }

TEST_F(AndroidUtilsTest, LanguageIndexFollowsTheLocaleText) {
    struct Case {
        const char* locale;
        int index;
    };
    const Case cases[] = {
        {"zh_TW", 2},  {"zh_HK", 2},  {"zh_MO", 2}, {"zh_Hant_HK", 2}, {"zh_Hant", 2}, {"zh_CN", 1},  {"zh_SG", 1},
        {"zh", 1},     {"en_US", 0},  {"en_GB", 0}, {"fr_FR", 3},      {"it_IT", 4},   {"de_DE", 5},  {"es_ES", 6},
        {"nl_NL", 7},  {"ru_RU", 8},  {"ko_KR", 9}, {"ja_JP", 10},     {"hu_HU", 11},  {"pt_BR", 12}, {"ar_EG", 13},
        {"nb_NO", 14}, {"pl_PL", 15}, {"sv_SE", 0}, {"", 0},           {"z", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        setAnswer("device.language", c.locale);
        EXPECT_EQ(AndroidUtils::getLanguage(), c.index);
    }
    // Asked afresh every time.
    EXPECT_THAT(recordedCalls("Utils.getCurrentLanguage"), SizeIs(std::size(cases)));
}

TEST_F(AndroidUtilsTest, UpTimeInWholeSeconds) {
    struct Case {
        const char* millis;
        int64_t seconds;
    };
    const Case cases[] = {{"0", 0}, {"999", 0}, {"12999", 12}, {"13000", 13}, {"8640000000123", 8640000000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.millis);
        setAnswer("device.upTimeMillis", c.millis);
        EXPECT_EQ(AndroidUtils::sysUpTime(), c.seconds);
        EXPECT_EQ(AndroidUtils::sysUpTimeInMillis(), std::stoll(c.millis));
    }
}

TEST_F(AndroidUtilsTest, FreeSpace) {
    setAnswer("device.internalFreeSpace", "123456789012");
    setAnswer("device.externalFreeSpace", "987654321098");
    EXPECT_EQ(AndroidUtils::getInternalAvailSize(), 123456789012LL);
    EXPECT_EQ(AndroidUtils::getExternalAvailSize(), 987654321098LL);
    // Not writable: 0 whatever space the storage has, and Java is not asked for it.
    setAnswer("device.externalWritable", "false");
    EXPECT_EQ(AndroidUtils::getExternalAvailSize(), 0);
    EXPECT_THAT(recordedCalls("IO.getExternalFreeSpace"), SizeIs(1));
}

TEST_F(AndroidUtilsTest, ForwardersAskTheirOwnJavaMethod) {
    struct Case {
        const char* answerKey;
        std::string (*call)();
    };
    const Case cases[] = {
        {"device.mobileCountry", AndroidUtils::getMobileISOCountryCode},
        {"device.simCountry", AndroidUtils::getSimCardISOCountryCode},
        {"device.localeCountry", AndroidUtils::getLocaleISOCountryCode},
        {"device.appName", AndroidUtils::getLocalizedAppName},
    };
    for (const Case& c : cases) setAnswer(c.answerKey, std::string("value of ") + c.answerKey);
    for (const Case& c : cases) EXPECT_EQ(c.call(), std::string("value of ") + c.answerKey);
    setAnswer("device.iconId", "2130837600");
    EXPECT_EQ(AndroidUtils::getIconId(), 2130837600);
    setAnswer("device.externalReadable", "false");
    setAnswer("device.externalWritable", "true");
    EXPECT_FALSE(AndroidUtils::isExternalReadable());
    EXPECT_TRUE(AndroidUtils::isExternalWritable());
    EXPECT_NE(AndroidUtils::createUUID(), AndroidUtils::createUUID());
    EXPECT_EQ(AndroidUtils::getPackageName(), kzq::settings::kPackageName);
}

TEST_F(AndroidUtilsTest, PublicDirectoryIsAHiddenAppFolderAskedEveryTime) {
    setAnswer("device.externalStorageDir", "/storage/emulated/0");
    EXPECT_EQ(AndroidUtils::getExternalPublicDirectory(),
              std::string("/storage/emulated/0/.") + kzq::settings::kPackageName + "/");
    setAnswer("device.externalStorageDir", "/mnt/sdcard");
    EXPECT_EQ(AndroidUtils::getExternalPublicDirectory(),
              std::string("/mnt/sdcard/.") + kzq::settings::kPackageName + "/");
    // No shared storage: no folder, rather than one at the root of the file system.
    setAnswer("device.externalStorageDir", "");
    EXPECT_EQ(AndroidUtils::getExternalPublicDirectory(), "");
}

TEST_F(AndroidUtilsTest, AppLinkOpensOnlyOnGooglePlay) {
    struct Case {
        int releasePlatform;
        const char* javaResult;
        bool opened;
    };
    const Case cases[] = {
        {0, "true", false}, {1, "true", false}, {1001, "true", false}, {1000, "true", true}, {1000, "false", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.releasePlatform);
        AndroidUtils::setReleasePlatform(c.releasePlatform);
        setAnswer("device.openURLResult", c.javaResult);
        EXPECT_EQ(AndroidUtils::openAppLink("kzq.quorvane"), c.opened);
    }
    AndroidUtils::setReleasePlatform(0);
    // Only the two Google Play cases reached Java.
    EXPECT_THAT(recordedCalls("Utils.openURL"),
                ElementsAre(RecordedCall{"Utils.openURL", {"market://details?id=kzq.quorvane"}},
                            RecordedCall{"Utils.openURL", {"market://details?id=kzq.quorvane"}}));
}

TEST_F(AndroidUtilsTest, MailAndQuitDialogReachJava) {
    kzq::AndroidMailHelper::getInstance()->sendMail("help@example.org", "Hi", "Body text");
    AndroidUtils::initQuitDialogText("Exit", "Really exit?", "OK", "Cancel", true);
    AndroidUtils::showQuitDialog();
    EXPECT_THAT(recordedCalls(),
                ElementsAre(RecordedCall{"Mail.send", {"help@example.org", "Hi", "Body text"}},
                            RecordedCall{"QuitDialog.init", {"Exit", "Really exit?", "OK", "Cancel", "true"}},
                            RecordedCall{"QuitDialog.show", {"Exit", "Really exit?", "OK", "Cancel"}}));
}

// The only test that touches the directory caches, which live for the process.
TEST_F(AndroidUtilsTest, DirectoryCachesAreFilledOnceUnderConcurrentFirstCalls) {
    setAnswer("device.internalCacheDir", "/phone/cache");
    setAnswer("device.internalFilesDir", "/phone/files");
    setAnswer("device.externalCacheDir", "");  // an empty answer is kept like any other
    setAnswer("device.externalFilesDir", "/sdcard/files");
    setAnswer("device.callDelayMillis", "20");  // widens the window in which threads pile up

    const std::vector<std::function<std::string()>> getters = {
        AndroidUtils::getInternalCacheDirectory,    AndroidUtils::getInternalDocumentDirectory,
        AndroidUtils::getInternalTempDirectory,     AndroidUtils::getExternalCacheDirectory,
        AndroidUtils::getExternalDocumentDirectory, AndroidUtils::getExternalTempDirectory};
    const std::vector<std::string> expected = {
        "/phone/cache", "/phone/files", "/phone/cache/.tmp", "", "/sdcard/files", ""};
    constexpr int kThreads = 16;
    const std::vector<std::vector<std::string>> seen = testsupport::callFromThreadsAtOnce(kThreads, getters);

    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(seen[t], expected) << "thread " << t;
    for (const char* call :
         {"IO.getInternalCacheDir", "IO.getInternalFilesDir", "IO.getExternalCacheDir", "IO.getExternalFilesDir"}) {
        EXPECT_THAT(recordedCalls(call), SizeIs(1)) << call;
    }
    // Later answers change nothing.
    setAnswer("device.callDelayMillis", "0");
    setAnswer("device.internalCacheDir", "/elsewhere");
    setAnswer("device.externalCacheDir", "/now/mounted");
    for (size_t g = 0; g < getters.size(); ++g) EXPECT_EQ(getters[g](), expected[g]);
    EXPECT_THAT(recordedCalls(), SizeIs(4));
}

TEST_F(AndroidUtilsTest, ResBundlePathIsAPackagedAssetOnly) {
    struct Case {
        const char* name;
        bool found;
    };
    const Case cases[] = {
        {"test/apk-probe.png", true},
        {"assets/test/apk-probe.txt", true},
        {"test/missing.png", false},
        {"", false},
        {"/abs/file.png", false},
        {"/test/apk-probe.png", false},
        {"AndroidManifest.xml", false},  // in the package, but outside its assets
        {"test", false},                 // a folder is no file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = "untouched";
        EXPECT_EQ(AndroidUtils::findResBundlePath(c.name, path), c.found);
        EXPECT_EQ(path, c.found ? c.name : "untouched");
    }
    EXPECT_THAT(recordedCalls(), IsEmpty());  // the package is read in place, Java is not asked
}

TEST_F(AndroidUtilsTest, ReadResReadsAssetsAndFiles) {
    struct Case {
        const char* name;
        const char* source;  // in resources/
    };
    const Case cases[] = {{"test/apk-probe.png", "test/apk-probe.png"},  // stored
                          {"test/apk-probe.txt", "test/apk-probe.txt"},  // deflated
                          {"assets/test/apk-probe.txt", "test/apk-probe.txt"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string data = "old";
        ASSERT_TRUE(AndroidUtils::readRes(c.name, true, data));
        EXPECT_EQ(data, resource(c.source));
    }
    int64_t size = -1;
    EXPECT_EQ(AndroidUtils::readRes("test/missing.txt", true, size), nullptr);
    std::string kept = "kept";
    EXPECT_FALSE(AndroidUtils::readRes("test/missing.txt", true, kept));
    EXPECT_EQ(kept, "kept");

    const std::string file = testsupport::JvmEnvironment::dataDir() + "/plain.bin";
    testsupport::putFile(file, std::string("\x00\x01\x02 bytes", 9));
    std::unique_ptr<unsigned char[]> bytes(AndroidUtils::readRes(file, false, size));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.get()), static_cast<size_t>(size)),
              std::string("\x00\x01\x02 bytes", 9));
    // A packaged name is no file, and a file is no packaged asset.
    EXPECT_FALSE(AndroidUtils::readRes("test/apk-probe.txt", false, kept));
    EXPECT_FALSE(AndroidUtils::readRes(file, true, kept));
}

TEST_F(AndroidUtilsTest, RangeReadsOfAStoredAssetComeFromThePackageFile) {
    const std::string png = resource("test/apk-probe.png");
    const auto size = static_cast<int64_t>(png.size());
    ASSERT_GT(size, 20);
    struct Case {
        int64_t offset;
        int64_t len;
        bool ok;
    };
    const Case cases[] = {
        {0, size, true},      {5, 10, true},        {size - 1, 1, true}, {size, 0, true},
        {0, size + 1, false}, {size - 3, 4, false}, {-1, 2, false},      {2, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.offset) + "+" + std::to_string(c.len));
        std::vector<char> buf(static_cast<size_t>(std::max<int64_t>(c.len, 1)), '#');
        EXPECT_EQ(AndroidUtils::preadRes("test/apk-probe.png", true, c.offset, buf.data(), c.len), c.ok);
        if (c.ok) {
            EXPECT_EQ(std::string(buf.data(), static_cast<size_t>(c.len)), png.substr(c.offset, c.len));
        }
    }
}

TEST_F(AndroidUtilsTest, RangeArraysOfAStoredAsset) {
    const std::string png = resource("test/apk-probe.png");
    const auto size = static_cast<int64_t>(png.size());
    struct Case {
        int64_t offset;
        int64_t len;
        int64_t expectedLen;  // -1: null
    };
    const Case cases[] = {
        {0, -1, size}, {10, -1, size - 10}, {10, 5, 5},        {10, size, size - 10},  // past the end: to the end
        {size, 1, -1}, {-1, 1, -1},         {size - 1, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.offset) + "+" + std::to_string(c.len));
        int64_t outLen = -7;
        std::unique_ptr<unsigned char[]> bytes(
            AndroidUtils::preadRes("test/apk-probe.png", true, c.offset, c.len, outLen));
        if (c.expectedLen < 0) {
            EXPECT_EQ(bytes, nullptr);
            continue;
        }
        ASSERT_NE(bytes, nullptr);
        EXPECT_EQ(outLen, c.expectedLen);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.get()), static_cast<size_t>(outLen)),
                  png.substr(c.offset, c.expectedLen));
    }
}

TEST_F(AndroidUtilsTest, RangeReadsFailWithoutAUsableRange) {
    char buf[4];
    int64_t outLen = 0;
    // A deflated asset has no bytes to read in place.
    EXPECT_FALSE(AndroidUtils::preadRes("test/apk-probe.txt", true, 0, buf, 4));
    EXPECT_EQ(AndroidUtils::preadRes("test/apk-probe.txt", true, 0, 4, outLen), nullptr);
    // Three numbers, a negative start, a range past the package file's end.
    for (const char* answer : {"1,2,3", "-5,10", "100000000,10", "9223372036854775800,100"}) {
        SCOPED_TRACE(answer);
        setAnswer("device.assetStartOffsetSize", answer);
        EXPECT_FALSE(AndroidUtils::preadRes("test/apk-probe.png", true, 0, buf, 4));
        EXPECT_EQ(AndroidUtils::preadRes("test/apk-probe.png", true, 0, 4, outLen), nullptr);
    }
    setAnswer("device.assetStartOffsetSize", "1,2,3");
    int64_t start = 0;
    int64_t size = 0;
    EXPECT_FALSE(AndroidUtils::getAssetStartOffsetSize("test/apk-probe.png", start, size));
}

TEST_F(AndroidUtilsTest, RangeReadsOfPlainFiles) {
    const std::string file = testsupport::JvmEnvironment::dataDir() + "/range.bin";
    testsupport::putFile(file, "0123456789");
    char buf[3];
    ASSERT_TRUE(AndroidUtils::preadRes(file, false, 4, buf, 3));
    EXPECT_EQ(std::string(buf, 3), "456");
    EXPECT_FALSE(AndroidUtils::preadRes(file, false, 8, buf, 3));
    int64_t outLen = 0;
    std::unique_ptr<unsigned char[]> rest(AndroidUtils::preadRes(file, false, 7, -1, outLen));
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(rest.get()), static_cast<size_t>(outLen)), "789");
    EXPECT_THAT(recordedCalls(), IsEmpty());
}

}  // namespace
}  // namespace bridgetests
