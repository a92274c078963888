// The bridge to the app's Java class "kzq/facebook/FacebookAnalytics"
// (Facebook app events). Each call does nothing when the class or method is
// missing; app events make no callbacks.
#pragma once

#include <map>
#include <string>

// "init" "()V".
void kzq_android_fb_analytics_init();
// "signUp" "(ILjava/lang/String;)V".
void kzq_android_fb_analytics_signUp(int accountType, const std::string& accountId);
// "rated" "(Ljava/lang/String;Ljava/lang/String;I)V".
void kzq_android_fb_analytics_rated(const std::string& contentType, const std::string& contentId, int maxRating);
// "completeTutorial" and "unlockedAchievement" "(Ljava/lang/String;)V".
void kzq_android_fb_analytics_completeTutorial(const std::string& tutorialId);
void kzq_android_fb_analytics_unlockedAchievement(const std::string& achievementId);
// "purchaseStart" and "purchaseCompleted" "(FLjava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V".
void kzq_android_fb_analytics_purchaseStart(float price, const std::string& currency, const std::string& productType,
                                            const std::string& productId, int numItems);
void kzq_android_fb_analytics_purchaseCompleted(float price, const std::string& currency,
                                                const std::string& productType, const std::string& productId,
                                                int numItems);
// "achievedLevel" "(I)V".
void kzq_android_fb_analytics_achievedLevel(int level);
// "spendCredits" "(FLjava/lang/String;I)V".
void kzq_android_fb_analytics_spendCredits(float credits, const std::string& itemOrService, int itemOrServiceNum);
// "logEvent" with the name alone, or with the parameters (nothing for an empty map).
void kzq_android_fb_analytics_logEvent(const std::string& name);
void kzq_android_fb_analytics_logEvent(const std::string& name, const std::map<std::string, std::string>& params);
