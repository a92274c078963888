package kzq.amazonads;

import kzq.host.Answers;
import kzq.host.Device;
import kzq.host.Natives;
import kzq.host.Recorder;

/**
 * Amazon Ads interstitials as the game reaches them. On this machine no ad network is reached:
 * every call is recorded (the application key as {@link Recorder#secret}), and each load is
 * answered on the network's own thread through the native.
 *
 * <p>Host settings: "amazonads.loadResult" (the result code of every load, 0 by default, which
 * means loaded), "amazonads.silent" (true: loads are never answered).
 */
public final class AmazonAdsInterstitial {
    private static final Answers answers = new Answers("AmazonAdsInterstitial", "amazonads");

    static {
        Natives.load();
    }

    private AmazonAdsInterstitial() {}

    public static void init(String appKey) {
        Recorder.record("AmazonAdsInterstitial.init", Recorder.secret(appKey));
    }

    public static void enableDebug(boolean enable) {
        Recorder.record("AmazonAdsInterstitial.enableDebug", enable);
    }

    public static void enableGeoLocation(boolean enable) {
        Recorder.record("AmazonAdsInterstitial.enableGeoLocation", enable);
    }

    public static void setFloorPrice(float price) {
        Recorder.record("AmazonAdsInterstitial.setFloorPrice", price);
    }

    public static void setAdvancedOption(String key, String value) {
        Recorder.record("AmazonAdsInterstitial.setAdvancedOption", key, value);
    }

    /** Loads an interstitial for the location; answers onFinishLoadAd. */
    public static void loadAd(int location) {
        Recorder.record("AmazonAdsInterstitial.loadAd", location);
        if (Device.getBoolean("amazonads.silent", false)) {
            return;
        }
        int result = (int) Device.getLong("amazonads.loadResult", 0);
        answers.post(() -> onFinishLoadAd(result, location));
    }

    public static void showAd(int location) {
        Recorder.record("AmazonAdsInterstitial.showAd", location);
    }

    private static native void onFinishLoadAd(int result, int location);
}
