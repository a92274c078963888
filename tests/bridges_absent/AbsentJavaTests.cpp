// A running VM without the app's Java classes: every bridge is a silent no-op
// with its fallback, and the device utilities answer empty.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/JniHelper.h"
#include "engine/testing/LogCapture.h"
#include "kzq/android/AndroidMailHelper.h"
#include "kzq/android/AndroidUtils.h"
#include "kzq/core/Thread.h"
#include "kzq/core/WEventDispatchQueue.h"
#include "kzq/platform/BSharkPurchaseHelper.h"
#include "kzq/platform/CMGCPurchaseHelper.h"
#include "kzq/platform/FBConnectHelper.h"
#include "kzq/platform/FBGetSelfInfoReq.h"
#include "kzq/platform/FBLoginReq.h"
#include "kzq/platform/FBReqEvent.h"
#include "kzq/platform/FBReqQueue.h"
#include "kzq/platform/FortumoPurchaseHelper.h"
#include "kzq/platform/GooglePlayPurchaseHelper.h"
#include "kzq/platform/MOLPurchaseHelper.h"
#include "kzq/platform/MyCardPurchaseHelper.h"
#include "kzq/platform/RateHelper.h"
#include "kzq/platform/UMengShareHelper.h"
#include "support/BridgeFallbacks.h"
#include "support/TestJvm.h"

namespace {

using kzq::AndroidUtils;
using ::testing::IsEmpty;

[[maybe_unused]] ::testing::Environment* const kJvm =
    ::testing::AddGlobalTestEnvironment(new testsupport::JvmEnvironment(/*withAppJar=*/false));

TEST(AbsentJava, EveryBridgeFallsBackSilently) {
    ASSERT_NE(engine::JniHelper::getJavaVM(), nullptr);
    kzq::Thread::recordMainThreadId();
    engine::testing::LogCapture log;
    std::vector<std::string> answers;
    kzq::GooglePlayPurchaseHelper* billing = kzq::GooglePlayPurchaseHelper::getInstance();
    for (const char* type : {kzq::kEventTypeGooglePlayFinishInit, kzq::kEventTypeGooglePlayFinishQueryInventory,
                             kzq::kEventTypeGooglePlayFinishPurchase, kzq::kEventTypeGooglePlayFinishConsume}) {
        billing->addEventListener(type, &answers, [&answers](kzq::WEvent* event) { answers.push_back(event->type); });
    }
    const auto note = [&answers](kzq::WEvent* event) { answers.push_back(event->type); };
    for (const char* type : {kzq::kEventTypeRateConnectMarketFailed, kzq::kEventTypeRateDidAttemptToRateApp,
                             kzq::kEventTypeRateDidDeclineToRateApp, kzq::kEventTypeRateDidRequestReminderToRateApp}) {
        kzq::RateHelper::getInstance()->addEventListener(type, &answers, note);
    }
    kzq::UMengShareHelper::getInstance()->addEventListener(kzq::kEventTypeShareSuccess, &answers, note);
    const std::pair<kzq::WEventDispatcher*, const char*> payments[] = {
        {kzq::MOLPurchaseHelper::getInstance(), kzq::kEventTypeMOLOnFinishPay},
        {kzq::MyCardPurchaseHelper::getInstance(), kzq::kEventTypeMyCardOnFinishPay},
        {kzq::FortumoPurchaseHelper::getInstance(), kzq::kEventTypeFortumoOnFinishPay},
        {kzq::BSharkPurchaseHelper::getInstance(), kzq::kEventTypeBSharkOnFinishPay},
        {kzq::BSharkPurchaseHelper::getInstance(), kzq::kEventTypeBSharkOnGetPayInfo},
        {kzq::CMGCPurchaseHelper::getInstance(), kzq::kEventTypeCMGCBillingResult},
    };
    for (const auto& [front, type] : payments) front->addEventListener(type, &answers, note);
    EXPECT_THAT(testsupport::bridgesNotAtFallback(), IsEmpty());
    kzq::WEventDispatchQueue::getInstance().update(0.0f);
    EXPECT_THAT(answers, IsEmpty());  // a service without its Java class never answers
    billing->removeAllForListener(&answers);
    kzq::RateHelper::getInstance()->removeAllForListener(&answers);
    kzq::UMengShareHelper::getInstance()->removeAllForListener(&answers);
    for (const auto& payment : payments) payment.first->removeAllForListener(&answers);
    EXPECT_THAT(log.lines(), IsEmpty());
    JNIEnv* env = engine::JniHelper::getEnv();
    ASSERT_NE(env, nullptr);
    EXPECT_FALSE(env->ExceptionCheck());
}

TEST(AbsentJava, DeviceUtilitiesAnswerEmpty) {
    engine::testing::LogCapture log;
    EXPECT_EQ(AndroidUtils::getInternalCacheDirectory(), "");
    EXPECT_EQ(AndroidUtils::getInternalDocumentDirectory(), "");
    EXPECT_EQ(AndroidUtils::getExternalCacheDirectory(), "");
    EXPECT_EQ(AndroidUtils::getExternalDocumentDirectory(), "");
    // No temporary folder at the root of the file system for an unknown cache.
    EXPECT_EQ(AndroidUtils::getInternalTempDirectory(), "");
    EXPECT_EQ(AndroidUtils::getExternalTempDirectory(), "");
    EXPECT_EQ(AndroidUtils::getExternalPublicDirectory(), "");
    EXPECT_EQ(AndroidUtils::getInternalAvailSize(), 0);
    EXPECT_EQ(AndroidUtils::getExternalAvailSize(), 0);
    EXPECT_EQ(AndroidUtils::getLanguage(), 0);
    EXPECT_EQ(AndroidUtils::sysUpTime(), 0);
    EXPECT_EQ(AndroidUtils::createUUID(), "");
    AndroidUtils::setReleasePlatform(1000);
    EXPECT_FALSE(AndroidUtils::openAppLink("kzq.quorvane"));
    kzq::AndroidMailHelper::getInstance()->sendMail("a@example.org", "s", "b");
    AndroidUtils::initQuitDialogText("t", "m", "y", "n", false);
    AndroidUtils::showQuitDialog();
    EXPECT_THAT(log.lines(), IsEmpty());
    // The engine still knows the package, and its assets are still readable.
    EXPECT_EQ(AndroidUtils::getPackageName(), kzq::settings::kPackageName);
    std::string path;
    EXPECT_TRUE(AndroidUtils::findResBundlePath("test/apk-probe.txt", path));
    // Reading an asset in place needs Java to say where it lies.
    char buf[4];
    EXPECT_FALSE(AndroidUtils::preadRes("test/apk-probe.png", true, 0, buf, 4));
}

// Without its Java class a Facebook request is sent to nowhere: it stays the
// current one (behind the login for the permissions nobody can grant), the
// requests after it wait, and no outcome ever comes.
TEST(AbsentJava, FacebookRequestsWaitForAnAnswerThatNeverComes) {
    kzq::Thread::recordMainThreadId();
    kzq::FBConnectHelper* facebook = kzq::FBConnectHelper::getInstance();
    EXPECT_TRUE(facebook->initFBSDK("app-id"));
    EXPECT_FALSE(facebook->isFBAppInstalled());
    EXPECT_FALSE(facebook->hasLoggedIn());
    int outcomes = 0;
    kzq::FBReq* profile = facebook->getSelfInfo();
    profile->addEventListener(kzq::kEventTypeFBReqSuccess, &outcomes, [&outcomes](kzq::WEvent*) { ++outcomes; });
    profile->addEventListener(kzq::kEventTypeFBReqFailed, &outcomes, [&outcomes](kzq::WEvent*) { ++outcomes; });
    facebook->getInvitableFriends(nullptr, 3);
    kzq::FBReqQueue* queue = kzq::FBReqQueue::getInstance();
    EXPECT_NE(dynamic_cast<const kzq::FBLoginReq*>(queue->getCurrentReq()), nullptr);
    EXPECT_EQ(queue->getPendingCount(), 2u);
    kzq::WEventDispatchQueue::getInstance().update(0.0f);
    EXPECT_EQ(outcomes, 0);
    queue->clearReqs(true);
    EXPECT_EQ(outcomes, 1);
}

}  // namespace
