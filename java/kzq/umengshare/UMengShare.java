package kzq.umengshare;

import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import kzq.host.Answers;
import kzq.host.Device;
import kzq.host.Natives;
import kzq.host.Recorder;

/**
 * Social sharing as the game reaches it. On this machine nothing is posted: every call is
 * recorded, and a share is answered on the service's own Java thread, as the sharing SDK answers
 * once the player has posted.
 *
 * <p>Host settings: "umengshare.initResult" (the start's answer, true by default);
 * "umengshare.shareResult": "success" (the default) answers onShareSuccess, anything else (the
 * player backed out) answers nothing.
 */
public final class UMengShare {
    private static final Answers answers = new Answers("UMengShare", "umengshare");

    static {
        Natives.load();
    }

    private UMengShare() {}

    /** Starts the service for the platform ids with their app ids; whether it started. */
    public static boolean init(String appKey, List<Integer> platforms, Map<Integer, String> appIds) {
        // Sorted, so that the record does not depend on the map's hashing.
        Recorder.record("UMengShare.init", appKey, platforms, appIds == null ? null : new TreeMap<>(appIds));
        return Device.getBoolean("umengshare.initResult", true);
    }

    /** Shares the text and link, with the picture at imagePath unless it is empty. */
    public static void share(String kind, String text, String url, String imagePath) {
        Recorder.record("UMengShare.share", kind, text, url, imagePath);
        if (!Device.get("umengshare.shareResult", "success").equals("success")) {
            return;
        }
        answers.post(UMengShare::onShareSuccess);
    }

    private static native void onShareSuccess();
}
