package kzq.utils;

import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.UUID;
import kzq.host.Device;
import kzq.host.Recorder;

/**
 * Device facts and links. Answers come from the host's settings (see {@link Device}); a link
 * is recorded instead of opened.
 */
public final class Utils {
    private static final int DEFAULT_ICON_ID = 0x7f020000;
    private static final String DEFAULT_APP_NAME = "Quorvane";

    private Utils() {}

    /** The device's own id: stable for one data folder unless "device.udid" is set. */
    public static String getUDID() {
        Recorder.record("Utils.getUDID");
        String stable = UUID.nameUUIDFromBytes(("device:" + Device.dataDir()).getBytes(StandardCharsets.UTF_8))
                .toString();
        return Device.get("device.udid", stable);
    }

    /** A fresh random id on every call. */
    public static String createUUID() {
        Recorder.record("Utils.createUUID");
        return UUID.randomUUID().toString();
    }

    /** The device's locale as text, such as "en_US" or "zh_TW". */
    public static String getCurrentLanguage() {
        Recorder.record("Utils.getCurrentLanguage");
        return Device.get("device.language", Device.locale().toString());
    }

    /** The mobile network's country; empty on this machine unless set. */
    public static String getMobileISOCountryCode() {
        Recorder.record("Utils.getMobileISOCountryCode");
        return Device.get("device.mobileCountry", "");
    }

    /** The SIM card's country; empty on this machine unless set. */
    public static String getSimCardISOCountryCode() {
        Recorder.record("Utils.getSimCardISOCountryCode");
        return Device.get("device.simCountry", "");
    }

    public static String getLocaleISOCountryCode() {
        Recorder.record("Utils.getLocaleISOCountryCode");
        return Device.get("device.localeCountry", Device.locale().getCountry());
    }

    public static String getLocalizedAppName() {
        Recorder.record("Utils.getLocalizedAppName");
        return Device.get("device.appName", DEFAULT_APP_NAME);
    }

    public static int getIconId() {
        Recorder.record("Utils.getIconId");
        return (int) Device.getLong("device.iconId", DEFAULT_ICON_ID);
    }

    /** Milliseconds since the machine booted; "device.upTimeMillis" fixes the answer. */
    public static long sysUpTimeMillis() {
        Recorder.record("Utils.sysUpTimeMillis");
        return Device.getLong("device.upTimeMillis", bootMillis());
    }

    /** Records the link; the answer is "device.openURLResult" (true unless set). */
    public static boolean openURL(String url) {
        Recorder.record("Utils.openURL", url);
        return Device.getBoolean("device.openURLResult", true);
    }

    private static long bootMillis() {
        try {
            String text = new String(Files.readAllBytes(Paths.get("/proc/uptime")), StandardCharsets.US_ASCII);
            return (long) (Double.parseDouble(text.trim().split("\\s+")[0]) * 1000.0);
        } catch (java.io.IOException | RuntimeException e) {
            return System.nanoTime() / 1_000_000L;
        }
    }
}
