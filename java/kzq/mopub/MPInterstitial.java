package kzq.mopub;

import kzq.host.Answers;
import kzq.host.Device;
import kzq.host.Natives;
import kzq.host.Recorder;

/**
 * MoPub interstitials as the game reaches them. On this machine no ad network is reached: every
 * call is recorded, and each load is answered on the network's own thread through the native.
 *
 * <p>Host settings: "mopub.loadSuccess" (whether every load succeeds, true by default),
 * "mopub.loadMessage" (the text passed back; "null" passes null; by default "loaded" and the ad
 * unit), "mopub.silent" (true: loads are never answered).
 */
public final class MPInterstitial {
    private static final Answers answers = new Answers("MPInterstitial", "mopub");

    static {
        Natives.load();
    }

    private MPInterstitial() {}

    public static void init() {
        Recorder.record("MPInterstitial.init");
    }

    /** Loads an interstitial of the ad unit for the location; answers onFinishLoadAd. */
    public static void loadAd(int location, String adUnitId) {
        Recorder.record("MPInterstitial.loadAd", location, adUnitId);
        if (Device.getBoolean("mopub.silent", false)) {
            return;
        }
        boolean success = Device.getBoolean("mopub.loadSuccess", true);
        String message = answers.text("loadMessage", "loaded " + adUnitId);
        answers.post(() -> onFinishLoadAd(success, location, message));
    }

    public static void showAd(int location, String adUnitId) {
        Recorder.record("MPInterstitial.showAd", location, adUnitId);
    }

    private static native void onFinishLoadAd(boolean success, int location, String message);
}
