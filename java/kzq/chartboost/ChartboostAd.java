package kzq.chartboost;

import kzq.host.Answers;
import kzq.host.Device;
import kzq.host.Natives;
import kzq.host.Recorder;

/**
 * Chartboost interstitials, rewarded videos and its more-apps page as the game reaches them. On
 * this machine no ad network is reached: every call is recorded (the signature as {@link
 * Recorder#secret}), each cache is answered on the network's own thread through the native of
 * its kind, and a rewarded video shown is reported as watched to its end.
 *
 * <p>Host settings: "chartboost.cacheResult" (the result code of every cache, 0 by default,
 * which means cached), "chartboost.cacheMessage" (the text passed back; "null" passes null; by
 * default "cached" and the Chartboost location), "chartboost.reward" (the first value of the
 * watched video's callback, 10 by default).
 */
public final class ChartboostAd {
    private static final Answers answers = new Answers("ChartboostAd", "chartboost");

    static {
        Natives.load();
    }

    private ChartboostAd() {}

    public static void init(String appId, String appSignature) {
        Recorder.record("ChartboostAd.init", appId, Recorder.secret(appSignature));
    }

    public static void cacheInterstitial(int location, String cbLocation) {
        Recorder.record("ChartboostAd.cacheInterstitial", location, cbLocation);
        int result = result();
        String message = message(cbLocation);
        answers.post(() -> onFinishCacheInterstitial(result, location, message));
    }

    public static void cacheRewardedVideo(int location, String cbLocation) {
        Recorder.record("ChartboostAd.cacheRewardedVideo", location, cbLocation);
        int result = result();
        String message = message(cbLocation);
        answers.post(() -> onFinishCacheRewardedVideo(result, location, message));
    }

    public static void cacheMoreApps(int location, String cbLocation) {
        Recorder.record("ChartboostAd.cacheMoreApps", location, cbLocation);
        int result = result();
        String message = message(cbLocation);
        answers.post(() -> onFinishCacheMoreApps(result, location, message));
    }

    public static void showInterstitial(int location, String cbLocation) {
        Recorder.record("ChartboostAd.showInterstitial", location, cbLocation);
    }

    public static void showRewardedVideo(int location, String cbLocation) {
        Recorder.record("ChartboostAd.showRewardedVideo", location, cbLocation);
        int reward = (int) Device.getLong("chartboost.reward", 10);
        answers.post(() -> onCompleteRewardedVideo(reward, cbLocation, location));
    }

    public static void showMoreApps(int location, String cbLocation) {
        Recorder.record("ChartboostAd.showMoreApps", location, cbLocation);
    }

    private static int result() {
        return (int) Device.getLong("chartboost.cacheResult", 0);
    }

    private static String message(String cbLocation) {
        return answers.text("cacheMessage", "cached " + cbLocation);
    }

    private static native void onFinishCacheInterstitial(int result, int location, String message);

    private static native void onFinishCacheRewardedVideo(int result, int location, String message);

    private static native void onCompleteRewardedVideo(int reward, String cbLocation, int location);

    private static native void onFinishCacheMoreApps(int result, int location, String message);
}
