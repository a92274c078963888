// The front end of Google Play in-app billing: four operations towards the Java
// class "kzq/googleiab/GoogleIAB" and one event per answer, dispatched on this
// object (so on the game thread, whatever Java thread answered). Without the
// Java side every operation does nothing and no event ever comes.
#pragma once

#include <string>
#include <vector>

#include "kzq/core/WEventDispatcher.h"
#include "kzq/platform/GooglePlayFinishConsumeEvent.h"
#include "kzq/platform/GooglePlayFinishInitEvent.h"
#include "kzq/platform/GooglePlayFinishPurchaseEvent.h"
#include "kzq/platform/GooglePlayFinishQueryInventoryEvent.h"

namespace kzq {

struct GooglePlayInventory;
struct GooglePlayPurchase;

class GooglePlayPurchaseHelper : public WEventDispatcher {
public:
    // The process-wide instance, made on first use.
    static GooglePlayPurchaseHelper* getInstance();

    // --- outgoing: answered later by the event named after each ---

    // Sets billing up ("kEventTypeGooglePlayFinishInit").
    void init(bool flag);
    // Asks for the owned purchases and the details of the "inapp" and "subs"
    // skus ("kEventTypeGooglePlayFinishQueryInventory").
    void queryInventory(const std::vector<std::string>& inappSkus, const std::vector<std::string>& subsSkus);
    // Runs the store's purchase flow ("kEventTypeGooglePlayFinishPurchase").
    void purchase(const std::string& sku, const std::string& itemType, const std::string& payload);
    // Consumes a paid purchase at the store ("kEventTypeGooglePlayFinishConsume").
    void consume(const GooglePlayPurchase& purchase);

    // --- incoming: called by the natives only; each dispatches its event, whose
    // record pointer stays valid until the dispatch returns ---

    void finishInit(int result);
    void finishQueryInventory(int result, const GooglePlayInventory* inventory);
    void finishPurchase(int result, const GooglePlayPurchase* purchase);
    void finishConsume(int result, const GooglePlayPurchase* purchase);

private:
    GooglePlayPurchaseHelper() = default;
};

}  // namespace kzq
