package kzq.host;

import java.io.File;
import java.util.Locale;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;

/**
 * What the phone would answer, as set by the host: an answer set through {@link #set} wins,
 * then the JVM system property of the same key, then the built-in default of the caller.
 * The host starts the JVM with "app.dataDir", "app.apkPath" and "app.packageName".
 */
public final class Device {
    private static final Map<String, String> answers = new ConcurrentHashMap<>();

    private Device() {}

    /** Sets the answer for key; a null value removes it. */
    public static void set(String key, String value) {
        if (value == null) {
            answers.remove(key);
        } else {
            answers.put(key, value);
        }
    }

    /** Removes every answer set through {@link #set}. */
    public static void reset() {
        answers.clear();
    }

    /** The answer for key, or fallback when neither an answer nor a property is set. */
    public static String get(String key, String fallback) {
        String value = answers.get(key);
        if (value == null) {
            value = System.getProperty(key);
        }
        return value != null ? value : fallback;
    }

    public static boolean getBoolean(String key, boolean fallback) {
        String value = get(key, null);
        return value != null ? Boolean.parseBoolean(value) : fallback;
    }

    /** The number for key; fallback when unset or not a number. */
    public static long getLong(String key, long fallback) {
        String value = get(key, null);
        if (value == null) {
            return fallback;
        }
        try {
            return Long.parseLong(value.trim());
        } catch (NumberFormatException e) {
            return fallback;
        }
    }

    /** The folder that stands in for the phone's storage. */
    public static String dataDir() {
        return get("app.dataDir", new File(System.getProperty("user.dir"), "data").getPath());
    }

    public static String packageName() {
        return get("app.packageName", "");
    }

    public static String apkPath() {
        return get("app.apkPath", "");
    }

    /** The locale the JVM was started with, as the phone's settings would give it. */
    public static Locale locale() {
        return Locale.getDefault();
    }

    /**
     * Waits for "device.callDelayMillis" before answering, so that tests can widen the window
     * in which several native threads make the same first call.
     */
    public static void delay() {
        long millis = getLong("device.callDelayMillis", 0);
        if (millis <= 0) {
            return;
        }
        try {
            Thread.sleep(millis);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }
}
