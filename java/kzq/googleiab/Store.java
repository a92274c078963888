package kzq.googleiab;

import com.google.iab.Inventory;
import com.google.iab.Purchase;
import com.google.iab.SkuDetails;
import java.io.IOException;
import java.net.URLDecoder;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.util.ArrayList;
import java.util.Base64;
import java.util.List;
import kzq.host.Device;

/**
 * The stand-in store behind {@link GoogleIAB}: the purchases the player owns (paid and not yet
 * consumed) and the orders consumed, kept in the data folder ("googleiab/owned.txt",
 * "googleiab/consumed.txt") as a store keeps them outside the app, so that they outlive the app's
 * process. Before the first purchase the player owns the skus listed in "googleiab.owned"
 * (comma-separated). Prices come from "googleiab.price.SKU"; a sku without one has no details.
 */
public final class Store {
    private static final String OWNED = "owned.txt";
    private static final String CONSUMED = "consumed.txt";
    private static final String FIELD = "\t";
    private static final String ORDER_PREFIX = "GPA.3312-";

    private static List<Purchase> owned;
    private static long nextOrder = 1;

    private Store() {}

    /**
     * A new paid purchase of sku, now owned; null when the player owns an unconsumed purchase of
     * sku already (the store refuses a second one).
     */
    static synchronized Purchase buy(String sku, String itemType, String payload) {
        load();
        for (Purchase held : owned) {
            if (held.getSku().equals(sku)) {
                return null;
            }
        }
        Purchase purchase = make(sku, itemType, payload);
        owned.add(purchase);
        save();
        return purchase;
    }

    /** Consumes the owned purchase with the same token; false when the player owns none. */
    static synchronized boolean consume(Purchase purchase) {
        load();
        for (int i = 0; i < owned.size(); i++) {
            if (owned.get(i).getToken().equals(purchase.getToken())) {
                owned.remove(i);
                save();
                append(CONSUMED, purchase.getOrderId() + "\n");
                return true;
            }
        }
        return false;
    }

    /** Details of the listed skus that have a price, when asked for, and every owned purchase. */
    static synchronized Inventory inventory(boolean withDetails, List<String> inapp, List<String> subs) {
        load();
        Inventory inventory = new Inventory();
        if (withDetails) {
            addDetails(inventory, "inapp", inapp);
            addDetails(inventory, "subs", subs);
        }
        for (Purchase held : owned) {
            inventory.addPurchase(copy(held));
        }
        return inventory;
    }

    /** Makes the player own a new paid purchase of sku, as if bought elsewhere; its order id. */
    public static synchronized String own(String sku, String itemType) {
        load();
        Purchase purchase = make(sku, itemType, "");
        owned.add(purchase);
        save();
        return purchase.getOrderId();
    }

    /** The owned purchases as "sku orderId", oldest first. */
    public static synchronized String[] owned() {
        load();
        String[] out = new String[owned.size()];
        for (int i = 0; i < out.length; i++) {
            out[i] = owned.get(i).getSku() + " " + owned.get(i).getOrderId();
        }
        return out;
    }

    /** The order ids consumed so far, in order, over every process on this data folder. */
    public static synchronized String[] consumedOrders() {
        try {
            List<String> lines = Files.readAllLines(folder().resolve(CONSUMED), StandardCharsets.UTF_8);
            return lines.toArray(new String[0]);
        } catch (IOException e) {
            return new String[0];
        }
    }

    private static void addDetails(Inventory inventory, String itemType, List<String> skus) {
        if (skus == null) {
            return;
        }
        for (String sku : skus) {
            String price = Device.get("googleiab.price." + sku, null);
            if (price != null) {
                inventory.addSkuDetails(new SkuDetails(itemType, sku, price, "0", "", sku, sku));
            }
        }
    }

    private static Purchase make(String sku, String itemType, String payload) {
        String orderId = String.format("%s%04d", ORDER_PREFIX, nextOrder++);
        long time = Device.getLong("googleiab.purchaseTime", System.currentTimeMillis());
        Purchase purchase = new Purchase();
        purchase.setItemType(itemType);
        purchase.setOrderId(orderId);
        purchase.setPackageName(Device.packageName());
        purchase.setSku(sku);
        purchase.setPurchaseTime(time);
        purchase.setPurchaseState(0);
        purchase.setDeveloperPayload(payload);
        purchase.setToken("token." + orderId);
        purchase.setOriginalJson("{\"orderId\":\"" + orderId + "\",\"packageName\":\"" + Device.packageName()
                + "\",\"productId\":\"" + sku + "\",\"purchaseTime\":" + time
                + ",\"purchaseState\":0,\"developerPayload\":\"" + payload + "\",\"purchaseToken\":\"token."
                + orderId + "\"}");
        purchase.setSignature(sign(purchase.getOriginalJson()));
        return purchase;
    }

    private static String sign(String data) {
        try {
            byte[] digest = MessageDigest.getInstance("SHA-256").digest(data.getBytes(StandardCharsets.UTF_8));
            return Base64.getEncoder().encodeToString(digest);
        } catch (NoSuchAlgorithmException e) {
            return "";
        }
    }

    private static Purchase copy(Purchase from) {
        Purchase to = new Purchase();
        to.setItemType(from.getItemType());
        to.setOrderId(from.getOrderId());
        to.setPackageName(from.getPackageName());
        to.setSku(from.getSku());
        to.setPurchaseTime(from.getPurchaseTime());
        to.setPurchaseState(from.getPurchaseState());
        to.setDeveloperPayload(from.getDeveloperPayload());
        to.setToken(from.getToken());
        to.setOriginalJson(from.getOriginalJson());
        to.setSignature(from.getSignature());
        return to;
    }

    private static Path folder() {
        return Paths.get(Device.dataDir(), "googleiab");
    }

    private static void load() {
        if (owned != null) {
            return;
        }
        owned = new ArrayList<>();
        Path file = folder().resolve(OWNED);
        if (!Files.exists(file)) {
            String seed = Device.get("googleiab.owned", "");
            for (String sku : seed.split(",")) {
                if (!sku.isBlank()) {
                    owned.add(make(sku.trim(), "inapp", ""));
                }
            }
            save();
            return;
        }
        try {
            List<String> lines = Files.readAllLines(file, StandardCharsets.UTF_8);
            for (String line : lines) {
                String[] f = line.split(FIELD, -1);
                if (f.length == 2 && f[0].equals("next")) {
                    nextOrder = Long.parseLong(f[1]);
                } else if (f.length == 10) {
                    owned.add(read(f));
                }
            }
        } catch (IOException | NumberFormatException e) {
            owned.clear();
        }
    }

    private static Purchase read(String[] f) {
        Purchase purchase = new Purchase();
        purchase.setItemType(decode(f[0]));
        purchase.setOrderId(decode(f[1]));
        purchase.setPackageName(decode(f[2]));
        purchase.setSku(decode(f[3]));
        purchase.setPurchaseTime(Long.parseLong(f[4]));
        purchase.setPurchaseState(Integer.parseInt(f[5]));
        purchase.setDeveloperPayload(decode(f[6]));
        purchase.setToken(decode(f[7]));
        purchase.setOriginalJson(decode(f[8]));
        purchase.setSignature(decode(f[9]));
        return purchase;
    }

    // Written to a temporary file and moved into place, so a killed process leaves the old list or
    // the new one.
    private static void save() {
        StringBuilder text = new StringBuilder("next" + FIELD + nextOrder + "\n");
        for (Purchase p : owned) {
            text.append(String.join(FIELD, encode(p.getItemType()), encode(p.getOrderId()),
                    encode(p.getPackageName()), encode(p.getSku()), Long.toString(p.getPurchaseTime()),
                    Integer.toString(p.getPurchaseState()), encode(p.getDeveloperPayload()), encode(p.getToken()),
                    encode(p.getOriginalJson()), encode(p.getSignature())));
            text.append('\n');
        }
        try {
            Files.createDirectories(folder());
            Path temp = folder().resolve(OWNED + ".tmp");
            Files.write(temp, text.toString().getBytes(StandardCharsets.UTF_8));
            Files.move(temp, folder().resolve(OWNED), StandardCopyOption.REPLACE_EXISTING,
                    StandardCopyOption.ATOMIC_MOVE);
        } catch (IOException e) {
            System.err.println("error:Store.save, " + e);
        }
    }

    private static void append(String name, String text) {
        try {
            Files.createDirectories(folder());
            Files.write(folder().resolve(name), text.getBytes(StandardCharsets.UTF_8), StandardOpenOption.CREATE,
                    StandardOpenOption.APPEND);
        } catch (IOException e) {
            System.err.println("error:Store.append, " + e);
        }
    }

    private static String encode(String value) {
        return URLEncoder.encode(value, StandardCharsets.UTF_8);
    }

    private static String decode(String value) {
        return URLDecoder.decode(value, StandardCharsets.UTF_8);
    }
}
