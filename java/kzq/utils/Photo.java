package kzq.utils;

import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import javax.imageio.ImageIO;
import kzq.host.Answers;
import kzq.host.Device;
import kzq.host.Natives;
import kzq.host.Recorder;

/**
 * The camera and the photo library. On this machine the player's choice is the host's setting
 * "photo.result": "ok" (the default) saves a grey picture of the asked size as "localportrait.jpg"
 * in the internal files folder, where the game reads it by convention, and answers
 * onTakePhotoSuccess on the picker's own Java thread; anything else (the player backed out)
 * answers nothing. "photo.cameraAvailable" answers isCameraAvailable (true by default).
 */
public final class Photo {
    private static final String PICTURE = "localportrait.jpg";
    private static final int GREY = 0x808080;

    private static final Answers answers = new Answers("Photo", "photo");

    static {
        Natives.load();
    }

    private Photo() {}

    public static void init() {
        Recorder.record("Photo.init");
    }

    public static boolean isCameraAvailable() {
        Recorder.record("Photo.isCameraAvailable");
        return Device.getBoolean("photo.cameraAvailable", true);
    }

    public static void takePhoto(float width, float height) {
        Recorder.record("Photo.takePhoto", width, height);
        pick(width, height);
    }

    public static void takeFromLibrary(float width, float height) {
        Recorder.record("Photo.takeFromLibrary", width, height);
        pick(width, height);
    }

    private static void pick(float width, float height) {
        if (!Device.get("photo.result", "ok").equals("ok")) {
            return;
        }
        answers.post(() -> {
            if (save(Math.max(1, Math.round(width)), Math.max(1, Math.round(height)))) {
                onTakePhotoSuccess();
            }
        });
    }

    private static boolean save(int width, int height) {
        File folder = new File(Device.get("device.internalFilesDir", new File(Device.dataDir(), "files").getPath()));
        BufferedImage picture = new BufferedImage(width, height, BufferedImage.TYPE_INT_RGB);
        for (int y = 0; y < height; y++) {
            for (int x = 0; x < width; x++) {
                picture.setRGB(x, y, GREY);
            }
        }
        try {
            if (!folder.isDirectory() && !folder.mkdirs()) {
                return false;
            }
            return ImageIO.write(picture, "jpg", new File(folder, PICTURE));
        } catch (IOException e) {
            System.err.println("error:Photo.save, " + e);
            return false;
        }
    }

    private static native void onTakePhotoSuccess();
}
