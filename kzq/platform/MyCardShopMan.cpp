/*
 * Runs a MyCard payment under a transaction id made on this side. doBuyProduct creates the id and
 * opens the payment screen; when the screen ends, onFinishBuyProduct moves the transaction into
 * verifications_ and asks the server; onPostVerifyPurchase takes it out and, on a positive
 * verdict, passes it on as verified. A non-empty transactionId_ marks a payment as under way. init
 * must run before a payment, or the screen's end is not heard.
 */
#include "kzq/platform/MyCardShopMan.h"

#include <utility>

#include "engine/Log.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/core/SecureRandom.h"
#include "kzq/platform/MyCardPurchaseHelper.h"
#include "kzq/platform/MyCardShopConfig.h"
#include "kzq/platform/MyCardVerifyPurchaseReq.h"
#include "kzq/platform/PurchasePlatform.h"
#include "kzq/platform/ShopVerifyPurchaseRes.h"

namespace kzq {
namespace {

// What the Java side's payment takes as its fourth argument.
constexpr const char* kPayQuantity = "1";

}  // namespace

MyCardShopMan* MyCardShopMan::getInstance() {
    static MyCardShopMan instance;
    return &instance;
}

int MyCardShopMan::getPurchasePlatform() const { return PurchasePlatform::kMyCard; }

void MyCardShopMan::init() {
    MyCardPurchaseHelper::getInstance()->addEventListener(kEventTypeMyCardOnFinishPay, this,
                                                          &MyCardShopMan::onFinishBuyProduct);
}

void MyCardShopMan::setShopConfig(const ShopConfig* config) {
    const auto* mycard = dynamic_cast<const MyCardShopConfig*>(config);
    if (mycard == nullptr) return;
    // When no list is installed nothing below runs, so the credentials, icon and level stay as
    // they were.
    if (!installProducts(mycard->products, items_, [](const MyCardProduct&) { return true; })) return;
    // The credentials go to the Java side only; they are not kept here.
    if (!mycard->gameId.empty() && !mycard->companySecurityKey.empty()) {
        // Skipped when either credential is empty; the new list, icon and level are still taken.
        MyCardPurchaseHelper::getInstance()->init(mycard->gameId, mycard->companySecurityKey,
                                                  mycard->isTestServer != 0);
    }
    icon_ = mycard->icon;
    activeLevel_ = mycard->activeLevel;
}

void MyCardShopMan::doBuyProduct(const ShopProduct* product) {
    const ShopProduct* listed = listedForPurchase(product, "MyCardShopMan");
    if (listed == nullptr) return;
    // Not from the shared, seedable source: an id another player could guess
    // would let a paid transaction be claimed twice.
    std::string transactionId = SecureRandom::randomStr(kTransactionIdLength, kTransactionIdAlphabet);
    // Checked before the members change, so a failure here leaves a payment already under way
    // untouched.
    if (transactionId.empty()) {
        engine::log("error:MyCardShopMan::doBuyProduct, no entropy for a transaction id");
        onPostBuyProductFailed(listed->productId);
        return;
    }
    // The cast relies on the listed product being one of items_, which holds MyCardProduct
    // objects; the copy keeps the purchase apart from later lists.
    current_ = static_cast<const MyCardProduct&>(*listed);
    transactionId_ = std::move(transactionId);
    MyCardPurchaseHelper::getInstance()->pay(current_.productDesc, current_.price, transactionId_, kPayQuantity);
}

void MyCardShopMan::onFinishBuyProduct(WEvent* event) {
    (void)event;
    if (transactionId_.empty()) {
        engine::log("error:MyCardShopMan::onFinishBuyProduct, a payment screen ended with no payment under way");
        return;
    }
    const MyCardProduct product = current_;
    const std::string transactionId = std::move(transactionId_);
    // A moved-from string may still hold text, and an empty id is the mark of no payment, so it is
    // cleared explicitly.
    transactionId_.clear();
    current_ = MyCardProduct();
    if (!serverRequestCallback_) {
        engine::log("error:MyCardShopMan::onFinishBuyProduct, transaction %s ended with no server to verify it",
                    transactionId.c_str());
        return;
    }
    // Recorded before sending, so that a verdict coming back during the call finds its entry.
    verifications_.add(transactionId, product);
    MyCardVerifyPurchaseReq request;
    request.countryCode = ClientUtils::getISOCountryCode();
    request.productId = product.productId;
    request.cpTxId = transactionId;
    sendToServer(request);
    // Reported once the request has been handed over; the verified callback waits for a positive
    // verdict.
    onPostBuyProductSuccess(product.productId, transactionId);
}

// Looks up by product alone and removes nothing; it must be asked before onPostVerifyPurchase
// takes the entry out.
bool MyCardShopMan::reportsRefusedVerify(const ShopVerifyPurchaseRes* result) const {
    return result != nullptr && verifications_.find(result->productId, nullptr) != nullptr;
}

void MyCardShopMan::onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes* result) {
    if (result == nullptr) return;
    // The verdict names no transaction: it answers the oldest open one of its product.
    ShopVerifications<MyCardProduct>::Entry open;
    // With A and then B open for one product, the first verdict closes A and the second B. The
    // entry goes before ok is read, so a refusal closes it too.
    if (!verifications_.take(result->productId, nullptr, open)) {
        engine::log("error:MyCardShopMan::onPostVerifyPurchase, a verdict on %s, which has no open transaction",
                    result->productId.c_str());
        return;
    }
    if (ok) onPostVerifyPurchaseSuccess(result, open.orderId, &open.product);
}

void MyCardShopMan::reset() {
    // Without its listener the manager hears no screen end until init runs again.
    MyCardPurchaseHelper::getInstance()->removeAllForListener(this);
    clearShop();
    items_.clear();
    current_ = MyCardProduct();
    transactionId_.clear();
    verifications_.clear();
}

}  // namespace kzq
