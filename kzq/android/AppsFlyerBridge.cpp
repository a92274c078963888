#include "kzq/android/AppsFlyerBridge.h"

#include "engine/JniStaticMethod.h"
#include "kzq/android/JavaEventLog.h"

namespace {

constexpr const char* kAppsFlyerClass = "kzq/appsflyer/AppsFlyer";
constexpr const char* kPurchase = "(FLjava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V";
constexpr const char* kAccount = "(ILjava/lang/String;)V";
constexpr const char* kText = "(Ljava/lang/String;)V";

void callWithText(const char* method, const std::string& text) {
    engine::JniStaticMethod(kAppsFlyerClass, method, kText).callVoid(text);
}

}  // namespace

void kzq_android_appsflyer_init(const std::string& devKey, const std::string& defaultCurrencyCode) {
    engine::JniStaticMethod(kAppsFlyerClass, "init", "(Ljava/lang/String;Ljava/lang/String;)V")
        .callVoid(devKey, defaultCurrencyCode);
}

void kzq_android_appsflyer_signUp(int accountType, const std::string& accountId) {
    engine::JniStaticMethod(kAppsFlyerClass, "signUp", kAccount).callVoid(accountType, accountId);
}

void kzq_android_appsflyer_signIn(int accountType, const std::string& accountId) {
    engine::JniStaticMethod(kAppsFlyerClass, "signIn", kAccount).callVoid(accountType, accountId);
}

void kzq_android_appsflyer_rated(const std::string& contentType, const std::string& contentId, int maxRating) {
    engine::JniStaticMethod(kAppsFlyerClass, "rated", "(Ljava/lang/String;Ljava/lang/String;I)V")
        .callVoid(contentType, contentId, maxRating);
}

void kzq_android_appsflyer_share(const std::string& what) { callWithText("share", what); }

void kzq_android_appsflyer_invite(const std::string& what) { callWithText("invite", what); }

void kzq_android_appsflyer_reengage(const std::string& what) { callWithText("reengage", what); }

void kzq_android_appsflyer_update(const std::string& what) { callWithText("update", what); }

void kzq_android_appsflyer_completeTutorial(const std::string& tutorialId) {
    callWithText("completeTutorial", tutorialId);
}

void kzq_android_appsflyer_unlockedAchievement(const std::string& achievementId) {
    callWithText("unlockedAchievement", achievementId);
}

void kzq_android_appsflyer_openedFromPushNotification() {
    engine::JniStaticMethod(kAppsFlyerClass, "openedFromPushNotification", "()V").callVoid();
}

void kzq_android_appsflyer_purchaseStart(float price, const std::string& currency, const std::string& productType,
                                         const std::string& productId, int numItems) {
    engine::JniStaticMethod(kAppsFlyerClass, "purchaseStart", kPurchase)
        .callVoid(price, currency, productType, productId, numItems);
}

void kzq_android_appsflyer_purchaseCompleted(float price, const std::string& currency, const std::string& productType,
                                             const std::string& productId, int numItems) {
    engine::JniStaticMethod(kAppsFlyerClass, "purchaseCompleted", kPurchase)
        .callVoid(price, currency, productType, productId, numItems);
}

void kzq_android_appsflyer_achievedLevel(int level, int score) {
    engine::JniStaticMethod(kAppsFlyerClass, "achievedLevel", "(II)V").callVoid(level, score);
}

void kzq_android_appsflyer_spendCredits(float credits, const std::string& itemOrService, int itemOrServiceNum) {
    engine::JniStaticMethod(kAppsFlyerClass, "spendCredits", "(FLjava/lang/String;I)V")
        .callVoid(credits, itemOrService, itemOrServiceNum);
}

void kzq_android_appsflyer_logEvent(const std::string& name) { kzq::JavaEventLog::logEvent(kAppsFlyerClass, name); }

void kzq_android_appsflyer_logEvent(const std::string& name, const std::map<std::string, std::string>& params) {
    kzq::JavaEventLog::logEvent(kAppsFlyerClass, name, params);
}
