/*
 * Runs a table of named probes in order and collects the names of those that return false. A probe
 * of a question compares the answer with the empty string, false or zero; a probe of a request
 * makes the call and returns true, so it passes simply by coming back. The probes run on the
 * calling thread and share whatever state the bridges keep in the process, so the order of the
 * rows counts: the questions about the Facebook login, for instance, stand before the row that
 * asks for a login.
 */
#include "support/BridgeFallbacks.h"

#include <cstdint>
#include <functional>

#include "kzq/android/AdMobInterstitialBridge.h"
#include "kzq/android/AmazonAdsInterstitialBridge.h"
#include "kzq/android/AppRaterBridge.h"
#include "kzq/android/AppsFlyerBridge.h"
#include "kzq/android/BSPayBridge.h"
#include "kzq/android/CMGCBillingBridge.h"
#include "kzq/android/ChartboostBridge.h"
#include "kzq/android/FacebookAnalyticsBridge.h"
#include "kzq/android/FacebookBridge.h"
#include "kzq/android/FlurryBridge.h"
#include "kzq/android/FortumoPayBridge.h"
#include "kzq/android/GoogleIABBridge.h"
#include "kzq/android/IOBridge.h"
#include "kzq/android/LocalNotificationBridge.h"
#include "kzq/android/MOLPayBridge.h"
#include "kzq/android/MailBridge.h"
#include "kzq/android/MoPubInterstitialBridge.h"
#include "kzq/android/MyCardPayBridge.h"
#include "kzq/android/PhotoBridge.h"
#include "kzq/android/QuitDialogBridge.h"
#include "kzq/android/TalkingDataBridge.h"
#include "kzq/android/TapjoyBridge.h"
#include "kzq/android/UMengShareBridge.h"
#include "kzq/android/UtilsBridge.h"
#include "kzq/platform/GooglePlayPurchase.h"

namespace testsupport {
namespace {

// One row of the table, filled by position: the name comes first and the probe second. A row holds
// no result, so running the table again calls the bridges afresh.
struct Bridge {
    // Points at a string literal, which lives as long as the program, so the row needs no copy. It
    // is only a label: nothing ties it to the function the probe calls, so the two must be changed
    // together.
    const char* name;
    // True means the fallback was seen. std::function lets the lambdas and the plain function
    // rangeUntouched stand in one table. It must be set in each row, since calling an empty
    // std::function throws std::bad_function_call.
    std::function<bool()> fellBack;
};

// The answer has three parts, the return value and two variables handed to the call, so one
// comparison is not enough and the probe has a function of its own.
bool rangeUntouched() {
    // The two start values are non-zero and unlike each other so that a write shows: had the call
    // set both to 0, or swapped them, the comparisons below would fail.
    int64_t start = -7;
    int64_t size = -9;
    // The call must stand first, since && works from left to right and the comparisons need the
    // values as they are after it. If the call returns true, the comparisons are skipped and the
    // probe gives false. If it returns false but start has become 0, then 0 == -7 is false and the
    // row is reported as well.
    return !kzq_android_getAssetStartOffsetSize("test/apk-probe.png", start, size) && start == -7 && size == -9;
}

}  // namespace

// Keeps nothing of its own between calls, but the bridges are called anew each time. An exception
// from a probe is not caught here: it goes on to the caller, and the names gathered until then go
// with the local list.
std::vector<std::string> bridgesNotAtFallback() {
    // Building the array calls no bridge; it only stores the probes, which run in the loop at the
    // end. The array takes its size from the list, so adding a row is enough to have it run. A row
    // for a function with an answer has to return the comparison, because a plain true can never
    // be reported.
    const Bridge bridges[] = {
        {"kzq_android_getInternalFilesDir", [] { return kzq_android_getInternalFilesDir().empty(); }},
        {"kzq_android_getInternalCacheDir", [] { return kzq_android_getInternalCacheDir().empty(); }},
        {"kzq_android_isExternalReadable", [] { return !kzq_android_isExternalReadable(); }},
        {"kzq_android_isExternalWritable", [] { return !kzq_android_isExternalWritable(); }},
        {"kzq_android_getExternalFilesDir", [] { return kzq_android_getExternalFilesDir().empty(); }},
        {"kzq_android_getExternalCacheDir", [] { return kzq_android_getExternalCacheDir().empty(); }},
        {"kzq_android_getExternalStorageDir", [] { return kzq_android_getExternalStorageDir().empty(); }},
        {"kzq_android_getInternalTotalSpace", [] { return kzq_android_getInternalTotalSpace() == 0; }},
        {"kzq_android_getInternalFreeSpace", [] { return kzq_android_getInternalFreeSpace() == 0; }},
        {"kzq_android_getExternalTotalSpace", [] { return kzq_android_getExternalTotalSpace() == 0; }},
        {"kzq_android_getExternalFreeSpace", [] { return kzq_android_getExternalFreeSpace() == 0; }},
        {"kzq_android_rmdir", [] { return !kzq_android_rmdir("/tmp"); }},
        {"kzq_android_getAssetStartOffsetSize", rangeUntouched},
        {"kzq_android_utils_getUDID", [] { return kzq_android_utils_getUDID().empty(); }},
        {"kzq_android_utils_createUUID", [] { return kzq_android_utils_createUUID().empty(); }},
        {"kzq_android_utils_getCurrentLanguage", [] { return kzq_android_utils_getCurrentLanguage().empty(); }},
        {"kzq_android_utils_getMobileISOCountryCode",
         [] { return kzq_android_utils_getMobileISOCountryCode().empty(); }},
        {"kzq_android_utils_getSimCardISOCountryCode",
         [] { return kzq_android_utils_getSimCardISOCountryCode().empty(); }},
        {"kzq_android_utils_getLocaleISOCountryCode",
         [] { return kzq_android_utils_getLocaleISOCountryCode().empty(); }},
        {"kzq_android_utils_getLocalizedAppName", [] { return kzq_android_utils_getLocalizedAppName().empty(); }},
        {"kzq_android_utils_getIconId", [] { return kzq_android_utils_getIconId() == 0; }},
        {"kzq_android_utils_sysUpTimeMillis", [] { return kzq_android_utils_sysUpTimeMillis() == 0; }},
        {"kzq_android_utils_openURL", [] { return !kzq_android_utils_openURL("https://example.org/"); }},
        {"kzq_android_mail_send",
         [] {
             // There is no value to compare, so this row cannot add its name to the result; it
             // shows that the call returns. The same holds for the other rows that end in a plain
             // true.
             kzq_android_mail_send("a@example.org", "subject", "body");
             return true;
         }},
        {"kzq_android_quitdialog_init",
         [] {
             // Stands before the row that shows the dialog, so that the show call comes after the
             // texts have been handed over.
             kzq_android_quitdialog_init("title", "message", "yes", "no", true);
             return true;
         }},
        {"kzq_android_quitdialog_show",
         [] {
             kzq_android_quitdialog_show();
             return true;
         }},
        // Billing calls return nothing; that no answer follows is seen by the caller.
        {"kzq_android_googleiab_init",
         [] {
             // First of the Google billing rows, so that the query, the purchase and the
             // consumption are requested after an init.
             kzq_android_googleiab_init(false);
             return true;
         }},
        {"kzq_android_googleiab_queryInventory",
         [] {
             // Both lists hold one element, so code that walks them has something to visit.
             kzq_android_googleiab_queryInventory({"a"}, {"b"});
             return true;
         }},
        {"kzq_android_googleiab_purchase",
         [] {
             kzq_android_googleiab_purchase("a", "inapp", "");
             return true;
         }},
        {"kzq_android_googleiab_consume",
         [] {
             // The record is made on the spot with its default values, as no row above yields a
             // purchase to consume. It is a temporary that lives until the call has returned.
             kzq_android_googleiab_consume(kzq::GooglePlayPurchase{});
             return true;
         }},
        // The other payment providers' calls return nothing either.
        {"kzq_android_molpay_openWebView",
         [] {
             // Both URLs name the local machine, so the arguments lead to no outside host.
             kzq_android_molpay_openWebView(1, 1, "http://127.0.0.1:9/p", "http://127.0.0.1:9/r", "p");
             return true;
         }},
        {"kzq_android_mycard_init",
         [] {
             // Comes before the payment and the two change calls, which therefore run with the
             // init already made.
             kzq_android_mycard_init("g", "k", true);
             return true;
         }},
        {"kzq_android_mycard_pay",
         [] {
             kzq_android_mycard_pay("d", "p", "t", "1");
             return true;
         }},
        {"kzq_android_mycard_changeRealm",
         [] {
             kzq_android_mycard_changeRealm("a", "b");
             return true;
         }},
        {"kzq_android_mycard_changeCharacter",
         [] {
             kzq_android_mycard_changeCharacter("a", "b");
             return true;
         }},
        {"kzq_android_fortumo_init",
         [] {
             kzq_android_fortumo_init("s", "k", false);
             return true;
         }},
        {"kzq_android_fortumo_pay",
         [] {
             kzq_android_fortumo_pay(0, "n", "p", "1", "EUR", 1.0f, 0);
             return true;
         }},
        {"kzq_android_bspay_init",
         [] {
             kzq_android_bspay_init("a", "k");
             return true;
         }},
        {"kzq_android_bspay_pay",
         [] {
             kzq_android_bspay_pay("30");
             return true;
         }},
        {"kzq_android_bspay_getPayInfo",
         [] {
             // Runs after the pay row, so the information is asked for when a payment has already
             // been requested.
             kzq_android_bspay_getPayInfo();
             return true;
         }},
        {"kzq_android_cmgc_billing_init",
         [] {
             // Stands ahead of the billing request and of the two questions below it. Those
             // questions are thus put after an init and a request, and must still be answered with
             // false.
             kzq_android_cmgc_billing_init();
             return true;
         }},
        {"kzq_android_cmgc_billing_doBilling",
         [] {
             // Passes the same "001" as the getActivateFlag row below, so that question concerns
             // the very string for which billing has just been requested.
             kzq_android_cmgc_billing_doBilling(true, false, "001");
             return true;
         }},
        {"kzq_android_cmgc_billing_getActivateFlag", [] { return !kzq_android_cmgc_billing_getActivateFlag("001"); }},
        {"kzq_android_cmgc_billing_isMusicEnabled", [] { return !kzq_android_cmgc_billing_isMusicEnabled(); }},
        {"kzq_android_apprater_ (each)",
         [] {
             // One row covers nine calls, which works because none of them gives a value that is
             // compared. The init comes first, and the title, message, labels and URL are set
             // before checkPrompt, so the check runs with all of them given.
             kzq_android_apprater_init(3, 5, 0.5f, 0.5f, false);
             kzq_android_apprater_setRateTitle("t");
             kzq_android_apprater_setRateMsg("m");
             kzq_android_apprater_setButtonLabel("a", "r", "n");
             kzq_android_apprater_setRateUrl("u");
             kzq_android_apprater_setTestNetworkUrl("");
             kzq_android_apprater_logEvent(false);
             kzq_android_apprater_checkPrompt();
             kzq_android_apprater_enablePreviewMode();
             return true;
         }},
        {"kzq_android_fb_sdk_isFBAppInstalled",
         [] {
             // The init belongs to the same probe so that the question is put after it. The rows
             // on the Facebook connection further down run after this call too.
             kzq_android_fb_sdk_init("app-id");
             // Only this answer decides the row: if the app were said to be installed, the
             // negation would give false and the name would be reported.
             return !kzq_android_fb_sdk_isFBAppInstalled();
         }},
        {"kzq_android_fb_connect_hasLoggedIn", [] { return !kzq_android_fb_connect_hasLoggedIn(); }},
        {"kzq_android_fb_connect_checkPermission", [] { return !kzq_android_fb_connect_checkPermission({"email"}); }},
        {"kzq_android_fb_connect_getSelfId", [] { return kzq_android_fb_connect_getSelfId().empty(); }},
        {"kzq_android_fb_connect_ (requests)",
         [] {
             // The init opens the row and the logout ends it, with the requests in between. The
             // whole row stands below the questions about login, permission and own id; moved
             // above them, it would have them asked after a login and a logout had been requested.
             kzq_android_fb_connect_init();
             kzq_android_fb_connect_login({"email"}, true);
             kzq_android_fb_connect_getSelfInfo();
             // An empty list is passed here and a filled one in the next call, so the row covers
             // both forms of argument.
             kzq_android_fb_connect_getInvitableFriends({}, 1);
             kzq_android_fb_connect_gameRequest({"1"}, "t", "m", "d", 0);
             // The three share records are passed as they are when nothing has been filled in, so
             // the calls have to cope with default contents.
             kzq_android_fb_connect_shareLinkByDialog(kzq::FBConnectHelper::ShareLinkByDialog{});
             kzq_android_fb_connect_shareImageByDialog(kzq::FBConnectHelper::ShareImageByDialog{});
             kzq_android_fb_connect_shareContentByGraph(kzq::FBConnectHelper::ShareContentByGraph{});
             kzq_android_fb_connect_logout();
             return true;
         }},
        {"kzq_android_photo_isCameraAvailable", [] { return !kzq_android_photo_isCameraAvailable(); }},
        {"kzq_android_photo_ (pictures)",
         [] {
             // Only requests are gathered here; the camera question has an answer to compare and
             // so has a row of its own. The init precedes both picture requests.
             kzq_android_photo_init();
             kzq_android_photo_takePhoto(640, 640);
             kzq_android_photo_takeFromLibrary(640, 640);
             return true;
         }},
        {"kzq_android_tapjoy_",
         [] {
             // The connect call goes first, so the logging switch, the user id and the offers all
             // follow it.
             kzq_android_tapjoy_connect("app", "key");
             kzq_android_tapjoy_enableLogging(true);
             kzq_android_tapjoy_setUserId("u");
             kzq_android_tapjoy_showOffers();
             return true;
         }},
        {"kzq_android_umeng_init",
         [] {
             // The 1 in the list comes back as the key of the only pair, so the two arguments
             // agree with each other. Unlike most init calls in the table this one gives an
             // answer, and an answer of true is reported.
             return !kzq_android_umeng_init("key", {1}, {{1, "id"}});
         }},
        {"kzq_android_umeng_share",
         [] {
             // Runs whatever the row before it gave, as a failing row does not stop the loop. When
             // the init falls back, the share is requested after an init that answered false.
             kzq_android_umeng_share("nocoin", "text", "url", "");
             return true;
         }},
        {"kzq_android_localnotif_scheduleNotification",
         [] {
             // Stands before the row that cancels, so that the cancellation is called with a
             // notification already requested.
             kzq_android_localnotif_scheduleNotification(1, 0, "a", "b", "c", 1800);
             return true;
         }},
        {"kzq_android_localnotif_cancelAllNotifications",
         [] {
             kzq_android_localnotif_cancelAllNotifications();
             return true;
         }},
        // Ad networks: no answer follows, which the caller sees.
        {"kzq_android_admob_interstitial_init",
         [] {
             // The rows of each ad network begin with its init, and its load and show rows follow.
             // A new row for a network belongs below that init.
             kzq_android_admob_interstitial_init();
             return true;
         }},
        {"kzq_android_admob_interstitial_addTestDeviceId",
         [] {
             kzq_android_admob_interstitial_addTestDeviceId("d");
             return true;
         }},
        {"kzq_android_admob_interstitial_loadAd",
         [] {
             // Load and show get the same 1 and "u", so the show asks for what has just been
             // requested. Nothing waits for the load to end in between.
             kzq_android_admob_interstitial_loadAd(1, "u");
             return true;
         }},
        {"kzq_android_admob_interstitial_showAd",
         [] {
             kzq_android_admob_interstitial_showAd(1, "u");
             return true;
         }},
        {"kzq_android_amazon_ads_interstitial_init",
         [] {
             kzq_android_amazon_ads_interstitial_init("k");
             return true;
         }},
        {"kzq_android_amazon_ads_interstitial_enableDebug",
         [] {
             kzq_android_amazon_ads_interstitial_enableDebug(true);
             return true;
         }},
        {"kzq_android_amazon_ads_interstitial_enableGeoLocation",
         [] {
             kzq_android_amazon_ads_interstitial_enableGeoLocation(true);
             return true;
         }},
        {"kzq_android_amazon_ads_interstitial_loadAd",
         [] {
             kzq_android_amazon_ads_interstitial_loadAd(1);
             return true;
         }},
        {"kzq_android_amazon_ads_interstitial_showAd",
         [] {
             kzq_android_amazon_ads_interstitial_showAd(1);
             return true;
         }},
        {"kzq_android_amazon_ads_interstitial_setFloorPrice",
         [] {
             // The floor price and the option below it are set after the load and show rows, so in
             // a first run those come before either is given. In a second run in the same process
             // both calls have already been made.
             kzq_android_amazon_ads_interstitial_setFloorPrice(0.5f);
             return true;
         }},
        {"kzq_android_amazon_ads_interstitial_setAdvancedOption",
         [] {
             kzq_android_amazon_ads_interstitial_setAdvancedOption("k", "v");
             return true;
         }},
        {"kzq_android_chartboost_init",
         [] {
             kzq_android_chartboost_init("id", "signature");
             return true;
         }},
        {"kzq_android_chartboost_cacheInterstitial",
         [] {
             // The three cache rows come before the three show rows and pass the same 1 and "l",
             // so each show follows a cache request with equal arguments.
             kzq_android_chartboost_cacheInterstitial(1, "l");
             return true;
         }},
        {"kzq_android_chartboost_cacheRewardedVideo",
         [] {
             kzq_android_chartboost_cacheRewardedVideo(1, "l");
             return true;
         }},
        {"kzq_android_chartboost_cacheMoreApps",
         [] {
             kzq_android_chartboost_cacheMoreApps(1, "l");
             return true;
         }},
        {"kzq_android_chartboost_showInterstitial",
         [] {
             kzq_android_chartboost_showInterstitial(1, "l");
             return true;
         }},
        {"kzq_android_chartboost_showRewardedVideo",
         [] {
             kzq_android_chartboost_showRewardedVideo(1, "l");
             return true;
         }},
        {"kzq_android_chartboost_showMoreApps",
         [] {
             kzq_android_chartboost_showMoreApps(1, "l");
             return true;
         }},
        {"kzq_android_mopub_interstitial_init",
         [] {
             kzq_android_mopub_interstitial_init();
             return true;
         }},
        {"kzq_android_mopub_interstitial_loadAd",
         [] {
             kzq_android_mopub_interstitial_loadAd(1, "u");
             return true;
         }},
        {"kzq_android_mopub_interstitial_showAd",
         [] {
             kzq_android_mopub_interstitial_showAd(1, "u");
             return true;
         }},
        // Analytics: nothing comes back from these services.
        {"kzq_android_flurry_startSession",
         [] {
             // Starts the session ahead of the two event rows, so both events are logged after it.
             kzq_android_flurry_startSession("k");
             return true;
         }},
        {"kzq_android_flurry_logEvent",
         [] {
             kzq_android_flurry_logEvent("e");
             return true;
         }},
        {"kzq_android_flurry_logEvent (parameters)",
         [] {
             // The form with parameters, here the single pair of "k" and "v", has its own row
             // beside the plain form. The suffix in the label keeps the two apart in the result.
             kzq_android_flurry_logEvent("e", {{"k", "v"}});
             return true;
         }},
        {"kzq_android_fb_analytics_init",
         [] {
             kzq_android_fb_analytics_init();
             return true;
         }},
        {"kzq_android_fb_analytics_signUp",
         [] {
             kzq_android_fb_analytics_signUp(2, "id");
             return true;
         }},
        {"kzq_android_fb_analytics_rated",
         [] {
             kzq_android_fb_analytics_rated("t", "i", 5);
             return true;
         }},
        {"kzq_android_fb_analytics_completeTutorial",
         [] {
             kzq_android_fb_analytics_completeTutorial("t");
             return true;
         }},
        {"kzq_android_fb_analytics_unlockedAchievement",
         [] {
             kzq_android_fb_analytics_unlockedAchievement("a");
             return true;
         }},
        {"kzq_android_fb_analytics_purchaseStart",
         [] {
             kzq_android_fb_analytics_purchaseStart(1.0f, "USD", "1", "p", 1);
             return true;
         }},
        {"kzq_android_fb_analytics_purchaseCompleted",
         [] {
             // Gets the same values as the purchaseStart row, so that the two rows describe one
             // purchase from start to end. The AppsFlyer pair below is built alike.
             kzq_android_fb_analytics_purchaseCompleted(1.0f, "USD", "1", "p", 1);
             return true;
         }},
        {"kzq_android_fb_analytics_achievedLevel",
         [] {
             kzq_android_fb_analytics_achievedLevel(2);
             return true;
         }},
        {"kzq_android_fb_analytics_spendCredits",
         [] {
             kzq_android_fb_analytics_spendCredits(1.0f, "i", 1);
             return true;
         }},
        {"kzq_android_fb_analytics_logEvent",
         [] {
             kzq_android_fb_analytics_logEvent("e");
             return true;
         }},
        {"kzq_android_fb_analytics_logEvent (parameters)",
         [] {
             kzq_android_fb_analytics_logEvent("e", {{"k", "v"}});
             return true;
         }},
        {"kzq_android_appsflyer_init",
         [] {
             kzq_android_appsflyer_init("k", "USD");
             return true;
         }},
        {"kzq_android_appsflyer_signUp",
         [] {
             kzq_android_appsflyer_signUp(2, "id");
             return true;
         }},
        {"kzq_android_appsflyer_signIn",
         [] {
             kzq_android_appsflyer_signIn(2, "id");
             return true;
         }},
        {"kzq_android_appsflyer_rated",
         [] {
             kzq_android_appsflyer_rated("t", "i", 5);
             return true;
         }},
        {"kzq_android_appsflyer_share",
         [] {
             kzq_android_appsflyer_share("s");
             return true;
         }},
        {"kzq_android_appsflyer_invite",
         [] {
             kzq_android_appsflyer_invite("s");
             return true;
         }},
        {"kzq_android_appsflyer_reengage",
         [] {
             kzq_android_appsflyer_reengage("s");
             return true;
         }},
        {"kzq_android_appsflyer_update",
         [] {
             kzq_android_appsflyer_update("s");
             return true;
         }},
        {"kzq_android_appsflyer_completeTutorial",
         [] {
             kzq_android_appsflyer_completeTutorial("t");
             return true;
         }},
        {"kzq_android_appsflyer_unlockedAchievement",
         [] {
             kzq_android_appsflyer_unlockedAchievement("a");
             return true;
         }},
        {"kzq_android_appsflyer_openedFromPushNotification",
         [] {
             kzq_android_appsflyer_openedFromPushNotification();
             return true;
         }},
        {"kzq_android_appsflyer_purchaseStart",
         [] {
             kzq_android_appsflyer_purchaseStart(1.0f, "USD", "1", "p", 1);
             return true;
         }},
        {"kzq_android_appsflyer_purchaseCompleted",
         [] {
             kzq_android_appsflyer_purchaseCompleted(1.0f, "USD", "1", "p", 1);
             return true;
         }},
        {"kzq_android_appsflyer_achievedLevel",
         [] {
             // Takes two arguments, where the Facebook call of the same name gets only one, so the
             // rows of the two services cannot be copied from one another unread.
             kzq_android_appsflyer_achievedLevel(2, 0);
             return true;
         }},
        {"kzq_android_appsflyer_spendCredits",
         [] {
             kzq_android_appsflyer_spendCredits(1.0f, "i", 1);
             return true;
         }},
        {"kzq_android_appsflyer_logEvent",
         [] {
             kzq_android_appsflyer_logEvent("e");
             return true;
         }},
        {"kzq_android_appsflyer_logEvent (parameters)",
         [] {
             kzq_android_appsflyer_logEvent("e", {{"k", "v"}});
             return true;
         }},
        {"kzq_android_talkingdata_startSession",
         [] {
             // New rows can follow here, but a question that must be asked before some request
             // belongs above the row that makes it.
             kzq_android_talkingdata_startSession("a", "c");
             return true;
         }},
    };
    // Filled in table order, so a test that compares the whole list depends on the order of the
    // rows.
    std::vector<std::string> failed;
    // Each row is taken by reference, which avoids copying its std::function, and each probe has
    // returned before the next one starts.
    for (const Bridge& bridge : bridges) {
        // The loop goes on after a failure, so one run names all failing rows. With an icon id of
        // 5 the probe computes 5 == 0, which is false, and kzq_android_utils_getIconId is added;
        // with 0 nothing is. The name becomes a std::string of its own, independent of the table
        // that ends with this function.
        if (!bridge.fellBack()) failed.emplace_back(bridge.name);
    }
    return failed;
}

}  // namespace testsupport
