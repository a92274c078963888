// The library's start-up and channel configuration: the record's keys and
// constructed values, the platform-id names, which channels a build accepts,
// the services an applied record starts, and what the start-up routine leaves
// ready.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/core/CountDownLatch.h"
#include "kzq/core/JsonStreamCoder.h"
#include "kzq/core/KZQCoreInit.h"
#include "kzq/core/KZQFileUtils.h"
#include "kzq/core/Thread.h"
#include "kzq/core/WEventDispatcher.h"
#include "kzq/net/HttpHandler.h"
#include "kzq/net/HttpMan.h"
#include "kzq/net/ResUpdateMan.h"
#include "kzq/platform/AccountType.h"
#include "kzq/platform/AdMan.h"
#include "kzq/platform/KZQConfig.h"
#include "kzq/platform/KZQConfigMan.h"
#include "kzq/platform/LeaderboardHelper.h"
#include "kzq/platform/PurchasePlatform.h"
#include "kzq/platform/RateHelper.h"
#include "kzq/platform/ReleasePlatform.h"
#include "kzq/platform/ShopMan.h"
#include "kzq/platform/TargetPlatform.h"
#include "kzq/platform/TrackHelper.h"
#include "startup/StartupSupport.h"
#include "support/FakeAdNetwork.h"
#include "support/JavaSide.h"

namespace {

using kzq::KZQConfig;
using kzq::KZQConfigMan;

// Port 1 of the loopback: the request fails at once (any outcome will do).
constexpr const char* kNothingListens = "http://127.0.0.1:1/";

// ASSERT cannot stand in a function that returns a value, hence EXPECT. A failed decode is
// reported together with its JSON, and the test goes on with whatever the record holds.
KZQConfig decoded(const std::string& json) {
    KZQConfig config;
    EXPECT_TRUE(kzq::JsonStreamCoder::getDefaultInstance()->decode(json, config)) << json;
    return config;
}

TEST(ChannelRecordTest, ConstructedValuesAndARoundTripOfEveryKey) {
    const KZQConfig fresh;
    EXPECT_EQ(fresh.appId, 0);
    EXPECT_EQ(fresh.releasePlatform, 0);
    EXPECT_TRUE(fresh.supportPurchasePlatforms.empty());
    EXPECT_FALSE(fresh.enableLeaderboard);
    EXPECT_FALSE(fresh.rateConfig.enableRate);
    // These defaults hold for records built in code; a record read from JSON gets zeros for
    // missing keys, as the next test shows.
    EXPECT_EQ(fresh.rateConfig.usesUntilPrompt, 3);
    EXPECT_EQ(fresh.rateConfig.eventsUntilPrompt, 5);
    EXPECT_FLOAT_EQ(fresh.rateConfig.daysUntilPrompt, 0.5f);
    EXPECT_FLOAT_EQ(fresh.rateConfig.daysUntilRemind, 0.5f);
    EXPECT_FALSE(fresh.rateConfig.promptAtLaunch);

    KZQConfig config;
    // The values set here differ from the constructed ones checked above, so a key that is dropped
    // on the way shows. 1.25 and 2.5 are exact in binary and survive as text.
    config.appId = 2;
    config.releasePlatform = 1000;
    config.marketAppId = "kzq.quorvane";
    config.umengShareConfig.appKey = "share-key";
    config.umengShareConfig.orient = 1;
    // A list, not a set: the repeated 7 and the order must survive.
    config.umengShareConfig.supportPlatforms = {7, 3, 7};
    // JSON object keys are strings, so the integer keys are written as text and parsed back; -1
    // checks that the sign survives.
    config.umengShareConfig.platformAppIds = {{3, "wx-id"}, {-1, "neg"}};
    config.umengShareConfig.platformAppSecrets = {{3, "wx-secret"}};
    config.supportPurchasePlatforms = {2, 5};
    config.supportAdPlatforms = {1, 6};
    config.supportAdLocations = {0, 4};
    config.supportSocialConnectPlatforms = {3};
    config.flurryAppKey = "flurry";
    config.facebookConfig.facebookAppId = "fb";
    config.facebookConfig.enableAnalytics = true;
    config.talkingGameAppId = "td";
    config.appsFlyerConfig.devKey = "dev";
    config.appsFlyerConfig.marketAppId = "market";
    config.appsFlyerConfig.defaultCurrencyCode = "USD";
    config.rateConfig.enableRate = true;
    config.rateConfig.usesUntilPrompt = 9;
    config.rateConfig.eventsUntilPrompt = 11;
    config.rateConfig.daysUntilPrompt = 1.25f;
    config.rateConfig.daysUntilRemind = 2.5f;
    config.rateConfig.promptAtLaunch = true;
    config.enableLeaderboard = true;

    std::string text;
    kzq::JsonStreamCoder::getDefaultInstance()->encode(config, text);
    const KZQConfig back = decoded(text);
    std::string again;
    kzq::JsonStreamCoder::getDefaultInstance()->encode(back, again);
    // Comparing the two texts covers the encoded fields that are not checked one by one below. It
    // cannot reveal a field left out of both encoding and decoding, which is what the single
    // checks are for.
    EXPECT_EQ(again, text);
    EXPECT_EQ(back.appId, 2);
    EXPECT_EQ(back.releasePlatform, 1000);
    EXPECT_EQ(back.marketAppId, "kzq.quorvane");
    EXPECT_EQ(back.umengShareConfig.supportPlatforms, (std::vector<int>{7, 3, 7}));
    EXPECT_EQ(back.umengShareConfig.platformAppIds, (std::map<int, std::string>{{-1, "neg"}, {3, "wx-id"}}));
    EXPECT_EQ(back.umengShareConfig.platformAppSecrets.at(3), "wx-secret");
    EXPECT_EQ(back.supportPurchasePlatforms, (std::set<int>{2, 5}));
    EXPECT_EQ(back.supportAdLocations, (std::set<int>{0, 4}));
    EXPECT_EQ(back.supportSocialConnectPlatforms, (std::set<int>{3}));
    EXPECT_TRUE(back.facebookConfig.enableAnalytics);
    EXPECT_EQ(back.appsFlyerConfig.defaultCurrencyCode, "USD");
    EXPECT_EQ(back.rateConfig.usesUntilPrompt, 9);
    EXPECT_FLOAT_EQ(back.rateConfig.daysUntilRemind, 2.5f);
    EXPECT_TRUE(back.rateConfig.promptAtLaunch);
    EXPECT_TRUE(back.enableLeaderboard);
    // The keys as the channel file names them.
    for (const char* key :
         {"\"appId\"", "\"umengShareConfig\"", "\"platformAppIds\"", "\"supportAdLocations\"", "\"talkingGameAppId\"",
          "\"appsFlyerConfig\"", "\"daysUntilRemind\"", "\"enableLeaderboard\""}) {
        // A misspelt key would survive a round trip through the same coder, so the names are
        // looked for in the text itself.
        EXPECT_NE(text.find(key), std::string::npos) << key;
    }
}

// Decoding overwrites what the JSON does not mention: usesUntilPrompt is 3 in a new record but 0
// after reading a text without rateConfig. A channel that switches rating on must therefore spell
// out its thresholds.
TEST(ChannelRecordTest, MissingKeysReadAsZeroNotAsTheConstructedValues) {
    const KZQConfig config = decoded(R"({"releasePlatform": 1000, "marketAppId": "m"})");
    EXPECT_EQ(config.releasePlatform, 1000);
    EXPECT_FALSE(config.rateConfig.enableRate);
    EXPECT_EQ(config.rateConfig.usesUntilPrompt, 0);
    EXPECT_EQ(config.rateConfig.eventsUntilPrompt, 0);
    EXPECT_FLOAT_EQ(config.rateConfig.daysUntilPrompt, 0.0f);
    EXPECT_TRUE(config.supportAdPlatforms.empty());
    EXPECT_TRUE(config.umengShareConfig.appKey.empty());

    // A value of the wrong kind is refused, not half-read into a service.
    KZQConfig refused;
    // The bad value sits one level down, inside rateConfig, and still makes the whole decode fail.
    EXPECT_FALSE(
        kzq::JsonStreamCoder::getDefaultInstance()->decode(R"({"rateConfig": {"usesUntilPrompt": "x"}})", refused));
}

TEST(PlatformNamesTest, EveryTableAndIdsWithoutAnEntry) {
    struct Case {
        const std::string& (*lookup)(int);
        int id;
        const char* name;
    };
    // Many ids are picked at the edges of a table. Release platforms have two ranges, 1 to 7 and
    // 1000 to 1030, with nothing at 8, 999 or 1031. A name need not be unique: 2 and 1010 are both
    // "91".
    const Case cases[] = {
        {kzq::TargetPlatform::getTargetPlatformName, 0, ""},
        {kzq::TargetPlatform::getTargetPlatformName, 1, "IOS"},
        {kzq::TargetPlatform::getTargetPlatformName, 2, "Android"},
        {kzq::TargetPlatform::getTargetPlatformName, 3, ""},
        {kzq::AccountType::getAccountTypeName, 0, ""},
        {kzq::AccountType::getAccountTypeName, 3, "Facebook"},
        {kzq::AccountType::getAccountTypeName, 5, "WeiXin"},
        {kzq::AccountType::getAccountTypeName, 6, "SinaWeiBo"},
        {kzq::AccountType::getAccountTypeName, 7, ""},
        {kzq::PurchasePlatform::getPurchasePlatformName, 0, ""},
        {kzq::PurchasePlatform::getPurchasePlatformName, 1, "AppStore"},
        {kzq::PurchasePlatform::getPurchasePlatformName, 2, "GooglePlay"},
        {kzq::PurchasePlatform::getPurchasePlatformName, 3, "MOLPointsWallet"},
        {kzq::PurchasePlatform::getPurchasePlatformName, 8, "CMGC"},
        {kzq::PurchasePlatform::getPurchasePlatformName, -1, ""},
        {kzq::ReleasePlatform::getReleasePlatformName, 1, "AppStore"},
        {kzq::ReleasePlatform::getReleasePlatformName, 2, "91"},
        {kzq::ReleasePlatform::getReleasePlatformName, 7, "XY"},
        {kzq::ReleasePlatform::getReleasePlatformName, 8, ""},
        {kzq::ReleasePlatform::getReleasePlatformName, 999, ""},
        {kzq::ReleasePlatform::getReleasePlatformName, 1000, "GooglePlay"},
        {kzq::ReleasePlatform::getReleasePlatformName, 1004, "360"},
        {kzq::ReleasePlatform::getReleasePlatformName, 1010, "91"},
        {kzq::ReleasePlatform::getReleasePlatformName, 1018, "AnZhiShiChang"},
        {kzq::ReleasePlatform::getReleasePlatformName, 1029, "3G"},
        {kzq::ReleasePlatform::getReleasePlatformName, 1030, "FeiLiu"},
        {kzq::ReleasePlatform::getReleasePlatformName, 1031, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.lookup(c.id), c.name) << "id " << c.id;
    // The same name object on every lookup: readers may keep the reference.
    EXPECT_EQ(&kzq::ReleasePlatform::getReleasePlatformName(1000), &kzq::ReleasePlatform::getReleasePlatformName(1000));
}

TEST(PlatformNamesTest, ChannelsValidForEachTarget) {
    struct Case {
        int target;
        int release;
        bool valid;
    };
    // Android, target 2, takes 1000 to 1030 and iOS, target 1, takes 1 to 7, ends included.
    // Targets 0 and 3 have no name in the table above, and the channels tried on them are refused.
    const Case cases[] = {
        {2, 1000, true}, {2, 1030, true}, {2, 999, false}, {2, 1031, false}, {2, 7, false},    {1, 1, true},
        {1, 7, true},    {1, 0, false},   {1, 8, false},   {1, 1000, false}, {0, 1000, false}, {3, 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kzq::ReleasePlatform::isValidReleasePlatform(c.target, c.release), c.valid)
            << "target " << c.target << " release " << c.release;
    }
    // The apply tests below rest on this: the build is for Android, so channel 7 is refused there
    // although iOS would take it.
    EXPECT_EQ(KZQConfigMan::_targetPlatform, kzq::TargetPlatform::kAndroid);
}

// Every service switched on, on a channel that the parameter names.
KZQConfig everyService(int releasePlatform) {
    // The Facebook app id and the shop and ad sets stay empty; tests that need them fill them in.
    KZQConfig config;
    config.releasePlatform = releasePlatform;
    config.marketAppId = "kzq.quorvane";
    config.rateConfig.enableRate = true;
    config.enableLeaderboard = true;
    config.flurryAppKey = "flurry";
    config.facebookConfig.enableAnalytics = true;
    config.talkingGameAppId = "td";
    config.appsFlyerConfig.devKey = "dev";
    config.umengShareConfig.appKey = "share";
    return config;
}

// Which services run: rating, leaderboard, Flurry, Facebook analytics,
// TalkingData, AppsFlyer.
std::vector<bool> runningServices() {
    // The length must stay equal to the 6 in kNoService and in the all-true vector below, since
    // vectors of different length do not compare equal.
    return {kzq::RateHelper::isInitialised(),  kzq::LeaderboardHelper::getInstance()->isEnabled(),
            kzq::TrackHelper::_useFlurry,      kzq::TrackHelper::_useFacebook,
            kzq::TrackHelper::_useTalkingData, kzq::TrackHelper::_useAppsFlyer};
}
const std::vector<bool> kNoService(6, false);

// The three ids miss in different ways: 7 belongs to iOS, 1031 is one past the Android range and 0
// is an unset field. The record passed in has its services switched on, so the refusal must come
// before the first of them is started.
TEST(ChannelApplyTest, AChannelOfAnotherPlatformIsRefusedAndStartsNothing) {
    for (const int release : {7, 1031, 0}) {
        const KZQConfig config = everyService(release);
        EXPECT_FALSE(KZQConfigMan::initKZQConfig(&config)) << release;
    }
    EXPECT_FALSE(KZQConfigMan::initKZQConfig(nullptr));
    EXPECT_EQ(KZQConfigMan::_kzqConfig, nullptr);
    EXPECT_EQ(runningServices(), kNoService);
}

TEST(ChannelApplyTest, AGooglePlayChannelIsKeptAndStartsWhatItEnables) {
    const KZQConfig config = everyService(1000);
    ASSERT_TRUE(KZQConfigMan::initKZQConfig(&config));
    // The record is kept by address, not copied, so it must live as long as it is applied.
    EXPECT_EQ(KZQConfigMan::_kzqConfig, &config);
    // Every one, Facebook analytics also without a Facebook app id.
    EXPECT_TRUE(config.facebookConfig.facebookAppId.empty());
    EXPECT_EQ(runningServices(), std::vector<bool>(6, true));
    // The store link follows the applied channel.
    EXPECT_NE(kzq::ClientUtils::getMarketAppUrlOnBrowser().find("kzq.quorvane"), std::string::npos);
}

// The Facebook SDK starts before every other service, and only with an app id.
TEST(ChannelApplyTest, AFacebookAppIdStartsTheFacebookSdkFirst) {
    KZQConfig config = everyService(1000);
    ASSERT_TRUE(KZQConfigMan::initKZQConfig(&config));
    // The first run has no Facebook app id; its calls are the baseline that is cut off further
    // down.
    const std::vector<std::string> without = startuptest::javaCallNames();
    EXPECT_EQ(std::count(without.begin(), without.end(), "FacebookSDK.init"), 0);

    config.facebookConfig.facebookAppId = "1234567890";
    ASSERT_TRUE(KZQConfigMan::initKZQConfig(&config));
    const std::vector<std::string> all = startuptest::javaCallNames();
    // The record of Java calls keeps growing, so the second run is what follows the first
    // without.size() entries. If the first run left 5 calls, the second starts at index 5.
    const std::vector<std::string> calls(all.begin() + static_cast<std::ptrdiff_t>(without.size()), all.end());
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0], "FacebookSDK.init");
    EXPECT_EQ(calls[1], "FacebookSDK.isFBAppInstalled");
    EXPECT_EQ(calls[2], "AppRater.init");
    EXPECT_EQ(startuptest::javaCalls("FacebookSDK.init"), std::vector<std::vector<std::string>>{{"1234567890"}});
}

TEST(ChannelApplyTest, EmptyKeysAndSwitchesOffStartNothing) {
    KZQConfig config;
    // A valid channel is needed for the apply to succeed; the constructed 0 would be refused and
    // hide what empty keys do.
    config.releasePlatform = 1001;
    ASSERT_TRUE(KZQConfigMan::initKZQConfig(&config));
    EXPECT_EQ(runningServices(), kNoService);
    EXPECT_TRUE(kzq::ShopMan::_activeShopMans.empty());
}

TEST(ChannelApplyTest, RegisteredShopsAreInitialisedInIdOrderAndGooglePlayIsActivated) {
    std::vector<int> journal;
    startuptest::FakeShop googlePlay(2, &journal);
    startuptest::FakeShop fortumo(6, &journal);
    // 6 is listed ahead of 2 and the journal still reads 2, 6: the order comes from the ids, not
    // from the registration.
    kzq::ShopMan::_supportedShopMans = {{6, &fortumo}, {2, &googlePlay}};
    const KZQConfig config = everyService(1000);
    ASSERT_TRUE(KZQConfigMan::initKZQConfig(&config));
    EXPECT_EQ(journal, (std::vector<int>{2, 6}));
    EXPECT_EQ(kzq::ShopMan::getActiveShopMan(2), &googlePlay);
    // Initialised like the other but not activated: of the two, Google Play alone becomes active.
    EXPECT_EQ(kzq::ShopMan::getActiveShopMan(6), nullptr);

    // Without a Google Play manager nothing is activated.
    kzq::ShopMan::_activeShopMans.clear();
    kzq::ShopMan::_supportedShopMans = {{6, &fortumo}};
    ASSERT_TRUE(KZQConfigMan::initKZQConfig(&config));
    EXPECT_TRUE(kzq::ShopMan::_activeShopMans.empty());
    // The fakes live on this test's stack while the registry is static, so the pointers must go
    // before the function ends.
    kzq::ShopMan::_supportedShopMans.clear();
}

TEST(ChannelApplyTest, TheChannelsPurchasePlatformsRegisterTheirShopsAndGooglePlayIsActivatedAndSetUp) {
    struct Case {
        std::set<int> platforms;
        std::vector<int> registered;
        bool googlePlayActive;
    };
    // Row four asks for five ids and gets four shops, sorted; 9 has none and is passed over
    // without failing the apply. Row five registers three shops and activates none, as 2 is
    // missing.
    const Case cases[] = {
        {{2}, {2}, true},
        {{1}, {}, false},  // the App Store has no shop on this platform
        {{}, {}, false},
        {{8, 6, 2, 9, 3}, {2, 3, 6, 8}, true},
        {{4, 5, 7}, {4, 5, 7}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.registered.size());
        // Registrations outlive an apply, so leftovers from the previous row would otherwise be
        // counted in this one.
        kzq::ShopMan::_supportedShopMans.clear();
        kzq::ShopMan::_activeShopMans.clear();
        KZQConfig config = everyService(1000);
        config.supportPurchasePlatforms = c.platforms;
        // Call counts add up over the rows, so each row compares the increase, not the total.
        const int setUps = testsupport::recordedCallCount("GoogleIAB.init");
        const int billingSetUps = testsupport::recordedCallCount("CMGCBilling.init");
        ASSERT_TRUE(KZQConfigMan::initKZQConfig(&config));
        std::vector<int> registered;
        kzq::ShopMan::getSupportedPurchasePlatforms(registered);
        EXPECT_EQ(registered, c.registered);
        for (const int platform : registered) {
            EXPECT_EQ(kzq::ShopMan::getSupportedShopMan(platform)->getPurchasePlatform(), platform);
        }
        EXPECT_EQ(kzq::ShopMan::getActiveShopMan(2) != nullptr, c.googlePlayActive);
        EXPECT_EQ(kzq::ShopMan::_activeShopMans.size(), c.googlePlayActive ? 1u : 0u);
        // The Google Play manager sets billing up from its init.
        EXPECT_EQ(testsupport::recordedCallCount("GoogleIAB.init") - setUps, c.googlePlayActive ? 1 : 0);
        // China Mobile's billing is set up as soon as its manager is registered.
        const bool cmgc = c.platforms.count(8) != 0;
        // Row four contains both 2 and 8, so both billing set-ups run once in it. The shop for 8
        // is set up although it does not enter the active map.
        EXPECT_EQ(testsupport::recordedCallCount("CMGCBilling.init") - billingSetUps, cmgc ? 1 : 0);
    }
    kzq::ShopMan::_supportedShopMans.clear();
    kzq::ShopMan::_activeShopMans.clear();
}

TEST(ChannelApplyTest, RegisteredAdNetworksStartInIdOrderAndOnlyThenTakeTheAdLocations) {
    KZQConfig config = everyService(1000);
    config.supportAdLocations = {1, 3};
    // No network: the locations mean nothing and are not kept.
    ASSERT_TRUE(KZQConfigMan::initKZQConfig(&config));
    EXPECT_TRUE(kzq::AdMan::_supportedAdLocations.empty());

    std::vector<std::string> journal;
    testsupport::FakeAdNetwork moPub(6, &journal);
    testsupport::FakeAdNetwork adMob(1, &journal);
    kzq::AdMan::_supportedAdMans = {{6, &moPub}, {1, &adMob}};
    ASSERT_TRUE(KZQConfigMan::initKZQConfig(&config));
    EXPECT_EQ(journal, (std::vector<std::string>{"1 init", "6 init"}));
    EXPECT_EQ(kzq::AdMan::_supportedAdLocations, (std::set<int>{1, 3}));
    kzq::AdMan::_supportedAdMans.clear();
}

TEST(ChannelApplyTest, TheChannelsAdNetworksAreMadeRegisteredAndStartedInIdOrder) {
    struct Case {
        std::set<int> platforms;
        std::set<int> registered;
        std::vector<std::string> javaCalls;
    };
    // The rows build on one another, because the ad registry is not cleared between them. Row
    // three asks for 2 and 3 and finds 1 and 6 still registered from row two, so their init calls
    // appear again. Reordering the rows changes what they must expect.
    const Case cases[] = {
        {{4, 5}, {}, {}},  // Chartboost's rewarded videos and more-apps page are never started
        {{6, 1}, {1, 6}, {"AdMobInterstitial.init", "MPInterstitial.init"}},
        {{2, 3},
         {1, 2, 3, 6},
         {"AmazonAdsInterstitial.enableGeoLocation", "AdMobInterstitial.init", "MPInterstitial.init"}},
    };
    for (const Case& c : cases) {
        KZQConfig config = everyService(1000);
        config.supportAdPlatforms = c.platforms;
        config.supportAdLocations = {1, 2};
        const std::vector<std::string> before = startuptest::javaCallNames();
        ASSERT_TRUE(KZQConfigMan::initKZQConfig(&config));
        std::set<int> registered;
        kzq::AdMan::getSupportedAdPlatforms(registered);
        EXPECT_EQ(registered, c.registered);
        // With nothing registered, as in row one, the locations are dropped; otherwise the two set
        // above are kept.
        const std::set<int> locations = registered.empty() ? std::set<int>{} : std::set<int>{1, 2};
        EXPECT_EQ(kzq::AdMan::_supportedAdLocations, locations);
        std::vector<std::string> ads;
        const std::vector<std::string> calls = startuptest::javaCallNames();
        for (size_t i = before.size(); i < calls.size(); ++i) {
            for (const char* network : {"AdMob", "AmazonAds", "Chartboost", "MPInterstitial"}) {
                // rfind with position 0 matches at the start only, so AdMobInterstitial.init
                // passes for AdMob and calls of other services are left out. Chartboost is on the
                // list so that a start of it would show.
                if (calls[i].rfind(network, 0) == 0) ads.push_back(calls[i]);
            }
        }
        EXPECT_EQ(ads, c.javaCalls);
    }
    kzq::AdMan::_supportedAdMans.clear();
}

TEST(SceneBuilderSetUpTest, DesignSizeFromTheFrameWithTheLongSideClamped) {
    struct Case {
        bool portrait;
        float frameWidth, frameHeight;
        float designWidth, designHeight;
    };
    // The short side is fixed at 640 and the long side is 640 * long / short, held between 852 and
    // 1136. For 768 x 1024 that gives 853.33; for 1080 x 1920, 1137.78 becomes 1136; a square
    // gives 640 and is raised to 852. Landscape swaps the sides.
    const Case cases[] = {
        {true, 1080, 1920, 640, 1136},  {true, 768, 1024, 640, 853.3333f},  {true, 640, 2000, 640, 1136},
        {true, 1000, 1000, 640, 852},   {false, 1024, 768, 853.3333f, 640}, {false, 800, 800, 852, 640},
        {false, 2400, 1080, 1136, 640}, {false, 1136, 640, 1136, 640},
    };
    engine::Director* director = engine::Director::getInstance();
    for (const Case& c : cases) {
        director->getOpenGLView()->setFrameSize(engine::Size(c.frameWidth, c.frameHeight));
        // Set to another value first, so the 1.0 found afterwards must come from the set-up call.
        director->setContentScaleFactor(2.0f);
        kzq::KZQSceneBuilderInit(c.portrait);
        const engine::Size design = director->getOpenGLView()->getDesignResolutionSize();
        EXPECT_NEAR(design.width, c.designWidth, 0.01f) << c.frameWidth << "x" << c.frameHeight;
        EXPECT_NEAR(design.height, c.designHeight, 0.01f) << c.frameWidth << "x" << c.frameHeight;
        EXPECT_EQ(director->getOpenGLView()->getResolutionPolicy(), engine::ResolutionPolicy::ShowAll);
        EXPECT_FLOAT_EQ(director->getContentScaleFactor(), 1.0f);
    }
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchResolutionsOrder(),
              (std::vector<std::string>{"resources-iphonehd/", ""}));
}

// Counts the outcomes of requests on the workers; the test thread waits for them.
class OutcomeLatch : public kzq::HttpHandler {
public:
    // The count must equal the number of requests sent: a higher one would leave the waiting
    // thread blocked for good.
    explicit OutcomeLatch(int count) { done.init(count); }
    // Success and failure count alike, so the test does not depend on what the network does. This
    // runs on a worker thread and touches nothing but the latch.
    void onResponseSuccess(const kzq::HttpReq&, const std::string&) override { done.countDown(); }
    void onResponseFailed(const kzq::HttpReq&) override { done.countDown(); }
    kzq::CountDownLatch done;
};

TEST(CoreStartUpTest, LeavesFilesThreadsHandOverAndHttpReady) {
    // Checked before the start-up, to show that recording the game thread is the start-up's work.
    EXPECT_FALSE(kzq::Thread::mainThreadRecorded());
    ::signal(SIGPIPE, SIG_DFL);
    kzq::KZQCoreInit();

    EXPECT_NE(dynamic_cast<kzq::KZQFileUtils*>(engine::FileUtils::getInstance()), nullptr);
    // The file map's search paths: downloaded resources first, packaged ones last.
    std::vector<std::string> expected;
    kzq::ResUpdateMan::addSearchPath(expected);
    // The file utilities hold directory paths with a closing slash, which addSearchPath does not
    // append.
    for (std::string& path : expected) path += "/";
    expected.push_back(engine::FileUtils::kAssetsPrefix);
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths(), expected);

    // The struct keyword is needed because a function has the same name. With a null new action,
    // sigaction reads the current handling and changes nothing.
    struct sigaction action {};
    ASSERT_EQ(::sigaction(SIGPIPE, nullptr, &action), 0);
    // The signal was put back to its default just before, so the ignore comes from the start-up.
    // By default a write to a connection the peer has closed would end the process.
    EXPECT_EQ(action.sa_handler, SIG_IGN);
    EXPECT_TRUE(kzq::Thread::isInMainThread());

    // Another thread's dispatch reaches its listener as the frames run.
    EXPECT_TRUE(startuptest::handOverReachesTheGameThread());

    // Both priorities have workers: each request gets its outcome.
    OutcomeLatch handler(2);
    kzq::HttpMan::getInstance()->get(kNothingListens, &handler, 5, kzq::kHttpDownloadPriority);
    kzq::HttpMan::getInstance()->get(kNothingListens, &handler, 5, kzq::kHttpProtocolPriority);
    // Blocks until both outcomes are in. A priority without a worker would leave its request lying
    // and hang the test here. The wait also keeps handler, a local, alive until both requests have
    // reported to it.
    handler.done.wait();
    // The pool runs already: a second start is refused.
    EXPECT_FALSE(kzq::HttpMan::getInstance()->init({{0, 1}}));
}

}  // namespace
