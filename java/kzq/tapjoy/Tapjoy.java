package kzq.tapjoy;

import kzq.host.Answers;
import kzq.host.Device;
import kzq.host.Natives;
import kzq.host.Recorder;

/**
 * The Tapjoy offer wall. On this machine there is no service: every call is recorded and
 * answered on the wall's own Java thread. Host settings: "tapjoy.connectResult" ("success", the
 * default, or "failed"); "tapjoy.viewType", the number the offer view reports when it opens and
 * closes (0 by default).
 */
public final class Tapjoy {
    private static final Answers answers = new Answers("Tapjoy", "tapjoy");

    static {
        Natives.load();
    }

    private Tapjoy() {}

    public static void connect(String appId, String secretKey) {
        Recorder.record("Tapjoy.connect", appId, secretKey);
        boolean connected = Device.get("tapjoy.connectResult", "success").equals("success");
        answers.post(connected ? Tapjoy::onConnectSuccess : Tapjoy::onConnectFailed);
    }

    public static void enableLogging(boolean enable) {
        Recorder.record("Tapjoy.enableLogging", enable);
    }

    public static void setUserId(String userId) {
        Recorder.record("Tapjoy.setUserId", userId);
    }

    /** Opens the offer view; the player closes it at once. */
    public static void showOffers() {
        Recorder.record("Tapjoy.showOffers");
        int viewType = (int) Device.getLong("tapjoy.viewType", 0);
        answers.post(() -> {
            onViewDidOpen(viewType);
            onViewDidClose(viewType);
        });
    }

    private static native void onConnectSuccess();

    private static native void onConnectFailed();

    private static native void onViewDidOpen(int viewType);

    private static native void onViewDidClose(int viewType);
}
