package kzq.mol;

import kzq.host.Answers;
import kzq.host.Natives;
import kzq.host.Recorder;

/**
 * MOL's web payment as the game reaches it. On this machine no page is shown: the call is
 * recorded and the page's end is reported on the class's own Java thread through the native.
 *
 * <p>Host settings: "mol.payResult" ("paid" by default, "failed": the player gave up or the
 * card was refused); "mol.paymentId" (the payment id the page reports; the one it was opened for
 * by default, "null" for a null string); "mol.answer": "never" answers nothing.
 */
public final class MOLPay {
    private static final Answers answers = new Answers("MOLPay", "mol");

    static {
        Natives.load();
    }

    private MOLPay() {}

    /** Opens paymentUrl in a web view of width x height pixels; answers onFinishPay when MOL returns to returnUrl. */
    public static void openWebView(int width, int height, String paymentUrl, String returnUrl, String paymentId) {
        Recorder.record("MOLPay.openWebView", width, height, paymentUrl, returnUrl, paymentId);
        boolean failed = "failed".equals(answers.text("payResult", "paid"));
        String reported = answers.text("paymentId", paymentId);
        answers.post(() -> onFinishPay(failed, reported));
    }

    private static native void onFinishPay(boolean failed, String paymentId);
}
