package kzq.host;

import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/**
 * The Java thread on which one of the app's service classes answers through its natives, as the
 * providers' SDKs answer on threads of their own, never on the caller's: callbacks run one at a
 * time, in the order they were posted. The host setting "<prefix>.answer" set to "never" makes the
 * class record its calls and answer none (the provider's part is then played by the host); set to
 * "inline" it answers on the calling thread, inside the call. A callback whose native is not bound
 * is recorded as "<name>.unbound".
 */
public final class Answers {
    private final String name;
    private final String prefix;
    private final ExecutorService thread;

    /** name is the class's simple name ("MOLPay"), prefix its settings' prefix ("mol"). */
    public Answers(String name, String prefix) {
        this.name = name;
        this.prefix = prefix;
        this.thread = Executors.newSingleThreadExecutor(task -> {
            Thread answering = new Thread(task, name);
            answering.setDaemon(true);
            return answering;
        });
    }

    /** Runs callback on the answering thread after those posted before it, unless answers are off. */
    public void post(Runnable callback) {
        String mode = Device.get(prefix + ".answer", "");
        if (mode.equals("never")) {
            return;
        }
        Runnable guarded = () -> {
            try {
                callback.run();
            } catch (UnsatisfiedLinkError e) {
                Recorder.record(name + ".unbound", e.getMessage());
            }
        };
        if (mode.equals("inline")) {
            guarded.run();
        } else {
            thread.execute(guarded);
        }
    }

    /** The text set for "<prefix>.<key>", fallback when unset; the setting "null" answers a null string. */
    public String text(String key, String fallback) {
        String value = Device.get(prefix + "." + key, fallback);
        return "null".equals(value) ? null : value;
    }

    /** The number set for "<prefix>.<key>", fallback when unset or no number. */
    public long number(String key, long fallback) {
        return Device.getLong(prefix + "." + key, fallback);
    }

    /**
     * A secret as calls record it: its length only, so that no recorded call or log holds the
     * merchant's credentials.
     */
    public static String masked(String secret) {
        return secret == null ? "null" : "<secret of " + secret.length() + " characters>";
    }
}
