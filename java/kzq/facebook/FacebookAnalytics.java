package kzq.facebook;

import java.util.Map;
import kzq.host.EventLog;
import kzq.host.Recorder;

/**
 * Facebook app events as the game reaches them. On this machine no service is reached: every call
 * is recorded (the parameters in key order). Facebook app events make no callbacks.
 */
public final class FacebookAnalytics {
    private FacebookAnalytics() {}

    public static void init() {
        Recorder.record("FacebookAnalytics.init");
    }

    public static void signUp(int accountType, String accountId) {
        Recorder.record("FacebookAnalytics.signUp", accountType, accountId);
    }

    public static void rated(String contentType, String contentId, int maxRating) {
        Recorder.record("FacebookAnalytics.rated", contentType, contentId, maxRating);
    }

    public static void completeTutorial(String tutorialId) {
        Recorder.record("FacebookAnalytics.completeTutorial", tutorialId);
    }

    public static void unlockedAchievement(String achievementId) {
        Recorder.record("FacebookAnalytics.unlockedAchievement", achievementId);
    }

    public static void purchaseStart(float price, String currency, String productType, String productId,
            int numItems) {
        Recorder.record("FacebookAnalytics.purchaseStart", price, currency, productType, productId, numItems);
    }

    public static void purchaseCompleted(float price, String currency, String productType, String productId,
            int numItems) {
        Recorder.record("FacebookAnalytics.purchaseCompleted", price, currency, productType, productId, numItems);
    }

    public static void achievedLevel(int level) {
        Recorder.record("FacebookAnalytics.achievedLevel", level);
    }

    public static void spendCredits(float credits, String itemOrService, int itemOrServiceNum) {
        Recorder.record("FacebookAnalytics.spendCredits", credits, itemOrService, itemOrServiceNum);
    }

    public static void logEvent(String name) {
        Recorder.record("FacebookAnalytics.logEvent", name);
    }

    public static void logEvent(String name, Map<String, String> params) {
        Recorder.record("FacebookAnalytics.logEvent", name, EventLog.params(params));
    }
}
