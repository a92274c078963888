// The ad records as the server writes them: the location's maps by platform id
// (objects or arrays), the interval rows with their defaults, and each
// network's parameter record read from its JSON text.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/testing/LogCapture.h"
#include "kzq/core/BinaryStreamCoder.h"
#include "kzq/core/JsonStreamCoder.h"
#include "kzq/core/KeyedStreamCoder.h"
#include "kzq/platform/AdLocationConfig.h"
#include "kzq/platform/AdLogicConfig.h"
#include "kzq/platform/AdMobInterstitialParam.h"
#include "kzq/platform/AmazonAdsInterstitialParam.h"
#include "kzq/platform/ChartboostParam.h"
#include "kzq/platform/MoPubInterstitialParam.h"

namespace {

const kzq::JsonStreamCoder& json() { return *kzq::JsonStreamCoder::getDefaultInstance(); }

// Maps and scalars behave differently when a record is decoded a second time: map entries are
// merged into what is there, while a scalar whose key is missing is reset.
TEST(AdRecordTest, LocationMapsReadFromObjectsOrArraysAndAddToWhatTheyHold) {
    kzq::AdLocationConfig config;
    ASSERT_TRUE(json().decode(R"({"adLocation": 1, "adChooseAlgo": 2,
        "algoParams": {"1": 5, "6": 3}, "adParams": {"6": "{\"adUnitIdForPhone\": \"p\"}"}})",
                              config));
    EXPECT_EQ(config.adLocation, 1);
    EXPECT_EQ(config.adChooseAlgo, 2);
    EXPECT_EQ(config.algoParams, (std::map<int, int>{{1, 5}, {6, 3}}));
    EXPECT_EQ(config.adParams.at(6), "{\"adUnitIdForPhone\": \"p\"}");
    // An array: entry i is platform i; read over what is there.
    ASSERT_TRUE(json().decode(R"({"algoParams": [0, 2, 4], "adParams": ["", "{}"]})", config));
    // The array writes 0, 2 and 4 to platforms 0, 1 and 2. Platform 1 changes from 5 to 2, and
    // platform 6 keeps its 3 because the array does not reach it.
    EXPECT_EQ(config.algoParams, (std::map<int, int>{{0, 0}, {1, 2}, {2, 4}, {6, 3}}));
    EXPECT_EQ(config.adParams.at(1), "{}");
    // Platform 6 remains from the first text, and the array adds 0 and 1. The empty string for
    // platform 0 counts as an entry too.
    EXPECT_EQ(config.adParams.size(), 3u);
    EXPECT_EQ(config.adLocation, 0);  // a missing scalar reads 0
}

TEST(AdRecordTest, IntervalEntriesStartAtTheirDefaultsAndMissingKeysReadZero) {
    // These defaults hold only for an entry that is built and never decoded. Decoding sets a
    // missing key to 0, as the checks below show.
    const kzq::ScheduleAdInterval fresh;
    EXPECT_EQ(fresh.minInterval, 600);
    EXPECT_EQ(fresh.maxInterval, 3600);
    EXPECT_EQ(fresh.prob, 1);

    kzq::AdLogicConfig config;
    ASSERT_TRUE(json().decode(R"({"scheduleAdLocation": 1, "showAdWhenEnterForeground": true,
        "maxDelayWhenShowAd": 30,
        "scheduleAdIntervals": [[{"minInterval": 60, "maxInterval": 90}], [{"maxInterval": 7, "prob": 2}, {}]]})",
                              config));
    ASSERT_EQ(config.scheduleAdIntervals.size(), 2u);
    // This refers into the config's own rows, so it must not be used after the config is decoded
    // again further down.
    const kzq::ScheduleAdInterval& first = config.scheduleAdIntervals[0][0];
    EXPECT_EQ(first.prob, 0);  // no weight given: weight 0, not the default 1
    EXPECT_EQ(first.maxInterval, 90);
    ASSERT_EQ(config.scheduleAdIntervals[1].size(), 2u);
    EXPECT_EQ(config.scheduleAdIntervals[1][0].minInterval, 0);
    // Even an empty object overwrites the defaults: the maximum is 0 here, not 3600.
    EXPECT_EQ(config.scheduleAdIntervals[1][1].maxInterval, 0);
    EXPECT_TRUE(config.showAdWhenEnterForeground);
    EXPECT_EQ(config.maxDelayWhenShowAd, 30);

    // A table that is not an array leaves the rows as they were.
    ASSERT_TRUE(json().decode(R"({"scheduleAdIntervals": {"0": []}})", config));
    // The decode still returns true for the wrong shape, so a caller cannot learn from the result
    // that the table was skipped.
    EXPECT_EQ(config.scheduleAdIntervals.size(), 2u);
    // Written back, the rows keep their shape.
    std::string text;
    json().encode(config, text);
    // A fresh record is used for reading back, so the rows found in it can only have come from the
    // written text.
    kzq::AdLogicConfig back;
    ASSERT_TRUE(json().decode(text, back));
    ASSERT_EQ(back.scheduleAdIntervals.size(), 2u);
    EXPECT_EQ(back.scheduleAdIntervals[1][0].prob, 2);
}

TEST(AdRecordTest, ParameterRecordsReadTheirNetworksTextAndOnlyJson) {
    // Each row supplies its own maker and reader, so one loop can check records of different types
    // through AdParam.
    struct Case {
        const char* network;
        std::function<std::unique_ptr<kzq::AdParam>()> make;
        const char* text;
        bool decodes;
        std::function<std::string(const kzq::AdParam&)> read;
        const char* value;
    };
    // The readers cast down without a check, so a row must pair each one with the maker of the
    // same type. A mismatch would be undefined behaviour.
    const auto adMob = [](const kzq::AdParam& p) {
        return static_cast<const kzq::AdMobInterstitialParam&>(p).adUnitId;
    };
    const auto chartboost = [](const kzq::AdParam& p) {
        return static_cast<const kzq::ChartboostParam&>(p).cbLocation;
    };
    const auto moPub = [](const kzq::AdParam& p) {
        const auto& units = static_cast<const kzq::MoPubInterstitialParam&>(p);
        return units.adUnitIdForPhone + "|" + units.adUnitIdForTablet;
    };
    // For Amazon only the decode result matters, so its reader returns an empty string that
    // matches the expected value.
    const auto none = [](const kzq::AdParam&) { return std::string(); };
    const auto makeAdMob = [] { return std::make_unique<kzq::AdMobInterstitialParam>(); };
    const auto makeAmazon = [] { return std::make_unique<kzq::AmazonAdsInterstitialParam>(); };
    const auto makeChartboost = [] { return std::make_unique<kzq::ChartboostParam>(); };
    const auto makeMoPub = [] { return std::make_unique<kzq::MoPubInterstitialParam>(); };
    // Text that is not JSON fails for each record it is tried on, empty text included. Beyond that
    // the records differ: AdMob needs an object with a string for its unit, so 42 and [1] fail,
    // while Amazon accepts an array as readily as an object.
    const Case cases[] = {
        {"admob", makeAdMob, R"({"adUnitId": "ca-app-pub-1/2"})", true, adMob, "ca-app-pub-1/2"},
        {"admob, other keys ignored", makeAdMob, R"({"adUnitId": "u", "extra": 1})", true, adMob, "u"},
        {"admob, not json", makeAdMob, "{adUnitId: u", false, adMob, ""},
        {"admob, an array for the unit", makeAdMob, R"({"adUnitId": [1]})", false, adMob, ""},
        {"admob, not an object", makeAdMob, "42", false, adMob, ""},
        {"amazon, an empty object", makeAmazon, "{}", true, none, ""},
        {"amazon, any json", makeAmazon, "[1, 2]", true, none, ""},
        {"amazon, empty text", makeAmazon, "", false, none, ""},
        {"chartboost", makeChartboost, R"({"cbLocation": "Default"})", true, chartboost, "Default"},
        {"mopub", makeMoPub, R"({"adUnitIdForPhone": "p", "adUnitIdForTablet": "t"})", true, moPub, "p|t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.network);
        engine::testing::LogCapture log;
        std::unique_ptr<kzq::AdParam> param = c.make();
        EXPECT_EQ(json().decode(c.text, *param), c.decodes);
        // After a refused decode the record's content is left unchecked, so the value column of
        // those rows has no effect.
        if (c.decodes) {
            EXPECT_EQ(c.read(*param), c.value);
        }
    }
}

TEST(AdRecordTest, ParameterRecordsHaveNoBinaryOrKeyedForm) {
    kzq::AdMobInterstitialParam param;
    param.adUnitId = "unit";
    // The buffer starts with a byte in it, so finding it empty afterwards shows that encode
    // cleared it and did not merely leave it alone.
    std::string bytes = "x";
    kzq::BinaryStreamCoder().encode(param, bytes);
    EXPECT_TRUE(bytes.empty());
    // The keyed layout writes the empty tree of a record without fields.
    std::string keyed;
    kzq::KeyedStreamCoder().encode(param, keyed);
    std::string empty;
    // A bare AdParam serves as the reference, so the test does not depend on the exact bytes the
    // keyed layout uses for an empty record.
    kzq::KeyedStreamCoder().encode(kzq::AdParam(), empty);
    EXPECT_EQ(keyed, empty);
    // Binary decoding reports success although it reads nothing into the record, so the unit set
    // above survives and true does not mean that data arrived.
    EXPECT_TRUE(kzq::BinaryStreamCoder().decode("\x01\x02", param));
    EXPECT_EQ(param.adUnitId, "unit");
}

}  // namespace
