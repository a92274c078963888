// The booted game's reminders and offers as the Java side sees them: each of
// the twelve reminders draws its own text, in order, from the shared random
// source; an offer's action opens the coin shop or the app's store page.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/testing/NodeFinder.h"
#include "kzq/core/Localization.h"
#include "kzq/core/Random.h"
#include "kzq/platform/KZQConfig.h"
#include "kzq/platform/KZQConfigMan.h"
#include "logic/NotificationConfig.h"
#include "logic/NotificationMan.h"
#include "startup/StartupSupport.h"
#include "view/ShopPopup.h"

namespace {

using startuptest::Boot;
using startuptest::javaCalls;
using ::testing::SizeIs;

// Both the expected list and the check on new calls use this count, so one trip to the background
// must schedule exactly this many.
constexpr int kReminders = 12;

TEST(ReminderTextTest, EachOfTheTwelveRemindersDrawsItsOwnText) {
    Boot boot;
    ASSERT_TRUE(boot.launch());
    boot.advance(0.1);
    kzq::Localization* texts = kzq::Localization::getInstance();
    const std::string choices[2] = {texts->getLocalizedString("notify.msg1"), texts->getLocalizedString("notify.msg2")};
    // Getting the key itself back as the text fails here, before any reminder is compared.
    ASSERT_NE(choices[0], "notify.msg1");
    ASSERT_NE(choices[1], "notify.msg2");
    // One draw of 0 or 1 per reminder, in the order of their ids.
    constexpr uint64_t kSeed = 20240601;
    kzq::Random::seed(kSeed);
    std::vector<std::string> expected;
    // The bound is inclusive: an argument of 1 yields 0 or 1, which are the two valid indexes of
    // choices.
    for (int i = 0; i < kReminders; ++i) expected.push_back(choices[kzq::Random::i32RandomUniform(1)]);
    // With a single text in the list, one draw shared by all twelve reminders would pass the
    // comparison below just as well.
    ASSERT_EQ(std::set<std::string>(expected.begin(), expected.end()).size(), 2u) << "pick a seed that draws both";

    // The recorded calls accumulate, so the new ones are found by their offset from this count.
    const size_t before = javaCalls("LocalNotification.scheduleNotification").size();
    // Seeding again rewinds the shared source, so the game's draws repeat the ones above. Any
    // other draw between here and the scheduling would shift the sequence and break the match.
    kzq::Random::seed(kSeed);
    boot.host.enterBackground();
    const std::vector<std::vector<std::string>> scheduled = javaCalls("LocalNotification.scheduleNotification");
    ASSERT_THAT(scheduled, SizeIs(before + kReminders));
    for (int i = 0; i < kReminders; ++i) {
        const std::vector<std::string>& call = scheduled[before + static_cast<size_t>(i)];
        ASSERT_THAT(call, SizeIs(6));
        // Ids start at 1: the call at index before + 11 carries "12".
        EXPECT_EQ(call[0], std::to_string(i + 1));
        EXPECT_EQ(call[4], expected[static_cast<size_t>(i)]) << "reminder " << i + 1;
    }
}

TEST(OfferActionTest, AnOfferOpensTheCoinShopOrTheAppsStorePage) {
    Boot boot;
    ASSERT_TRUE(boot.launch());
    boot.advance(0.1);
    const std::string storePage = "market://details?id=" + kzq::KZQConfigMan::_kzqConfig->marketAppId;
    struct Case {
        int action;
        bool shopOpens;
        bool storePageOpens;
    };
    // Action 1 opens only the shop and 2 only the store page; 0 and 3, on either side of them,
    // open neither.
    const Case cases[] = {{1, true, false}, {2, false, true}, {0, false, false}, {3, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        ASSERT_NE(scene, nullptr);
        // A shop left open by the case for action 1 would otherwise be found again in the case for
        // action 2.
        for (ShopPopup* open : engine::testing::NodeFinder::findAllByClass<ShopPopup>(scene)) open->removeFromParent();
        const size_t links = javaCalls("Utils.openURL").size();
        NotificationConfig offer;
        offer.notifyAction = c.action;
        NotificationMan::getInstance()->performAction(offer);
        boot.advance(0.1);
        EXPECT_EQ(engine::testing::NodeFinder::findByClass<ShopPopup>(scene) != nullptr, c.shopOpens);
        const std::vector<std::vector<std::string>> opened = javaCalls("Utils.openURL");
        // The size is checked for every case, so an unwanted link fails too, and back() is reached
        // only when a call was added.
        ASSERT_THAT(opened, SizeIs(links + (c.storePageOpens ? 1 : 0)));
        if (c.storePageOpens) {
            EXPECT_EQ(opened.back(), std::vector<std::string>{storePage});
        }
    }
}

}  // namespace
