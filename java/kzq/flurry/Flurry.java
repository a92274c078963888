package kzq.flurry;

import java.util.Map;
import kzq.host.EventLog;
import kzq.host.Recorder;

/**
 * Flurry analytics as the game reaches it. On this machine no service is reached: every call is
 * recorded (the API key as {@link Recorder#secret}, the parameters in key order). Flurry makes no
 * callbacks.
 */
public final class Flurry {
    private Flurry() {}

    public static void startSession(String apiKey) {
        Recorder.record("Flurry.startSession", Recorder.secret(apiKey));
    }

    public static void logEvent(String name) {
        Recorder.record("Flurry.logEvent", name);
    }

    public static void logEvent(String name, Map<String, String> params) {
        Recorder.record("Flurry.logEvent", name, EventLog.params(params));
    }
}
