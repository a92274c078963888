package kzq.appsflyer;

import java.util.Map;
import kzq.host.EventLog;
import kzq.host.Recorder;

/**
 * AppsFlyer as the game reaches it. On this machine no service is reached: every call is recorded
 * (the developer key as {@link Recorder#secret}, the parameters in key order). AppsFlyer makes no
 * callbacks.
 */
public final class AppsFlyer {
    private AppsFlyer() {}

    public static void init(String devKey, String defaultCurrencyCode) {
        Recorder.record("AppsFlyer.init", Recorder.secret(devKey), defaultCurrencyCode);
    }

    public static void signUp(int accountType, String accountId) {
        Recorder.record("AppsFlyer.signUp", accountType, accountId);
    }

    public static void signIn(int accountType, String accountId) {
        Recorder.record("AppsFlyer.signIn", accountType, accountId);
    }

    public static void rated(String contentType, String contentId, int maxRating) {
        Recorder.record("AppsFlyer.rated", contentType, contentId, maxRating);
    }

    public static void share(String what) {
        Recorder.record("AppsFlyer.share", what);
    }

    public static void invite(String what) {
        Recorder.record("AppsFlyer.invite", what);
    }

    public static void reengage(String what) {
        Recorder.record("AppsFlyer.reengage", what);
    }

    public static void update(String what) {
        Recorder.record("AppsFlyer.update", what);
    }

    public static void completeTutorial(String tutorialId) {
        Recorder.record("AppsFlyer.completeTutorial", tutorialId);
    }

    public static void unlockedAchievement(String achievementId) {
        Recorder.record("AppsFlyer.unlockedAchievement", achievementId);
    }

    public static void openedFromPushNotification() {
        Recorder.record("AppsFlyer.openedFromPushNotification");
    }

    public static void purchaseStart(float price, String currency, String productType, String productId,
            int numItems) {
        Recorder.record("AppsFlyer.purchaseStart", price, currency, productType, productId, numItems);
    }

    public static void purchaseCompleted(float price, String currency, String productType, String productId,
            int numItems) {
        Recorder.record("AppsFlyer.purchaseCompleted", price, currency, productType, productId, numItems);
    }

    public static void achievedLevel(int level, int score) {
        Recorder.record("AppsFlyer.achievedLevel", level, score);
    }

    public static void spendCredits(float credits, String itemOrService, int itemOrServiceNum) {
        Recorder.record("AppsFlyer.spendCredits", credits, itemOrService, itemOrServiceNum);
    }

    public static void logEvent(String name) {
        Recorder.record("AppsFlyer.logEvent", name);
    }

    public static void logEvent(String name, Map<String, String> params) {
        Recorder.record("AppsFlyer.logEvent", name, EventLog.params(params));
    }
}
