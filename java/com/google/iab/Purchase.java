package com.google.iab;

/**
 * One store purchase as the billing library reports it: a plain record with a getter and a setter
 * per field. A new purchase has empty strings and zero numbers.
 */
public final class Purchase {
    private String itemType = "";
    private String orderId = "";
    private String packageName = "";
    private String sku = "";
    private long purchaseTime;
    private int purchaseState;
    private String developerPayload = "";
    private String token = "";
    private String originalJson = "";
    private String signature = "";

    public Purchase() {}

    public String getItemType() {
        return itemType;
    }

    public void setItemType(String value) {
        itemType = value;
    }

    public String getOrderId() {
        return orderId;
    }

    public void setOrderId(String value) {
        orderId = value;
    }

    public String getPackageName() {
        return packageName;
    }

    public void setPackageName(String value) {
        packageName = value;
    }

    public String getSku() {
        return sku;
    }

    public void setSku(String value) {
        sku = value;
    }

    public long getPurchaseTime() {
        return purchaseTime;
    }

    public void setPurchaseTime(long value) {
        purchaseTime = value;
    }

    /** 0: purchased. */
    public int getPurchaseState() {
        return purchaseState;
    }

    public void setPurchaseState(int value) {
        purchaseState = value;
    }

    public String getDeveloperPayload() {
        return developerPayload;
    }

    public void setDeveloperPayload(String value) {
        developerPayload = value;
    }

    public String getToken() {
        return token;
    }

    public void setToken(String value) {
        token = value;
    }

    /** The purchase data in JSON as signed by the store. */
    public String getOriginalJson() {
        return originalJson;
    }

    public void setOriginalJson(String value) {
        originalJson = value;
    }

    public String getSignature() {
        return signature;
    }

    public void setSignature(String value) {
        signature = value;
    }
}
