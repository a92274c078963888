package kzq.googleiab;

import com.google.iab.Inventory;
import com.google.iab.Purchase;
import java.util.List;
import kzq.host.Answers;
import kzq.host.Device;
import kzq.host.Natives;
import kzq.host.Recorder;

/**
 * Google Play in-app billing as the game reaches it. On this machine a stand-in store answers
 * (see {@link Store}): every call is recorded and answered later, in call order, on the store's
 * own Java thread through the natives, as the billing library answers on its threads.
 *
 * <p>Host settings: "googleiab.initResult", "googleiab.queryResult", "googleiab.purchaseResult"
 * and "googleiab.consumeResult" (result codes, 0 by default; the store itself answers 7 for a sku
 * already owned and 8 for consuming a purchase not owned); "googleiab.inventoryRecord",
 * "googleiab.purchaseRecord" and "googleiab.consumeRecord": "none" answers with no record,
 * "nullStrings" with a record whose strings are null; "googleiab.answer": "never" records the
 * calls and answers none (the store's part is then played by the host).
 */
public final class GoogleIAB {
    /** The user backed out of the purchase flow. */
    public static final int RESULT_USER_CANCELED = 1;
    public static final int RESULT_ITEM_ALREADY_OWNED = 7;
    public static final int RESULT_ITEM_NOT_OWNED = 8;

    private static final Answers answers = new Answers("GoogleIAB", "googleiab");

    static {
        Natives.load();
    }

    private GoogleIAB() {}

    /** Sets billing up; answers finishInit. */
    public static void init(boolean flag) {
        Recorder.record("GoogleIAB.init", flag);
        int result = result("googleiab.initResult");
        answers.post(() -> finishInit(result));
    }

    /** Asks for the owned purchases and, when queryDetails, the details of the skus; answers finishQueryInventory. */
    public static void queryInventory(boolean queryDetails, List<String> inapp, List<String> subs) {
        Recorder.record("GoogleIAB.queryInventory", queryDetails, inapp, subs);
        int result = result("googleiab.queryResult");
        Inventory inventory = result == 0 ? Store.inventory(queryDetails, inapp, subs) : null;
        if ("none".equals(Device.get("googleiab.inventoryRecord", ""))) {
            inventory = null;
        }
        Inventory answer = inventory;
        answers.post(() -> finishQueryInventory(result, answer));
    }

    /** Runs the purchase flow for sku; answers finishPurchase with the paid purchase. */
    public static void launchPurchaseFlow(String sku, String itemType, String payload) {
        Recorder.record("GoogleIAB.launchPurchaseFlow", sku, itemType, payload);
        int scripted = result("googleiab.purchaseResult");
        Purchase purchase = null;
        int result = scripted;
        if (scripted == 0) {
            purchase = Store.buy(sku, itemType, payload);
            if (purchase == null) {
                result = RESULT_ITEM_ALREADY_OWNED;
            }
        }
        Purchase answer = shaped(purchase, "googleiab.purchaseRecord");
        int code = result;
        answers.post(() -> finishPurchase(code, answer));
    }

    /** Consumes the purchase at the store; answers finishConsume with it. */
    public static void consume(Purchase purchase) {
        Recorder.record("GoogleIAB.consume", purchase.getItemType(), purchase.getOrderId(), purchase.getPackageName(),
                purchase.getSku(), purchase.getPurchaseTime(), purchase.getPurchaseState(),
                purchase.getDeveloperPayload(), purchase.getToken(), purchase.getOriginalJson(),
                purchase.getSignature());
        int result = result("googleiab.consumeResult");
        if (result == 0 && !Store.consume(purchase)) {
            result = RESULT_ITEM_NOT_OWNED;
        }
        Purchase answer = shaped(purchase, "googleiab.consumeRecord");
        int code = result;
        answers.post(() -> finishConsume(code, answer));
    }

    private static int result(String key) {
        return (int) Device.getLong(key, 0);
    }

    private static Purchase shaped(Purchase purchase, String key) {
        String shape = Device.get(key, "");
        if (shape.equals("none")) {
            return null;
        }
        if (shape.equals("nullStrings")) {
            Purchase empty = new Purchase();
            empty.setItemType(null);
            empty.setOrderId(null);
            empty.setPackageName(null);
            empty.setSku(null);
            empty.setDeveloperPayload(null);
            empty.setToken(null);
            empty.setOriginalJson(null);
            empty.setSignature(null);
            return empty;
        }
        return purchase;
    }

    private static native void finishInit(int result);

    private static native void finishQueryInventory(int result, Inventory inventory);

    private static native void finishPurchase(int result, Purchase purchase);

    private static native void finishConsume(int result, Purchase purchase);
}
