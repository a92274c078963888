package kzq.facebook;

import kzq.host.Device;
import kzq.host.Recorder;

/**
 * The Facebook SDK's start. On this machine there is no SDK: the start is recorded, and whether
 * the Facebook app is installed is the host's setting "facebook.appInstalled" (false by default).
 */
public final class FacebookSDK {
    private FacebookSDK() {}

    public static void init(String appId) {
        Recorder.record("FacebookSDK.init", appId);
    }

    public static boolean isFBAppInstalled() {
        Recorder.record("FacebookSDK.isFBAppInstalled");
        return Device.getBoolean("facebook.appInstalled", false);
    }
}
