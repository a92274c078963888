package kzq.utils;

import kzq.host.Recorder;

/**
 * The back-key quit dialog: its texts are kept, and showing it is recorded; on this machine no
 * dialog appears and nobody answers it.
 */
public final class QuitDialog {
    private static volatile String[] texts = new String[0];

    private QuitDialog() {}

    public static void init(String title, String message, String confirm, String cancel, boolean flag) {
        Recorder.record("QuitDialog.init", title, message, confirm, cancel, flag);
        texts = new String[] {title, message, confirm, cancel};
    }

    public static void show() {
        Recorder.record("QuitDialog.show", (Object[]) texts);
    }
}
