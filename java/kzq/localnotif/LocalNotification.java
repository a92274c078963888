package kzq.localnotif;

import kzq.host.Recorder;

/**
 * The system's local notifications. On this machine none is shown: scheduling and cancelling are
 * recorded, which is all the game can see of them.
 */
public final class LocalNotification {
    private LocalNotification() {}

    /** Schedules notification id (a second schedule of an id replaces it) delaySeconds from now. */
    public static void scheduleNotification(int id, int iconId, String title, String ticker, String message,
            long delaySeconds) {
        Recorder.record("LocalNotification.scheduleNotification", id, iconId, title, ticker, message, delaySeconds);
    }

    public static void cancelAllNotifications() {
        Recorder.record("LocalNotification.cancelAllNotifications");
    }
}
