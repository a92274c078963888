#include "kzq/android/FacebookAnalyticsBridge.h"

#include "engine/JniStaticMethod.h"
#include "kzq/android/JavaEventLog.h"

namespace {
constexpr const char* kFacebookAnalyticsClass = "kzq/facebook/FacebookAnalytics";
constexpr const char* kPurchase = "(FLjava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V";
}  // namespace

void kzq_android_fb_analytics_init() { engine::JniStaticMethod(kFacebookAnalyticsClass, "init", "()V").callVoid(); }

void kzq_android_fb_analytics_signUp(int accountType, const std::string& accountId) {
    engine::JniStaticMethod(kFacebookAnalyticsClass, "signUp", "(ILjava/lang/String;)V")
        .callVoid(accountType, accountId);
}

void kzq_android_fb_analytics_rated(const std::string& contentType, const std::string& contentId, int maxRating) {
    engine::JniStaticMethod(kFacebookAnalyticsClass, "rated", "(Ljava/lang/String;Ljava/lang/String;I)V")
        .callVoid(contentType, contentId, maxRating);
}

void kzq_android_fb_analytics_completeTutorial(const std::string& tutorialId) {
    engine::JniStaticMethod(kFacebookAnalyticsClass, "completeTutorial", "(Ljava/lang/String;)V").callVoid(tutorialId);
}

void kzq_android_fb_analytics_unlockedAchievement(const std::string& achievementId) {
    engine::JniStaticMethod(kFacebookAnalyticsClass, "unlockedAchievement", "(Ljava/lang/String;)V")
        .callVoid(achievementId);
}

void kzq_android_fb_analytics_purchaseStart(float price, const std::string& currency, const std::string& productType,
                                            const std::string& productId, int numItems) {
    engine::JniStaticMethod(kFacebookAnalyticsClass, "purchaseStart", kPurchase)
        .callVoid(price, currency, productType, productId, numItems);
}

void kzq_android_fb_analytics_purchaseCompleted(float price, const std::string& currency,
                                                const std::string& productType, const std::string& productId,
                                                int numItems) {
    engine::JniStaticMethod(kFacebookAnalyticsClass, "purchaseCompleted", kPurchase)
        .callVoid(price, currency, productType, productId, numItems);
}

void kzq_android_fb_analytics_achievedLevel(int level) {
    engine::JniStaticMethod(kFacebookAnalyticsClass, "achievedLevel", "(I)V").callVoid(level);
}

void kzq_android_fb_analytics_spendCredits(float credits, const std::string& itemOrService, int itemOrServiceNum) {
    engine::JniStaticMethod(kFacebookAnalyticsClass, "spendCredits", "(FLjava/lang/String;I)V")
        .callVoid(credits, itemOrService, itemOrServiceNum);
}

void kzq_android_fb_analytics_logEvent(const std::string& name) {
    kzq::JavaEventLog::logEvent(kFacebookAnalyticsClass, name);
}

void kzq_android_fb_analytics_logEvent(const std::string& name, const std::map<std::string, std::string>& params) {
    kzq::JavaEventLog::logEvent(kFacebookAnalyticsClass, name, params);
}
