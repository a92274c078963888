// The bridge to the app's Java class "kzq/appsflyer/AppsFlyer". Each call does
// nothing when the class or method is missing; AppsFlyer makes no callbacks.
#pragma once

#include <map>
#include <string>

// "init" "(Ljava/lang/String;Ljava/lang/String;)V": the developer key and the default currency.
void kzq_android_appsflyer_init(const std::string& devKey, const std::string& defaultCurrencyCode);
// "signUp" and "signIn" "(ILjava/lang/String;)V".
void kzq_android_appsflyer_signUp(int accountType, const std::string& accountId);
void kzq_android_appsflyer_signIn(int accountType, const std::string& accountId);
// "rated" "(Ljava/lang/String;Ljava/lang/String;I)V".
void kzq_android_appsflyer_rated(const std::string& contentType, const std::string& contentId, int maxRating);
// "share", "invite", "reengage", "update", "completeTutorial" and
// "unlockedAchievement" "(Ljava/lang/String;)V".
void kzq_android_appsflyer_share(const std::string& what);
void kzq_android_appsflyer_invite(const std::string& what);
void kzq_android_appsflyer_reengage(const std::string& what);
void kzq_android_appsflyer_update(const std::string& what);
void kzq_android_appsflyer_completeTutorial(const std::string& tutorialId);
void kzq_android_appsflyer_unlockedAchievement(const std::string& achievementId);
// "openedFromPushNotification" "()V".
void kzq_android_appsflyer_openedFromPushNotification();
// "purchaseStart" and "purchaseCompleted" "(FLjava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V".
void kzq_android_appsflyer_purchaseStart(float price, const std::string& currency, const std::string& productType,
                                         const std::string& productId, int numItems);
void kzq_android_appsflyer_purchaseCompleted(float price, const std::string& currency, const std::string& productType,
                                             const std::string& productId, int numItems);
// "achievedLevel" "(II)V".
void kzq_android_appsflyer_achievedLevel(int level, int score);
// "spendCredits" "(FLjava/lang/String;I)V".
void kzq_android_appsflyer_spendCredits(float credits, const std::string& itemOrService, int itemOrServiceNum);
// "logEvent" with the name alone, or with the parameters (nothing for an empty map).
void kzq_android_appsflyer_logEvent(const std::string& name);
void kzq_android_appsflyer_logEvent(const std::string& name, const std::map<std::string, std::string>& params);
