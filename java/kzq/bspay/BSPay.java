package kzq.bspay;

import java.util.ArrayList;
import java.util.concurrent.atomic.AtomicLong;
import kzq.host.Answers;
import kzq.host.Natives;
import kzq.host.Recorder;

/**
 * BShark's SMS payments as the game reaches it. On this machine no SMS is sent: each call is
 * recorded (the app key by its length only) and answered on the class's own Java thread through
 * the natives.
 *
 * <p>Host settings: "bspay.results": the result codes of the payments to come, comma-separated,
 * one taken per payment from the first each time the setting changes ("00", paid, once they
 * run out); "bspay.orderId" (the order id reported,
 * a new "BS-<n>" by default, "null" for a null string); "bspay.payInfo": "none" answers the pay
 * information with no object; "bspay.answer": "never" answers nothing.
 */
public final class BSPay {
    /** The result code of a paid SMS. */
    public static final String PAID = "00";

    private static final Answers answers = new Answers("BSPay", "bspay");
    private static final AtomicLong nextOrder = new AtomicLong(1);
    private static String resultsSet = "";
    private static int resultsTaken;

    static {
        Natives.load();
    }

    private BSPay() {}

    /** Sets BShark up with the merchant's app id and app key. */
    public static void init(String appId, String appKey) {
        Recorder.record("BSPay.init", appId, Answers.masked(appKey));
    }

    /** Pays one SMS of the price point; answers onFinishPay. */
    public static void pay(String requestPrice) {
        Recorder.record("BSPay.pay", requestPrice);
        String result = nextResult();
        String orderId = answers.text("orderId", "BS-" + nextOrder.getAndIncrement());
        answers.post(() -> onFinishPay(result, orderId, "sms:" + requestPrice));
    }

    /** Asks for the pay information; answers onGetPayInfo. */
    public static void getPayInfo() {
        Recorder.record("BSPay.getPayInfo");
        BSPayInfo info = null;
        if (!"none".equals(answers.text("payInfo", ""))) {
            ArrayList<BSPSMSInfo> points = new ArrayList<>();
            points.add(new BSPSMSInfo("1", "coin", "THB", "30", "KZQ", "conf-30", "4541000"));
            points.add(new BSPSMSInfo("3", "coin", "THB", "90", "KZQ \u00e9", "conf-90", null));
            info = new BSPayInfo("0", "BS-info", points);
        }
        BSPayInfo answer = info;
        answers.post(() -> onGetPayInfo(answer));
    }

    private static synchronized String nextResult() {
        String set = answers.text("results", "");
        if (!set.equals(resultsSet)) {
            resultsSet = set;
            resultsTaken = 0;
        }
        String[] results = set.split(",");
        String result = resultsTaken < results.length ? results[resultsTaken].trim() : PAID;
        resultsTaken++;
        return result.isEmpty() ? PAID : result;
    }

    private static native void onFinishPay(String result, String orderId, String extra);

    private static native void onGetPayInfo(BSPayInfo info);
}
