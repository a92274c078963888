package kzq.host;

/**
 * The app's native library, loaded once as the phone's shell loads it: by the name the host gives
 * in "app.nativeLibrary". A class with native methods calls {@link #load} from its static
 * initialiser; when the library is not there (a host without the native side) its natives stay
 * unbound and calling one throws UnsatisfiedLinkError.
 */
public final class Natives {
    private static boolean tried;
    private static boolean loaded;

    private Natives() {}

    /** Loads the library on the first call; whether it is loaded. */
    public static synchronized boolean load() {
        if (!tried) {
            tried = true;
            String name = Device.get("app.nativeLibrary", "");
            if (!name.isEmpty()) {
                try {
                    System.loadLibrary(name);
                    loaded = true;
                } catch (UnsatisfiedLinkError e) {
                    loaded = false;
                }
            }
        }
        return loaded;
    }

    /**
     * The JNI names of the native methods of the class at classPath ("kzq/googleiab/GoogleIAB"),
     * such as "Java_kzq_googleiab_GoogleIAB_finishInit", sorted; empty when the class cannot be
     * loaded. Names with characters that JNI escapes are not expected in the app's classes.
     */
    public static String[] nativeNamesOf(String classPath) {
        java.util.List<String> names = new java.util.ArrayList<>();
        try {
            Class<?> type = Class.forName(classPath.replace('/', '.'));
            for (java.lang.reflect.Method method : type.getDeclaredMethods()) {
                if (java.lang.reflect.Modifier.isNative(method.getModifiers())) {
                    names.add("Java_" + classPath.replace('/', '_') + "_" + method.getName());
                }
            }
        } catch (ClassNotFoundException e) {
            return new String[0];
        }
        names.sort(null);
        return names.toArray(new String[0]);
    }
}
