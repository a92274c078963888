package kzq.fortumo;

import java.util.concurrent.atomic.AtomicLong;
import kzq.host.Answers;
import kzq.host.Natives;
import kzq.host.Recorder;

/**
 * Fortumo's mobile payments as the game reaches it. On this machine no payment screen is shown:
 * each call is recorded (the in-app secret by its length only) and the payment's result is
 * reported on the class's own Java thread through the native. Its message ids start above 2^32,
 * as Fortumo's 64-bit ids may.
 *
 * <p>Host settings: "fortumo.status" (0, paid, by default); "fortumo.credits.PRODUCT" (the credits
 * a package grants before the multiplier, 100 by default); "fortumo.creditAmount" (the credit
 * amount reported, in place of the credits times the multiplier), "fortumo.paymentCode",
 * "fortumo.creditName", "fortumo.extra" (each "null" for a null string); "fortumo.answer":
 * "never" answers nothing.
 */
public final class FortumoPay {
    private static final Answers answers = new Answers("FortumoPay", "fortumo");
    private static final AtomicLong nextMessageId = new AtomicLong((1L << 32) + 1);

    static {
        Natives.load();
    }

    private FortumoPay() {}

    /** Sets Fortumo up with the merchant's service id and in-app secret. */
    public static void init(String serviceId, String inAppSecret, boolean flag) {
        Recorder.record("FortumoPay.init", serviceId, Answers.masked(inAppSecret), flag);
    }

    /** Runs the payment for one package, its credits scaled by multiplier; answers onFinishPay. */
    public static void pay(int first, String displayNameOnReceipt, String productId, String price, String currency,
            double multiplier, int last) {
        Recorder.record("FortumoPay.pay", first, displayNameOnReceipt, productId, price, currency, multiplier, last);
        int status = (int) answers.number("status", 0);
        long messageId = nextMessageId.getAndIncrement();
        long credits = Math.round(answers.number("credits." + productId, 100) * multiplier);
        String creditAmount = answers.text("creditAmount", Long.toString(credits));
        String paymentCode = answers.text("paymentCode", "FP-" + messageId);
        String creditName = answers.text("creditName", "coins");
        String extra = answers.text("extra", productId);
        answers.post(() -> onFinishPay(status, paymentCode, messageId, extra, price, currency, creditAmount,
                creditName));
    }

    private static native void onFinishPay(int status, String paymentCode, long messageId, String extra,
            String price, String currency, String creditAmount, String creditName);
}
