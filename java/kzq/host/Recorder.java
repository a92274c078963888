package kzq.host;

import java.lang.reflect.Method;
import java.nio.charset.StandardCharsets;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.List;

/**
 * Every call the native side makes into the app's Java classes, in order, so that tests can
 * see what a bridge passed. A call reads as its class's simple name, a dot and the method
 * ("Mail.send"); its arguments as text.
 */
public final class Recorder {
    /** Separates the call's name and its arguments in the entries of {@link #calls}. */
    public static final char SEPARATOR = '\u001f';

    private static final List<String> entries = new ArrayList<>();

    private Recorder() {}

    public static synchronized void record(String call, Object... args) {
        StringBuilder entry = new StringBuilder(call);
        for (Object arg : args) {
            entry.append(SEPARATOR).append(arg);
        }
        entries.add(entry.toString());
    }

    /** Every call so far: the name, then each argument, joined by {@link #SEPARATOR}. */
    public static synchronized String[] calls() {
        return entries.toArray(new String[0]);
    }

    /** How many times call was made. */
    public static synchronized int count(String call) {
        int n = 0;
        String prefix = call + SEPARATOR;
        for (String entry : entries) {
            if (entry.equals(call) || entry.startsWith(prefix)) {
                n++;
            }
        }
        return n;
    }

    /**
     * How a secret (an account key or signature) is recorded: "md5:" and the upper-case hex MD5 of
     * its UTF-8 bytes, so that tests can see it arrived unchanged without it being kept in the clear;
     * "null" for null.
     */
    public static String secret(String value) {
        if (value == null) {
            return "null";
        }
        try {
            byte[] digest = MessageDigest.getInstance("MD5").digest(value.getBytes(StandardCharsets.UTF_8));
            StringBuilder hex = new StringBuilder("md5:");
            for (byte b : digest) {
                hex.append(String.format("%02X", b));
            }
            return hex.toString();
        } catch (NoSuchAlgorithmException e) {
            return "md5:unavailable";
        }
    }

    public static synchronized void clear() {
        entries.clear();
    }

    /**
     * The call names of every public static method of the class at classPath ("kzq/utils/IO"),
     * sorted; empty when the class cannot be loaded.
     */
    public static String[] callNamesOf(String classPath) {
        List<String> names = new ArrayList<>();
        try {
            Class<?> type = Class.forName(classPath.replace('/', '.'));
            for (Method method : type.getDeclaredMethods()) {
                int modifiers = method.getModifiers();
                if (Modifier.isPublic(modifiers) && Modifier.isStatic(modifiers)) {
                    names.add(type.getSimpleName() + "." + method.getName());
                }
            }
        } catch (ClassNotFoundException e) {
            return new String[0];
        }
        names.sort(null);
        return names.toArray(new String[0]);
    }
}
