/*
 * Runs a payment from purchase to verdict. doBuyProduct sets the stage to kBeginning, a usable
 * answer in onPostBeginPurchase moves it to kPaying, and the page's end in onFinishBuyProduct
 * brings it back to kIdle. A paid one then lives on in verifications_, apart from the stage, until
 * onPostVerifyPurchase takes it out, so a new purchase can start while older ones await their
 * verdict. init must run before a payment, or the page's end is not heard.
 */
#include "kzq/platform/MOLShopMan.h"

#include "engine/Log.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/platform/MOLBeginPurchaseReq.h"
#include "kzq/platform/MOLBeginPurchaseRes.h"
#include "kzq/platform/MOLPurchaseHelper.h"
#include "kzq/platform/MOLVerifyPurchaseReq.h"
#include "kzq/platform/MOLVerifyPurchaseRes.h"

namespace kzq {

void MOLShopMan::init() {
    MOLPurchaseHelper::getInstance()->addEventListener(kEventTypeMOLOnFinishPay, this, &MOLShopMan::onFinishBuyProduct);
}

void MOLShopMan::doBuyProduct(const ShopProduct* product) {
    const ShopProduct* listed = listedForPurchase(product, "MOLShopMan");
    if (listed == nullptr) return;
    // A copy, so that a product list installed later can't change the purchase under way.
    current_ = static_cast<const ShopProduct&>(*listed);
    paymentId_.clear();
    // The stage is set before sending, so an answer that arrives during the call is already
    // expected.
    stage_ = Stage::kBeginning;
    MOLBeginPurchaseReq request;
    request.countryCode = ClientUtils::getISOCountryCode();
    request.purchasePlatform = getPurchasePlatform();
    request.productId = current_.productId;
    sendToServer(request);
}

void MOLShopMan::onPostBeginPurchase(bool ok, const ShopBeginPurchaseRes* result) {
    if (stage_ != Stage::kBeginning) {
        engine::log("error:MOLShopMan::onPostBeginPurchase, an answer with no purchase beginning");
        return;
    }
    // A refusal ends the purchase here without the failure callback; reportsRefusedBegin decides
    // whether it is reported.
    if (!ok) {
        endPurchase();
        return;
    }
    const auto* begun = dynamic_cast<const MOLBeginPurchaseRes*>(result);
    if (begun == nullptr || begun->paymentId.empty() || begun->paymentUrl.empty()) {
        engine::log("error:MOLShopMan::onPostBeginPurchase, an answer for %s without its payment id or page",
                    current_.productId.c_str());
        // endPurchase empties current_, so the id is copied first; the callback runs last, so a
        // purchase started from it is not wiped.
        const std::string productId = current_.productId;
        endPurchase();
        onPostBuyProductFailed(productId);
        return;
    }
    paymentId_ = begun->paymentId;
    stage_ = Stage::kPaying;
    const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    const engine::Size frame = view != nullptr ? view->getFrameSize() : engine::Size();
    MOLPurchaseHelper::getInstance()->openWebView(static_cast<int>(frame.width), static_cast<int>(frame.height),
                                                  begun->paymentUrl, begun->returnUrl, begun->paymentId);
}

void MOLShopMan::onFinishBuyProduct(WEvent* event) {
    const auto* finished = static_cast<MOLOnFinishPayEvent*>(event);
    if (stage_ != Stage::kPaying) {
        engine::log("error:MOLShopMan::onFinishBuyProduct, payment %s ended with no payment under way",
                    finished->paymentId.c_str());
        return;
    }
    // The page of a replaced purchase can still end: with payment B under way, the end of A stops
    // here and B goes on.
    if (finished->paymentId != paymentId_) {
        engine::log("error:MOLShopMan::onFinishBuyProduct, payment %s is not the one under way",
                    finished->paymentId.c_str());
        return;
    }
    const ShopProduct product = current_;
    const std::string paymentId = paymentId_;
    // Closing before acting on the result means a repeated event for the same payment stops at the
    // stage check.
    endPurchase();
    if (finished->failed) {
        onPostBuyProductFailed(product.productId);
        return;
    }
    if (!serverRequestCallback_) {
        engine::log("error:MOLShopMan::onFinishBuyProduct, payment %s paid with no server to verify it",
                    paymentId.c_str());
        return;
    }
    // Recorded before sending, so that a verdict coming back during the call finds its entry.
    verifications_.add(paymentId, product);
    MOLVerifyPurchaseReq request;
    request.countryCode = ClientUtils::getISOCountryCode();
    request.productId = product.productId;
    request.purchasePlatform = getPurchasePlatform();
    request.paymentId = paymentId;
    sendToServer(request);
    onPostBuyProductSuccess(product.productId, paymentId);
}

// Must be asked before onPostBeginPurchase, which leaves kBeginning and would turn the answer to
// false.
bool MOLShopMan::reportsRefusedBegin(const ShopBeginPurchaseRes* result) const {
    (void)result;
    return stage_ == Stage::kBeginning;
}

// Only looks the payment up, so it must be asked before onPostVerifyPurchase takes the entry out;
// null or another result type gives false.
bool MOLShopMan::reportsRefusedVerify(const ShopVerifyPurchaseRes* result) const {
    const auto* verdict = dynamic_cast<const MOLVerifyPurchaseRes*>(result);
    return verdict != nullptr && verifications_.find(verdict->productId, &verdict->paymentId) != nullptr;
}

void MOLShopMan::onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes* result) {
    const auto* verdict = dynamic_cast<const MOLVerifyPurchaseRes*>(result);
    if (verdict == nullptr) {
        engine::log("error:MOLShopMan::onPostVerifyPurchase, no MOL verdict");
        return;
    }
    ShopVerifications<ShopProduct>::Entry open;
    // Taken out before ok is read: a refusal closes the payment too, and a second verdict on it
    // finds no entry and pays nothing.
    if (!verifications_.take(verdict->productId, &verdict->paymentId, open)) {
        engine::log("error:MOLShopMan::onPostVerifyPurchase, a verdict on payment %s of %s, which is not open",
                    verdict->paymentId.c_str(), verdict->productId.c_str());
        return;
    }
    if (!ok) return;
    if (!paysCoins(*verdict)) {
        engine::log("error:MOLShopMan::onPostVerifyPurchase, payment %s verified with an amount of %lld, worth nothing",
                    verdict->paymentId.c_str(), static_cast<long long>(verdict->amount));
        onPostBuyProductFailed(verdict->productId);
        return;
    }
    onPostVerifyPurchaseSuccess(verdict, verdict->paymentId, &open.product);
}

bool MOLShopMan::paysCoins(const MOLVerifyPurchaseRes& verdict) const {
    (void)verdict;
    return true;
}

// Also drops the listener, so init must run again before another payment.
void MOLShopMan::resetPurchases() {
    MOLPurchaseHelper::getInstance()->removeAllForListener(this);
    endPurchase();
    verifications_.clear();
    clearShop();
}

void MOLShopMan::endPurchase() {
    stage_ = Stage::kIdle;
    current_ = ShopProduct();
    paymentId_.clear();
}

}  // namespace kzq
