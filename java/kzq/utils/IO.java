package kzq.utils;

import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.Comparator;
import java.util.stream.Stream;
import kzq.host.ApkEntries;
import kzq.host.Device;
import kzq.host.Recorder;

/**
 * The app's storage places and free space. On this machine every place lies under the data
 * folder: "files" and "cache" inside, "sdcard" for the shared storage, and the app's folders
 * on it under "sdcard/Android/data/" + the package name. Each folder is made when first
 * reported, as the phone does.
 */
public final class IO {
    private static final String ASSETS = "assets/";

    private IO() {}

    public static String getInternalFilesDir() {
        Recorder.record("IO.getInternalFilesDir");
        Device.delay();
        return folder("device.internalFilesDir", new File(Device.dataDir(), "files"));
    }

    public static String getInternalCacheDir() {
        Recorder.record("IO.getInternalCacheDir");
        Device.delay();
        return folder("device.internalCacheDir", new File(Device.dataDir(), "cache"));
    }

    public static boolean isExternalReadable() {
        Recorder.record("IO.isExternalReadable");
        return externalReadable();
    }

    public static boolean isExternalWritable() {
        Recorder.record("IO.isExternalWritable");
        return Device.getBoolean("device.externalWritable", true);
    }

    public static String getExternalFilesDir() {
        Recorder.record("IO.getExternalFilesDir");
        Device.delay();
        return externalReadable() ? folder("device.externalFilesDir", new File(appExternal(), "files")) : "";
    }

    public static String getExternalCacheDir() {
        Recorder.record("IO.getExternalCacheDir");
        Device.delay();
        return externalReadable() ? folder("device.externalCacheDir", new File(appExternal(), "cache")) : "";
    }

    public static String getExternalStorageDir() {
        Recorder.record("IO.getExternalStorageDir");
        return Device.get("device.externalStorageDir", sdcard().getPath());
    }

    public static long getInternalTotalSpace() {
        Recorder.record("IO.getInternalTotalSpace");
        return Device.getLong("device.internalTotalSpace", new File(Device.dataDir()).getTotalSpace());
    }

    public static long getInternalFreeSpace() {
        Recorder.record("IO.getInternalFreeSpace");
        return Device.getLong("device.internalFreeSpace", new File(Device.dataDir()).getUsableSpace());
    }

    public static long getExternalTotalSpace() {
        Recorder.record("IO.getExternalTotalSpace");
        return Device.getLong("device.externalTotalSpace", sdcard().getTotalSpace());
    }

    public static long getExternalFreeSpace() {
        Recorder.record("IO.getExternalFreeSpace");
        return Device.getLong("device.externalFreeSpace", sdcard().getUsableSpace());
    }

    /**
     * Removes the folder and everything in it. Only folders inside the data folder are removed,
     * as the phone lets an app remove only its own and the shared storage's files.
     */
    public static boolean rmdir(String path) {
        Recorder.record("IO.rmdir", path);
        try {
            Path root = Paths.get(Device.dataDir()).toRealPath();
            Path target = Paths.get(path).toRealPath();
            if (!target.startsWith(root) || target.equals(root) || !Files.isDirectory(target)) {
                return false;
            }
            try (Stream<Path> walk = Files.walk(target)) {
                for (Path p : (Iterable<Path>) walk.sorted(Comparator.reverseOrder())::iterator) {
                    Files.delete(p);
                }
            }
            return true;
        } catch (IOException | SecurityException e) {
            return false;
        }
    }

    /**
     * {start, size} of the packaged asset's bytes inside the app package, for assets stored
     * uncompressed; null otherwise. "device.assetStartOffsetSize" (numbers separated by commas,
     * or "null") replaces the answer.
     */
    public static long[] getAssetStartOffsetSize(String name) {
        Recorder.record("IO.getAssetStartOffsetSize", name);
        String forced = Device.get("device.assetStartOffsetSize", null);
        if (forced != null) {
            return parseLongs(forced);
        }
        String entry = name.startsWith(ASSETS) ? name : ASSETS + name;
        return ApkEntries.storedRange(Device.apkPath(), entry);
    }

    private static boolean externalReadable() {
        return Device.getBoolean("device.externalReadable", true);
    }

    private static File sdcard() {
        return new File(Device.dataDir(), "sdcard");
    }

    private static File appExternal() {
        return new File(new File(new File(sdcard(), "Android"), "data"), Device.packageName());
    }

    private static String folder(String key, File fallback) {
        String set = Device.get(key, null);
        if (set != null) {
            return set;
        }
        fallback.mkdirs();
        return fallback.getPath();
    }

    private static long[] parseLongs(String text) {
        if (text.trim().equals("null")) {
            return null;
        }
        String[] parts = text.split(",");
        long[] values = new long[parts.length];
        for (int i = 0; i < parts.length; i++) {
            values[i] = Long.parseLong(parts[i].trim());
        }
        return values;
    }
}
