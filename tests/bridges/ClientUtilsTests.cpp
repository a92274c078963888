// kzq::ClientUtils and kzq::Localization's device language on a real VM with the
// app's Java classes: caches filled once, forwarders reaching their Java method.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <vector>

#include "bridges/JavaHost.h"
#include "engine/AssetManager.h"
#include "engine/JniStaticMethod.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/core/Localization.h"
#include "support/ConcurrentCalls.h"
#include "support/TempDir.h"
#include "support/TestJvm.h"

namespace bridgetests {
namespace {

using kzq::ClientUtils;
using ::testing::ElementsAre;
using ::testing::SizeIs;
using testsupport::JvmEnvironment;

// Tests the layer above the bridges, where some answers are kept for the life of the process and
// others are asked of Java each time. For kept values the answers must be set before the first
// call, and later changes must have no effect. The device language and the plain forwarders must
// follow each new answer and leave one recorded call per request. The last test reads packaged
// resources through several ClientUtils calls and compares the bytes with the source file.
class ClientUtilsOnJava : public BridgeTest {};

// The only test of this binary that fills the caches, which live for the process.
TEST_F(ClientUtilsOnJava, CachesAreFilledOnceUnderConcurrentFirstCalls) {
    // A folder that differs from the default places directly below the data folder, so the results
    // show that the answers set here were used.
    const std::string phone = JvmEnvironment::dataDir() + "/phone";
    setAnswer("device.internalCacheDir", phone + "/cache");
    setAnswer("device.internalFilesDir", phone + "/files");
    setAnswer("device.appName", "Quorvane Slots");
    // With no SIM country, getISOCountryCode has to move on to the mobile network's "tw" and must
    // not reach the locale's "US".
    setAnswer("device.simCountry", "");
    setAnswer("device.mobileCountry", "tw");
    setAnswer("device.localeCountry", "US");
    setAnswer("device.callDelayMillis", "20");  // widens the window in which threads pile up
    // Has to come before the first getter call, because the market links are kept like the other
    // values.
    ClientUtils::setChannel(1000, "kzq.quorvane");

    using Getter = const std::string& (*)();
    // The getters return references, which lets the test compare addresses as well as texts. The
    // order of this table is also the order of the expected list below, as the two are matched by
    // index.
    const Getter getters[] = {
        ClientUtils::getInternalCacheDirectory,
        ClientUtils::getInternalDocumentDirectory,
        ClientUtils::getInternalTempDirectory,
        ClientUtils::getLocalizedAppName,
        ClientUtils::getPackageName,
        ClientUtils::getMobileISOCountryCode,
        ClientUtils::getSimCardISOCountryCode,
        ClientUtils::getLocaleISOCountryCode,
        ClientUtils::getISOCountryCode,
        ClientUtils::getMarketAppUrlOnMobile,
        ClientUtils::getMarketAppUrlOnBrowser,
        ClientUtils::getUDID,
    };
    constexpr size_t kGetters = std::size(getters);
    // Where each answer is kept: one place, handed out by reference to every thread.
    std::vector<std::function<const std::string*()>> places;
    // Each callable takes the address of what the getter's reference refers to. The getter is
    // captured by value because the loop variable is gone by the time the threads run.
    for (const Getter getter : getters) places.emplace_back([getter] { return &getter(); });
    // The VM loads the classes first: loading two classes of the jar at once races
    // inside the VM's own zip reader, which the thread checker cannot see into.
    // (A lookup loads the class and calls nothing.)
    ASSERT_TRUE(engine::JniStaticMethod("kzq/utils/IO", "isExternalWritable", "()Z"));
    // createUUID is only looked up here. Calling it would add a recorded call and break the count
    // of exactly one further down.
    ASSERT_TRUE(engine::JniStaticMethod("kzq/utils/Utils", "createUUID", "()Ljava/lang/String;"));
    constexpr int kThreads = 16;
    // Sixteen threads each go through all twelve getters, and seen[t][g] is the address that
    // thread t got from getter g.
    const std::vector<std::vector<const std::string*>> seen = testsupport::callFromThreadsAtOnce(kThreads, places);

    const std::vector<std::string> expected = {phone + "/cache",
                                               phone + "/files",
                                               phone + "/cache/.tmp",
                                               "Quorvane Slots",
                                               kzq::settings::kPackageName,
                                               "tw",
                                               "",
                                               "US",
                                               "tw",
                                               "market://details?id=kzq.quorvane",
                                               "https://play.google.com/store/apps/details?id=kzq.quorvane",
                                               ClientUtils::getUDID()};
    // The id is generated, so its expected text had to come from the getter itself. That row
    // proves only agreement between the threads; this check and the single createUUID call below
    // prove the rest.
    EXPECT_FALSE(ClientUtils::getUDID().empty());
    for (int t = 0; t < kThreads; ++t) {
        for (size_t g = 0; g < kGetters; ++g) {
            // Equal addresses show one stored object for all threads. Equal texts alone would also
            // pass if each thread had been given a copy of its own.
            EXPECT_EQ(seen[t][g], &getters[g]()) << "thread " << t << ", getter " << g;
            EXPECT_EQ(*seen[t][g], expected[g]) << "thread " << t << ", getter " << g;
        }
    }
    // One call each despite sixteen threads. getISOCountryCode draws on the same country sources
    // as the single getters and must not ask Java again. The kept device id comes from createUUID,
    // not from the getUDID bridge.
    for (const char* call : {"IO.getInternalCacheDir", "IO.getInternalFilesDir", "Utils.getLocalizedAppName",
                             "Utils.getMobileISOCountryCode", "Utils.getSimCardISOCountryCode",
                             "Utils.getLocaleISOCountryCode", "Utils.createUUID"}) {
        EXPECT_THAT(recordedCalls(call), SizeIs(1)) << call;
    }

    // Later answers change nothing.
    setAnswer("device.callDelayMillis", "0");
    setAnswer("device.internalCacheDir", "/elsewhere");
    setAnswer("device.appName", "Renamed");
    // If the SIM country were asked again, the combined country code would change from "tw" to
    // "jp".
    setAnswer("device.simCountry", "jp");
    // The total is taken before the second round, so an unchanged total proves that no getter went
    // back to Java, whatever method it might have used.
    const size_t callsBefore = recordedCalls().size();
    for (size_t g = 0; g < kGetters; ++g) EXPECT_EQ(getters[g](), expected[g]);
    EXPECT_THAT(recordedCalls(), SizeIs(callsBefore));
}

// One set of answers for the three country sources, with the code expected from them. The name
// becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct CountryCase {
    const char* name;
    const char* sim;
    const char* mobile;
    const char* locale;
    const char* expected;
};
// GoogleTest finds this through the type's namespace. Without it a failing case would be printed
// as the raw bytes of its pointers.
void PrintTo(const CountryCase& c, std::ostream* out) { *out << c.name; }

// The country code is kept for the process: one case per process.
class CountryCode : public BridgeTest, public ::testing::WithParamInterface<CountryCase> {};

// The first source that is not empty decides, and the rest are ignored. The answers must be set
// before the one call, since its result is kept.
TEST_P(CountryCode, SimCardThenMobileNetworkThenLocale) {
    const CountryCase& c = GetParam();
    setAnswer("device.simCountry", c.sim);
    setAnswer("device.mobileCountry", c.mobile);
    setAnswer("device.localeCountry", c.locale);
    EXPECT_EQ(ClientUtils::getISOCountryCode(), c.expected);
}

// Row by row one more source is emptied: "tw" wins over "hk" and "US", then "hk" over "US", then
// "US" alone, and with nothing left the code is empty. "US" comes back in capitals, so the case of
// an answer is not changed.
INSTANTIATE_TEST_SUITE_P(Sources, CountryCode,
                         ::testing::Values(CountryCase{"SimCard", "tw", "hk", "US", "tw"},
                                           CountryCase{"MobileNetwork", "", "hk", "US", "hk"},
                                           CountryCase{"Locale", "", "", "US", "US"},
                                           CountryCase{"None", "", "", "", ""}),
                         [](const ::testing::TestParamInfo<CountryCase>& param) { return param.param.name; });

TEST_F(ClientUtilsOnJava, DeviceLanguagePicksTheLanguageFile) {
    engine::AssetManager::setRoot(QUORVANE_RESOURCES_DIR);
    struct Case {
        const char* locale;
        int index;
        const char* file;
        const char* ok;  // the text of "popup.ok" in that file
    };
    // Chinese is told apart by region or script: TW, HK and Hant give index 2, CN gives 1. Swedish
    // shares index 0 with English, while French has its own index 3 but no file in the list given
    // to init, so both end at the English file.
    const Case cases[] = {
        {"zh_TW", 2, "lang/Localized-zh-Hant.strings", "\xE7\xA2\xBA\xE5\xAE\x9A"},
        {"zh_HK", 2, "lang/Localized-zh-Hant.strings", "\xE7\xA2\xBA\xE5\xAE\x9A"},
        {"zh_Hant_HK", 2, "lang/Localized-zh-Hant.strings", "\xE7\xA2\xBA\xE5\xAE\x9A"},
        {"zh_CN", 1, "lang/Localized-zh-Hans.strings", "\xE7\xA1\xAE\xE5\xAE\x9A"},
        {"en_GB", 0, "lang/Localized-en.strings", "OK"},
        {"sv_SE", 0, "lang/Localized-en.strings", "OK"},
        {"fr_FR", 3, "lang/Localized-en.strings", "OK"},  // not shipped: the default
    };
    // One shared instance serves all rows, so each init has to replace the previous row's
    // language, and each loaded file has to replace the texts loaded before it.
    kzq::Localization* localization = kzq::Localization::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        setAnswer("device.language", c.locale);
        EXPECT_EQ(ClientUtils::getLanguage(), c.index);
        // init is given only the shipped languages and the default. It asks the device language
        // itself, so the answer has to be set first.
        localization->init({"en", "zh-Hans", "zh-Hant"}, "en");
        // The language goes between the base name and the extension: Localized.strings becomes
        // Localized-zh-Hant.strings.
        EXPECT_EQ(localization->getLocalizedFilePath("lang/Localized.strings"), c.file);
        ASSERT_TRUE(localization->addLocalizedStringFile("lang/Localized.strings"));
        EXPECT_EQ(localization->getLocalizedString("popup.ok"), c.ok);
    }
    // Asked afresh every time: twice a case, by getLanguage and by init.
    EXPECT_THAT(recordedCalls("Utils.getCurrentLanguage"), SizeIs(2 * std::size(cases)));
}

TEST_F(ClientUtilsOnJava, ForwardersReachTheirJavaMethods) {
    setAnswer("device.upTimeMillis", "12999");
    // Seconds are cut off, not rounded: 12999 ms is 12 s. Both calls read the same Java method,
    // which is why it appears twice in the record.
    EXPECT_EQ(ClientUtils::sysUpTime(), 12);
    EXPECT_EQ(ClientUtils::sysUpTimeInMillis(), 12999);
    setAnswer("device.internalFreeSpace", "123456789012");
    EXPECT_EQ(ClientUtils::getInternalAvailSize(), 123456789012LL);
    // Unlike getUDID, this asks Java for a new id on each call.
    EXPECT_NE(ClientUtils::createUDID(), ClientUtils::createUDID());

    const testsupport::TempDir outside;
    const std::string folder = JvmEnvironment::dataDir() + "/doomed";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    EXPECT_TRUE(ClientUtils::rmdir(folder));
    EXPECT_FALSE(ClientUtils::rmdir(outside.path()));  // only the app's own folders
    setAnswer("device.openURLResult", "false");
    EXPECT_FALSE(ClientUtils::openURL("https://example.org/help"));
    // The leading line breaks of the body must reach Java untrimmed.
    ClientUtils::sendMail("help@example.org", "Feedback", "\n\nID: 42");

    // The Java answer is still "false" at this point, so the returned false alone would prove
    // little. What proves that the link was not tried is that the list below holds no entry for
    // this step.
    ClientUtils::setChannel(1001, "kzq.quorvane");
    EXPECT_FALSE(ClientUtils::openAppLink());  // not Google Play: nothing opens
    setAnswer("device.openURLResult", "true");
    ClientUtils::setChannel(1000, "kzq.quorvane");
    EXPECT_TRUE(ClientUtils::openAppLink());

    // Ten entries for the steps above; the market link appears once, from the call made on channel
    // 1000.
    EXPECT_THAT(recordedCalls(),
                ElementsAre(RecordedCall{"Utils.sysUpTimeMillis", {}}, RecordedCall{"Utils.sysUpTimeMillis", {}},
                            RecordedCall{"IO.getInternalFreeSpace", {}}, RecordedCall{"Utils.createUUID", {}},
                            RecordedCall{"Utils.createUUID", {}}, RecordedCall{"IO.rmdir", {folder}},
                            RecordedCall{"IO.rmdir", {outside.path()}},
                            RecordedCall{"Utils.openURL", {"https://example.org/help"}},
                            RecordedCall{"Mail.send", {"help@example.org", "Feedback", "\n\nID: 42"}},
                            RecordedCall{"Utils.openURL", {"market://details?id=kzq.quorvane"}}));
}

TEST_F(ClientUtilsOnJava, PackagedResourcesAreReadFromTheAppPackage) {
    // The expected bytes come from the source tree, while the calls below name the asset by its
    // path in the package.
    const std::string expected = testsupport::slurp(QUORVANE_RESOURCES_DIR "/test/apk-probe.png");
    std::string path;
    EXPECT_TRUE(ClientUtils::findResBundlePath("test/apk-probe.png", path));
    EXPECT_EQ(path, "test/apk-probe.png");
    std::string data;
    ASSERT_TRUE(ClientUtils::readRes("test/apk-probe.png", true, data));
    EXPECT_EQ(data, expected);
    int64_t size = 0;
    // This overload returns a new array and reports its size separately. The array belongs to the
    // caller, and the unique_ptr for arrays frees it with delete[].
    const std::unique_ptr<unsigned char[]> bytes(ClientUtils::readRes("test/apk-probe.png", true, size));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.get()), static_cast<size_t>(size)), expected);
    // The stored (uncompressed) asset is read where it lies in the package file.
    char head[8] = {};
    ASSERT_TRUE(ClientUtils::preadRes("test/apk-probe.png", true, 1, head, 7));
    // Seven bytes from offset 1. The length is given explicitly because the data is binary, and
    // the text functions would stop at a zero byte.
    EXPECT_EQ(std::string(head, 7), expected.substr(1, 7));
    int64_t length = 0;
    // A length of -1 means up to the end, so the result is everything but the first 4 bytes.
    const std::unique_ptr<unsigned char[]> tail(ClientUtils::preadRes("test/apk-probe.png", true, 4, -1, length));
    ASSERT_TRUE(tail);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(tail.get()), static_cast<size_t>(length)), expected.substr(4));
    bool fromApk = false;
    // The same asset that findResBundlePath found above has no path here, so a caller cannot swap
    // one lookup for the other.
    EXPECT_FALSE(ClientUtils::findResPath("test/apk-probe.png", path, fromApk));
}

}  // namespace
}  // namespace bridgetests
