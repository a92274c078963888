package kzq.utils;

import kzq.host.Answers;
import kzq.host.Device;
import kzq.host.Natives;
import kzq.host.Recorder;

/**
 * The back-key quit dialog: its texts are kept, and showing it is recorded. On this machine no
 * dialog appears; the host's setting "quitdialog.answer" plays the player: "confirm" confirms on
 * the dialog's own Java thread, which calls applicationWillQuit, waits for it to return and then
 * ends the app (recorded as "QuitDialog.finish"); anything else, the default, leaves the dialog
 * unanswered, as cancelling does.
 */
public final class QuitDialog {
    private static final Answers answers = new Answers("QuitDialog", "quitdialog");
    private static volatile String[] texts = new String[0];

    static {
        Natives.load();
    }

    private QuitDialog() {}

    public static void init(String title, String message, String confirm, String cancel, boolean flag) {
        Recorder.record("QuitDialog.init", title, message, confirm, cancel, flag);
        texts = new String[] {title, message, confirm, cancel};
    }

    public static void show() {
        Recorder.record("QuitDialog.show", (Object[]) texts);
        if (!Device.get("quitdialog.answer", "").equals("confirm")) {
            return;
        }
        answers.post(() -> {
            applicationWillQuit();
            Recorder.record("QuitDialog.finish");
        });
    }

    private static native void applicationWillQuit();
}
