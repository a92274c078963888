package kzq.mycard;

import kzq.host.Answers;
import kzq.host.Natives;
import kzq.host.Recorder;

/**
 * MyCard's payment as the game reaches it. On this machine no payment screen is shown: each
 * call is recorded (the company security key by its length only) and the screen's end is
 * reported on the class's own Java thread through the native, which carries no result.
 *
 * <p>Host setting: "mycard.answer": "never" answers nothing.
 */
public final class MyCardPay {
    private static final Answers answers = new Answers("MyCardPay", "mycard");

    static {
        Natives.load();
    }

    private MyCardPay() {}

    /** Sets MyCard up with the merchant's game id and company security key. */
    public static void init(String gameId, String companySecurityKey, boolean isTestServer) {
        Recorder.record("MyCardPay.init", gameId, Answers.masked(companySecurityKey), isTestServer);
    }

    /** Runs the payment screen for one package under the transaction id cpTxId; answers onFinishPay. */
    public static void pay(String productDesc, String price, String cpTxId, String quantity) {
        Recorder.record("MyCardPay.pay", productDesc, price, cpTxId, quantity);
        answers.post(MyCardPay::onFinishPay);
    }

    /** Tells MyCard the player's realm. */
    public static void changeRealm(String first, String second) {
        Recorder.record("MyCardPay.changeRealm", first, second);
    }

    /** Tells MyCard the player's character. */
    public static void changeCharacter(String first, String second) {
        Recorder.record("MyCardPay.changeCharacter", first, second);
    }

    private static native void onFinishPay();
}
