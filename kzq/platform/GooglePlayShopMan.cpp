/*
 * Carries a Google Play purchase from payment to consumption. A paid purchase enters pending_,
 * keyed by sku, and is saved; the game server is asked to verify it; a good verdict credits it and
 * marks it verified; then the store consumes it and the entry is erased. The entry's flags tell
 * which answer is awaited, and consumePurchases picks up entries that stand idle between steps.
 * init attaches the listeners, so it has to come before any billing answer, and no verify request
 * is sent until serverRequestCallback_ is set.
 */
#include "kzq/platform/GooglePlayShopMan.h"

#include <cstdio>
#include <ctime>
#include <utility>

#include "engine/Log.h"
#include "kzq/BuildSettings.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/core/JsonStream.h"
#include "kzq/core/JsonStreamCoder.h"
#include "kzq/platform/GooglePlayInventory.h"
#include "kzq/platform/GooglePlayPurchaseHelper.h"
#include "kzq/platform/GooglePlayShopConfig.h"
#include "kzq/platform/GooglePlayVerifyPurchaseReq.h"
#include "kzq/platform/GooglePlayVerifyPurchaseRes.h"
#include "kzq/platform/PurchasePlatform.h"

namespace kzq {
namespace {

constexpr const char* kConsumable = "inapp";
constexpr const char* kSubscription = "subs";
constexpr int kPurchased = 0;

// The pending purchases' file: the list in JSON inside the save file's envelope.
class PendingFile : public JsonStreamObj {
public:
    // A flat list: the sku keys of pending_ are rebuilt from the entries on loading.
    std::vector<GooglePlayPendingPurchase> purchases;
    void encode(JsonStream& stream) const override { stream.push("purchases", purchases); }
    void decode(const JsonStream& stream) override { stream.pop("purchases", purchases); }
};

// A store purchase the shop can carry through: it names its sku, order and
// token, is a consumable and is paid.
bool isPaidConsumable(const GooglePlayPurchase& purchase, const char* where) {
    // Later steps need all three: the sku is the key in pending_, the order id matches answers to
    // entries, and the token shows whether the store still holds this very purchase.
    if (purchase.sku.empty() || purchase.orderId.empty() || purchase.token.empty()) {
        engine::log("error:GooglePlayShopMan::%s, a purchase without its sku, order or token; left at the store",
                    where);
        return false;
    }
    // What passes here ends in a consumption, so a "subs" purchase is refused, and so is an
    // "inapp" one with state 1.
    if (purchase.itemType != kConsumable || purchase.purchaseState != kPurchased) {
        engine::log("error:GooglePlayShopMan::%s, purchase %s is no paid consumable (%s, state %d)", where,
                    purchase.orderId.c_str(), purchase.itemType.c_str(), purchase.purchaseState);
        return false;
    }
    return true;
}

}  // namespace

GooglePlayShopMan* GooglePlayShopMan::getInstance() {
    static GooglePlayShopMan instance;
    return &instance;
}

int GooglePlayShopMan::getPurchasePlatform() const { return PurchasePlatform::kGooglePlay; }

// The listeners are attached and the saved purchases loaded before billing is started, so the
// first answer is heard and already finds the entries of earlier runs.
void GooglePlayShopMan::init() {
    GooglePlayPurchaseHelper* helper = GooglePlayPurchaseHelper::getInstance();
    helper->addEventListener(kEventTypeGooglePlayFinishInit, this, &GooglePlayShopMan::onFinishInit);
    helper->addEventListener(kEventTypeGooglePlayFinishQueryInventory, this,
                             &GooglePlayShopMan::onFinishQueryInventory);
    helper->addEventListener(kEventTypeGooglePlayFinishPurchase, this, &GooglePlayShopMan::onFinishPurchase);
    helper->addEventListener(kEventTypeGooglePlayFinishConsume, this, &GooglePlayShopMan::onFinishConsume);
    loadPending();
    helper->init(false);
}

// A null configuration, one of another shop's type or one with nothing sellable is ignored, and
// the current list stays in use.
void GooglePlayShopMan::setShopConfig(const ShopConfig* config) {
    const auto* google = dynamic_cast<const GooglePlayShopConfig*>(config);
    if (google == nullptr) return;
    std::vector<GooglePlayProduct> sellable;
    for (const GooglePlayProduct& product : google->products) {
        if (isSellable(product)) sellable.push_back(product);
    }
    if (sellable.empty()) return;
    items_ = std::move(sellable);
    currency_ = items_.front().currency;
    // These pointers lead into items_, so the list must be handed over anew whenever items_ is
    // replaced, and items_ must not grow or shrink afterwards.
    std::vector<const ShopProduct*> list;
    list.reserve(items_.size());
    for (const GooglePlayProduct& item : items_) list.push_back(&item);
    setProducts(std::move(list));
    // Set-up and configuration may come in either order. If billing is not ready yet, onFinishInit
    // asks for the inventory instead.
    if (initResult_ == 0) queryInventory();
}

// Sorts the skus into the two lists by kind. An item whose skuType is neither "inapp" nor "subs"
// lands in neither, so the store is not asked about it.
void GooglePlayShopMan::queryInventory() {
    std::vector<std::string> inapp;
    std::vector<std::string> subs;
    for (const GooglePlayProduct& item : items_) {
        if (item.skuType == kConsumable) {
            inapp.push_back(item.productId);
        } else if (item.skuType == kSubscription) {
            subs.push_back(item.productId);
        }
    }
    GooglePlayPurchaseHelper::getInstance()->queryInventory(inapp, subs);
}

// Starts the store's flow from the shop's own item, found by id. An unknown product fails under
// its id, a null one under an empty id. From here until onFinishPurchase clears currentProductId_,
// isBusy returns true.
void GooglePlayShopMan::doBuyProduct(const ShopProduct* product) {
    const GooglePlayProduct* item = product != nullptr ? findItem(product->productId) : nullptr;
    if (item == nullptr) {
        engine::log("error:GooglePlayShopMan::doBuyProduct, the product is not in the list");
        onPostBuyProductFailed(product != nullptr ? product->productId : std::string());
        return;
    }
    // An id, not a pointer: a new configuration replaces the list under way.
    currentProductId_ = item->productId;
    GooglePlayPurchaseHelper::getInstance()->purchase(item->productId, item->skuType, std::string());
}

void GooglePlayShopMan::onFinishInit(WEvent* event) {
    // Kept because setShopConfig and onFinishPurchase check it before they ask for the inventory.
    initResult_ = static_cast<GooglePlayFinishInitEvent*>(event)->result;
    if (initResult_ == 0 && !items_.empty()) queryInventory();
    consumePurchases();
}

// Works through the inventory in three passes: store prices go into the items, newly found paid
// purchases into pending_, and consumed ones out of it. The file is written once, only after a
// change, and before consumePurchases acts on the entries.
void GooglePlayShopMan::onFinishQueryInventory(WEvent* event) {
    const auto* answer = static_cast<GooglePlayFinishQueryInventoryEvent*>(event);
    if (answer->result != 0) return;
    if (answer->inventory == nullptr) {
        engine::log("error:GooglePlayShopMan::onFinishQueryInventory, success without an inventory");
        return;
    }
    const GooglePlayInventory& inventory = *answer->inventory;
    // Updated in place, since the shop's product list points at these objects. A sku missing from
    // the answer keeps its configured price and currency.
    for (GooglePlayProduct& item : items_) {
        const auto details = inventory.skuDetails.find(item.productId);
        if (details == inventory.skuDetails.end()) continue;
        item.price = details->second.price;
        item.currency.clear();
    }
    bool changed = false;
    for (const auto& [sku, purchase] : inventory.purchases) {
        // Passed over without a log line. After this check only a missing sku, order or token can
        // still make isPaidConsumable refuse the purchase.
        if (purchase.itemType != kConsumable || purchase.purchaseState != kPurchased) continue;
        if (pending_.count(sku) != 0) continue;  // the copy kept is the one carried on
        const GooglePlayProduct* item = findItem(sku);
        if (item == nullptr) {
            engine::log(
                "error:GooglePlayShopMan::onFinishQueryInventory, the store holds %s, which is not in the "
                "list; left at the store",
                sku.c_str());
            continue;
        }
        if (!isPaidConsumable(purchase, "onFinishQueryInventory")) continue;
        // A new entry starts with all its flags clear, so the consumePurchases call at the end can
        // send it for verification once the session is ready.
        GooglePlayPendingPurchase& entry = pending_[sku];
        entry.purchase = purchase;
        entry.product = *item;
        changed = true;
    }
    // A verified purchase the store no longer holds has been consumed.
    for (auto it = pending_.begin(); it != pending_.end();) {
        // The sku alone does not settle it, as the package may have been bought again. If the
        // entry has token "a" and the store reports "b", the kept purchase is gone; the one with
        // "b" was skipped above and can enter at a later inventory answer.
        const auto held = inventory.purchases.find(it->first);
        const bool stillHeld = held != inventory.purchases.end() && held->second.token == it->second.purchase.token;
        // An unverified entry stays even if the store no longer lists it, because it has not been
        // credited. One being consumed is left to onFinishConsume.
        if (it->second.verified && !it->second.consuming && !stillHeld) {
            it = pending_.erase(it);
            changed = true;
        } else {
            ++it;
        }
    }
    if (changed) savePending();
    consumePurchases();
}

// Ends the purchase flow. The id under way is taken and cleared first, so every path below leaves
// the shop free for another purchase, and failures are reported under that id rather than the
// record's sku.
void GooglePlayShopMan::onFinishPurchase(WEvent* event) {
    const auto* answer = static_cast<GooglePlayFinishPurchaseEvent*>(event);
    // Safe when no purchase flow was launched: the id is empty then.
    const std::string productId = std::exchange(currentProductId_, std::string());
    if (answer->result != 0) {
        onPostBuyProductFailed(productId);
        return;
    }
    if (answer->purchase == nullptr) {
        // The store has the payment: its inventory brings the purchase back.
        engine::log("error:GooglePlayShopMan::onFinishPurchase, paid without a purchase record");
        onPostBuyProductFailed(productId);
        if (initResult_ == 0) queryInventory();
        return;
    }
    const GooglePlayPurchase& purchase = *answer->purchase;
    const GooglePlayProduct* item = findItem(purchase.sku);
    if (item == nullptr) {
        engine::log(
            "error:GooglePlayShopMan::onFinishPurchase, a purchase of %s, which is not in the list; left at "
            "the store",
            purchase.sku.c_str());
        onPostBuyProductFailed(productId);
        return;
    }
    if (!isPaidConsumable(purchase, "onFinishPurchase")) {
        onPostBuyProductFailed(productId);
        return;
    }
    // The same order answered twice passes this check and only refreshes its entry, flags
    // untouched; a different order for the same sku is turned away.
    const auto held = pending_.find(purchase.sku);
    if (held != pending_.end() && held->second.purchase.orderId != purchase.orderId) {
        // Never drop a paid purchase for another: this one stays at the store
        // until the first has been consumed and the inventory finds it.
        engine::log("error:GooglePlayShopMan::onFinishPurchase, %s already holds order %s; order %s left at the store",
                    purchase.sku.c_str(), held->second.purchase.orderId.c_str(), purchase.orderId.c_str());
        onPostBuyProductFailed(productId);
        return;
    }
    GooglePlayPendingPurchase& entry = pending_[purchase.sku];
    entry.purchase = purchase;
    entry.product = *item;
    // Kept on disk before the server hears of it.
    savePending();
    // Without a callback the entry waits in pending_ for consumePurchases. With one, the request
    // goes out at once, whether or not sessionReady_ is set, unless this order was already sent or
    // verified.
    if (!serverRequestCallback_) return;
    if (!entry.verifying && !entry.verified) sendVerifyRequest(purchase.sku);
}

void GooglePlayShopMan::onFinishConsume(WEvent* event) {
    const auto* answer = static_cast<GooglePlayFinishConsumeEvent*>(event);
    if (answer->purchase == nullptr) {
        engine::log("error:GooglePlayShopMan::onFinishConsume, an answer without its purchase, result=%d",
                    answer->result);
        return;
    }
    GooglePlayPendingPurchase* entry = findPending(answer->purchase->sku, answer->purchase->orderId);
    if (entry == nullptr || !entry->consuming) {
        engine::log("error:GooglePlayShopMan::onFinishConsume, order %s was not being consumed",
                    answer->purchase->orderId.c_str());
        return;
    }
    // Cleared on failure too: if it stayed set, consumePurchases would skip the entry and isBusy
    // would go on returning true.
    entry->consuming = false;
    if (answer->result != 0) {
        // Already verified and credited: the consumption is asked again at the
        // next inventory answer or check for unfinished purchases.
        engine::log("error:GooglePlayShopMan::onFinishConsume, order %s not consumed, result=%d; kept",
                    entry->purchase.orderId.c_str(), answer->result);
        return;
    }
    // Frees the sku for a new purchase; saving then keeps the next run from loading this one
    // again.
    pending_.erase(entry->purchase.sku);
    savePending();
}

void GooglePlayShopMan::onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes* result) {
    const auto* verdict = dynamic_cast<const GooglePlayVerifyPurchaseRes*>(result);
    if (verdict == nullptr) {
        engine::log("error:GooglePlayShopMan::onPostVerifyPurchase, no Google Play verdict");
        return;
    }
    // Null when the order is not pending, for example because it was already consumed. A good
    // verdict is still passed on then, only without a product.
    GooglePlayPendingPurchase* entry = findPending(verdict->productId, verdict->orderId);
    if (!ok) {
        // Kept, not consumed: sent again at the next start or server-info reply.
        if (entry != nullptr) entry->verifying = false;
        return;
    }
    // The game credits it once, whatever number of verdicts comes.
    onPostVerifyPurchaseSuccess(verdict, verdict->orderId, entry != nullptr ? &entry->product : nullptr);
    // Looked up again because the success handling may have changed pending_, which would leave
    // the earlier pointer dangling.
    entry = findPending(verdict->productId, verdict->orderId);
    if (entry == nullptr || entry->verified) return;
    // Saved as verified before the store is asked. If the game stops in between, the next run
    // finds the flag and goes straight to consumption, with no second request to the server.
    entry->verified = true;
    entry->verifying = false;
    savePending();
    consume(*entry);
}

void GooglePlayShopMan::doCheckUnfinishedPurchases() {
    // From now on consumePurchases may send verify requests; until then it only consumes entries
    // already verified.
    sessionReady_ = true;
    // A request sent before may have been lost: every open one goes again.
    for (auto& entry : pending_) {
        if (!entry.second.verified) entry.second.verifying = false;
    }
    consumePurchases();
}

// Moves each idle entry one step on and skips those awaiting an answer, so nothing is asked twice.
// Take A verified, B being consumed and C new: before the session is ready only A moves, to
// consumption; once it is ready, C is sent for verification as well.
void GooglePlayShopMan::consumePurchases() {
    if (!serverRequestCallback_ || pending_.empty()) return;
    std::vector<std::string> skus;
    for (const auto& entry : pending_) skus.push_back(entry.first);
    for (const std::string& sku : skus) {
        // A callback run on the way may have changed the map.
        const auto it = pending_.find(sku);
        if (it == pending_.end()) continue;
        GooglePlayPendingPurchase& entry = it->second;
        if (entry.consuming || entry.verifying) continue;
        if (entry.verified) {
            consume(entry);
        } else if (sessionReady_) {
            sendVerifyRequest(sku);
        }
    }
}

// Counts only what awaits an answer: a purchase flow, a verification or a consumption. Idle
// entries do not count, so pending_ can hold purchases while this returns false.
bool GooglePlayShopMan::isBusy() const {
    if (!currentProductId_.empty()) return true;
    for (const auto& entry : pending_) {
        if (entry.second.verifying || entry.second.consuming) return true;
    }
    return false;
}

// Built on first need and then kept. While the documents folder is unknown the path stays empty,
// and the next call tries again. A path given to setPendingPath is used as it is; giving an empty
// one brings back the default.
const std::string& GooglePlayShopMan::getPendingPath() {
    if (pendingPath_.empty()) {
        const std::string& dir = ClientUtils::getInternalDocumentDirectory();
        if (!dir.empty()) pendingPath_ = dir + "/" + kPendingFileName;
    }
    return pendingPath_;
}

void GooglePlayShopMan::setPendingPath(const std::string& path) { pendingPath_ = path; }

// Forgets what is held in memory but leaves the file alone, so a later init loads the saved
// purchases again. The listeners go first, and a path set by setPendingPath has to be set anew.
void GooglePlayShopMan::reset() {
    GooglePlayPurchaseHelper::getInstance()->removeAllForListener(this);
    items_.clear();
    products_.clear();
    prices_.clear();
    currency_.clear();
    serverRequestCallback_ = nullptr;
    initResult_ = kInitNotAnswered;
    currentProductId_.clear();
    pending_.clear();
    sessionReady_ = false;
    pendingPath_.clear();
}

// The first match wins. The pointer leads into items_ and is good only until setShopConfig or
// reset changes that list.
const GooglePlayProduct* GooglePlayShopMan::findItem(const std::string& productId) const {
    for (const GooglePlayProduct& item : items_) {
        if (item.productId == productId) return &item;
    }
    return nullptr;
}

// Asks for the order as well, since the sku may by now belong to another purchase: with "coins"
// held under order "A", a late answer for order "B" gets null.
GooglePlayPendingPurchase* GooglePlayShopMan::findPending(const std::string& sku, const std::string& orderId) {
    const auto it = pending_.find(sku);
    if (it == pending_.end() || it->second.purchase.orderId != orderId) return nullptr;
    return &it->second;
}

void GooglePlayShopMan::sendVerifyRequest(const std::string& sku) {
    // Throws if the sku is not pending, so callers pass one they have just found or stored.
    GooglePlayPendingPurchase& entry = pending_.at(sku);
    // Set before sending, so that a verdict arriving during the send can clear it without being
    // overwritten.
    entry.verifying = true;
    // A copy, because the entry may be gone once sendToServer returns, while its sku and order id
    // are still needed below.
    const GooglePlayPurchase purchase = entry.purchase;
    GooglePlayVerifyPurchaseReq request;
    request.countryCode = ClientUtils::getISOCountryCode();
    request.productId = purchase.sku;
    request.packageName = purchase.packageName;
    request.purchaseData = purchase.originalJson;
    request.signature = purchase.signature;
    request.orderId = purchase.orderId;
    sendToServer(request);
    // The request first, then the payment, once per run.
    GooglePlayPendingPurchase* sent = findPending(purchase.sku, purchase.orderId);
    // The entry may have been removed during the send. The flag keeps a request sent again after
    // doCheckUnfinishedPurchases from reporting the same payment twice.
    if (sent == nullptr || sent->paymentReported) return;
    sent->paymentReported = true;
    onPostBuyProductSuccess(purchase.sku, purchase.orderId);
}

void GooglePlayShopMan::consume(GooglePlayPendingPurchase& entry) {
    // Set before the call, since onFinishConsume drops an answer for an entry not marked so. The
    // entry must not be used after the call, as the answer may erase it.
    entry.consuming = true;
    GooglePlayPurchaseHelper::getInstance()->consume(entry.purchase);
}

void GooglePlayShopMan::loadPending() {
    const std::string& path = getPendingPath();
    if (path.empty() || !CommonUtils::isFileExist(path)) return;
    std::string text;
    PendingFile file;
    if (!CommonUtils::loadDataFromFile(path, text, settings::kSaveFileKey, settings::kSaveFileOffset,
                                       settings::kSaveFileMask, false) ||
        !JsonStreamCoder::getDefaultInstance()->decode(text, file)) {
        // Never write over it: it may hold a paid purchase. The store's
        // inventory still has every purchase that was not consumed.
        const std::string aside = path + ".bad-" + std::to_string(std::time(nullptr));
        // The time in the name keeps files set aside in different seconds apart: path p at time
        // 1700000000 becomes p.bad-1700000000.
        std::rename(path.c_str(), aside.c_str());
        engine::log("error:GooglePlayShopMan::loadPending, %s cannot be read; moved to %s", path.c_str(),
                    aside.c_str());
        return;
    }
    for (GooglePlayPendingPurchase& entry : file.purchases) {
        // Without a sku there is no key, and without an order id findPending could not match the
        // entry to its answers.
        if (entry.purchase.sku.empty() || entry.purchase.orderId.empty()) continue;
        // Copied out first, as the entry is moved from in the next statement. If two entries share
        // a sku, the later one replaces the earlier.
        std::string sku = entry.purchase.sku;
        pending_[sku] = std::move(entry);
    }
}

// Writes the whole map each time, so erasing the last entry leaves an empty list in the file. A
// failed write is only logged: the purchases stay in memory, and the next save tries again.
void GooglePlayShopMan::savePending() {
    const std::string& path = getPendingPath();
    if (path.empty()) {
        engine::log("error:GooglePlayShopMan::savePending, no documents folder; pending purchases are not kept");
        return;
    }
    PendingFile file;
    for (const auto& entry : pending_) file.purchases.push_back(entry.second);
    std::string text;
    JsonStreamCoder::getDefaultInstance()->encode(file, text);
    if (!CommonUtils::saveDataToFile(path, text, settings::kSaveFileKey, settings::kSaveFileOffset,
                                     settings::kSaveFileMask, false)) {
        engine::log("error:GooglePlayShopMan::savePending, %s not written", path.c_str());
    }
}

}  // namespace kzq
