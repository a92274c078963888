package kzq.admob;

import kzq.host.Answers;
import kzq.host.Device;
import kzq.host.Natives;
import kzq.host.Recorder;

/**
 * AdMob interstitials as the game reaches them. On this machine no ad network is reached: every
 * call is recorded, and each load is answered on the network's own thread through the native.
 *
 * <p>Host settings: "admob.loadResult" (the result code of every load, 0 by default, which means
 * loaded), "admob.loadMessage" (the text passed back; "null" passes null; by default "loaded" and
 * the ad unit), "admob.silent" (true: loads are never answered).
 */
public final class AdMobInterstitial {
    private static final Answers answers = new Answers("AdMobInterstitial", "admob");

    static {
        Natives.load();
    }

    private AdMobInterstitial() {}

    public static void init() {
        Recorder.record("AdMobInterstitial.init");
    }

    public static void addTestDeviceId(String deviceId) {
        Recorder.record("AdMobInterstitial.addTestDeviceId", deviceId);
    }

    /** Loads an interstitial of the ad unit for the location; answers onFinishLoadAd. */
    public static void loadAd(int location, String adUnitId) {
        Recorder.record("AdMobInterstitial.loadAd", location, adUnitId);
        if (Device.getBoolean("admob.silent", false)) {
            return;
        }
        int result = (int) Device.getLong("admob.loadResult", 0);
        String message = answers.text("loadMessage", "loaded " + adUnitId);
        answers.post(() -> onFinishLoadAd(result, location, message));
    }

    public static void showAd(int location, String adUnitId) {
        Recorder.record("AdMobInterstitial.showAd", location, adUnitId);
    }

    private static native void onFinishLoadAd(int result, int location, String message);
}
