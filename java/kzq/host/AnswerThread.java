package kzq.host;

import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/**
 * One Java thread of a service's own on which its class makes its callbacks, in call order, as
 * the providers' SDKs answer on their threads, never on the caller's. A callback whose native is
 * not bound is recorded under the service's name and ".unbound".
 */
public final class AnswerThread {
    private final String name;
    private final ExecutorService executor;

    public AnswerThread(String name) {
        this.name = name;
        this.executor = Executors.newSingleThreadExecutor(task -> {
            Thread thread = new Thread(task, name);
            thread.setDaemon(true);
            return thread;
        });
    }

    /** Runs callback on the service's thread after the callbacks asked for before it. */
    public void answer(Runnable callback) {
        executor.execute(() -> {
            try {
                callback.run();
            } catch (UnsatisfiedLinkError e) {
                Recorder.record(name + ".unbound", e.getMessage());
            }
        });
    }
}
