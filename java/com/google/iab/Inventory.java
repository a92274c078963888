package com.google.iab;

import java.util.ArrayList;
import java.util.List;

/** What a query of the store found: product details and the purchases the player owns. */
public final class Inventory {
    private final List<SkuDetails> skuDetails = new ArrayList<>();
    private final List<Purchase> purchases = new ArrayList<>();

    public Inventory() {}

    public void addSkuDetails(SkuDetails details) {
        skuDetails.add(details);
    }

    public void addPurchase(Purchase purchase) {
        purchases.add(purchase);
    }

    public List<SkuDetails> getAllSkuDetails() {
        return new ArrayList<>(skuDetails);
    }

    public List<Purchase> getAllPurchases() {
        return new ArrayList<>(purchases);
    }
}
