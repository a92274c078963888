package kzq.cmgc;

import kzq.host.Answers;
import kzq.host.Device;
import kzq.host.Natives;
import kzq.host.Recorder;

/**
 * China Mobile's game billing as the game reaches it. On this machine nothing is charged: each
 * call is recorded and a charge's result is reported on the class's own Java thread through the
 * native.
 *
 * <p>Host settings: "cmgc.result" (the result code, 0, charged, by default); "cmgc.text" (the
 * result's string, "billing INDEX" by default, "null" for a null string);
 * "cmgc.activate.INDEX" (a billing point's activation flag, false by default); "cmgc.music"
 * (true by default); "cmgc.answer": "never" answers nothing.
 */
public final class CMGCBilling {
    private static final Answers answers = new Answers("CMGCBilling", "cmgc");

    static {
        Natives.load();
    }

    private CMGCBilling() {}

    /** Sets the SDK up. */
    public static void init() {
        Recorder.record("CMGCBilling.init");
    }

    /** Charges the billing point; answers onBillingResult. */
    public static void doBilling(boolean useSms, boolean isRepeated, String billingIndex) {
        Recorder.record("CMGCBilling.doBilling", useSms, isRepeated, billingIndex);
        int result = (int) answers.number("result", 0);
        String text = answers.text("text", "billing " + billingIndex);
        answers.post(() -> onBillingResult(result, text));
    }

    /** The activation flag of a billing point. */
    public static boolean getActivateFlag(String billingIndex) {
        Recorder.record("CMGCBilling.getActivateFlag", billingIndex);
        return Device.getBoolean("cmgc.activate." + billingIndex, false);
    }

    /** Whether the game's music is on. */
    public static boolean isMusicEnabled() {
        Recorder.record("CMGCBilling.isMusicEnabled");
        return Device.getBoolean("cmgc.music", true);
    }

    private static native void onBillingResult(int result, String text);
}
