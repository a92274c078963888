/*
 * Passes the billing operations straight to the native bridge and turns each answer into an event
 * for the listeners. Nothing is remembered between a call and its answer, so matching the two is
 * up to the listener.
 */
#include "kzq/platform/GooglePlayPurchaseHelper.h"

#include "kzq/android/GoogleIABBridge.h"

namespace kzq {

GooglePlayPurchaseHelper* GooglePlayPurchaseHelper::getInstance() {
    // Built on the first call; the language makes that construction safe between threads.
    static GooglePlayPurchaseHelper instance;
    return &instance;
}

void GooglePlayPurchaseHelper::init(bool flag) { kzq_android_googleiab_init(flag); }

void GooglePlayPurchaseHelper::queryInventory(const std::vector<std::string>& inappSkus,
                                              const std::vector<std::string>& subsSkus) {
    kzq_android_googleiab_queryInventory(inappSkus, subsSkus);
}

void GooglePlayPurchaseHelper::purchase(const std::string& sku, const std::string& itemType,
                                        const std::string& payload) {
    kzq_android_googleiab_purchase(sku, itemType, payload);
}

void GooglePlayPurchaseHelper::consume(const GooglePlayPurchase& purchase) { kzq_android_googleiab_consume(purchase); }

void GooglePlayPurchaseHelper::finishInit(int result) {
    GooglePlayFinishInitEvent event(result);
    dispatchEvent(&event);
}

void GooglePlayPurchaseHelper::finishQueryInventory(int result, const GooglePlayInventory* inventory) {
    // The event lives on the stack and the record pointer is passed on unchecked, null included. A
    // listener must test it and copy what it wants to keep.
    GooglePlayFinishQueryInventoryEvent event(result, inventory);
    dispatchEvent(&event);
}

void GooglePlayPurchaseHelper::finishPurchase(int result, const GooglePlayPurchase* purchase) {
    GooglePlayFinishPurchaseEvent event(result, purchase);
    dispatchEvent(&event);
}

void GooglePlayPurchaseHelper::finishConsume(int result, const GooglePlayPurchase* purchase) {
    GooglePlayFinishConsumeEvent event(result, purchase);
    dispatchEvent(&event);
}

}  // namespace kzq
