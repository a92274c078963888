package kzq.apprater;

import kzq.host.Answers;
import kzq.host.Device;
import kzq.host.Natives;
import kzq.host.Recorder;

/**
 * The rating prompt as the game reaches it. On this machine no prompt is drawn: every call is
 * recorded, and the host's setting "apprater.answer" plays the player who sees the prompt at a
 * check point: "agree", "decline", "remind" or "failed" (the store could not be reached), each
 * answered on the prompt's own Java thread; unset, the default, the prompt does not show.
 */
public final class AppRater {
    private static final Answers answers = new Answers("AppRater", "apprater");

    static {
        Natives.load();
    }

    private AppRater() {}

    public static void init(int usesUntilPrompt, int eventsUntilPrompt, float daysUntilPrompt, float daysUntilRemind,
            boolean promptAtLaunch) {
        Recorder.record("AppRater.init", usesUntilPrompt, eventsUntilPrompt, daysUntilPrompt, daysUntilRemind,
                promptAtLaunch);
    }

    public static void setRateTitle(String title) {
        Recorder.record("AppRater.setRateTitle", title);
    }

    public static void setRateMsg(String message) {
        Recorder.record("AppRater.setRateMsg", message);
    }

    public static void setButtonLabel(String agree, String remind, String refuse) {
        Recorder.record("AppRater.setButtonLabel", agree, remind, refuse);
    }

    public static void setRateUrl(String url) {
        Recorder.record("AppRater.setRateUrl", url);
    }

    public static void setTestNetworkUrl(String url) {
        Recorder.record("AppRater.setTestNetworkUrl", url);
    }

    public static void logEvent(boolean flag) {
        Recorder.record("AppRater.logEvent", flag);
    }

    /** A check point: the prompt shows when the host has an answer for it. */
    public static void checkPrompt() {
        Recorder.record("AppRater.checkPrompt");
        String answer = Device.get("apprater.answer", "");
        Runnable callback;
        switch (answer) {
            case "agree":
                callback = AppRater::onAttemptToRate;
                break;
            case "decline":
                callback = AppRater::onDeclineToRate;
                break;
            case "remind":
                callback = AppRater::onRemindToRate;
                break;
            case "failed":
                callback = AppRater::onConnectNetworkFailed;
                break;
            default:
                return;
        }
        answers.post(callback);
    }

    public static void enablePreviewMode() {
        Recorder.record("AppRater.enablePreviewMode");
    }

    private static native void onConnectNetworkFailed();

    private static native void onAttemptToRate();

    private static native void onDeclineToRate();

    private static native void onRemindToRate();
}
