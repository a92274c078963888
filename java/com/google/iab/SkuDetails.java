package com.google.iab;

/** The store's details of one product, every field a string. */
public final class SkuDetails {
    private final String itemType;
    private final String sku;
    private final String price;
    private final String priceMicros;
    private final String currency;
    private final String title;
    private final String description;

    public SkuDetails(String itemType, String sku, String price, String priceMicros, String currency, String title,
            String description) {
        this.itemType = itemType;
        this.sku = sku;
        this.price = price;
        this.priceMicros = priceMicros;
        this.currency = currency;
        this.title = title;
        this.description = description;
    }

    public String getItemType() {
        return itemType;
    }

    public String getSku() {
        return sku;
    }

    /** The store's localized price text. */
    public String getPrice() {
        return price;
    }

    public String getPriceMicros() {
        return priceMicros;
    }

    public String getCurrency() {
        return currency;
    }

    public String getTitle() {
        return title;
    }

    public String getDescription() {
        return description;
    }
}
