/*
 * Starts purchases and reports their progress by comparing the shop's and the game's state from
 * frame to frame. The constructor takes the baseline of pending orders, coins and failures. buy
 * only sets a purchase going; settle then runs frames and calls report after each, which prints
 * the differences and moves the baseline on.
 */
#include "PurchaseRunner.h"

#include <chrono>
#include <cinttypes>
#include <thread>

#include "engine/base/Director.h"
#include "engine/platform/ApplicationHost.h"
#include "kzq/platform/GooglePlayShopMan.h"
#include "kzq/platform/ShopMan.h"
#include "kzq/platform/ShopProduct.h"
#include "logic/Game.h"

namespace {

constexpr double kLeastSettleSeconds = 1.0;

// Kept at file level because the callback is static: the lambda set in the constructor holds no
// pointer to a runner, so it can still be called after the runner is gone.
int failuresSeen = 0;

}  // namespace

PurchaseRunner::PurchaseRunner(engine::ApplicationHost& host, std::FILE* out) : host_(host), out_(out) {
    coins_ = Game::getInstance()->coins;
    for (const auto& entry : kzq::GooglePlayShopMan::getInstance()->getPendingPurchases()) {
        pendingOrders_.insert(entry.second.purchase.orderId);
        std::fprintf(out_, "purchase: %s kept from an earlier run as %s\n", entry.first.c_str(),
                     entry.second.purchase.orderId.c_str());
    }
    // The game's failure callback shows its text; the runner also counts it.
    const kzq::ShopMan::PurchaseCallback failed = kzq::ShopMan::_buyProductFailedCallback;
    kzq::ShopMan::_buyProductFailedCallback = [failed] {
        ++failuresSeen;
        if (failed) failed();
    };
    failures_ = failuresSeen;
}

PurchaseRunner::~PurchaseRunner() = default;

bool PurchaseRunner::buy(const std::string& productId) {
    // No shop and several shops are both refused, so begin() below is the only one.
    if (kzq::ShopMan::_activeShopMans.size() != 1) {
        std::fprintf(out_, "purchase: no shop sells now\n");
        return false;
    }
    kzq::ShopMan* shop = kzq::ShopMan::_activeShopMans.begin()->second;
    const kzq::ShopProduct* product = shop->getProduct(productId);
    if (product == nullptr) {
        std::fprintf(out_, "purchase: the shop does not sell %s; it sells", productId.c_str());
        for (const kzq::ShopProduct* sold : shop->getProducts()) std::fprintf(out_, " %s", sold->productId.c_str());
        std::fprintf(out_, "\n");
        return false;
    }
    std::fprintf(out_, "purchase: buying %s (%s)\n", productId.c_str(), product->price.c_str());
    // True from here means that the purchase was asked for, not that it was paid; the outcome
    // shows up in settle.
    shop->buyProduct(product);
    return true;
}

bool PurchaseRunner::hasWork() const {
    const kzq::GooglePlayShopMan* shop = kzq::GooglePlayShopMan::getInstance();
    return shop->isBusy() || !shop->getPendingPurchases().empty();
}

void PurchaseRunner::settle(double maxSeconds) {
    engine::Director* director = engine::Director::getInstance();
    const auto frame = std::chrono::duration<double>(director->getAnimationInterval());
    const auto start = std::chrono::steady_clock::now();
    const auto least = start + std::chrono::duration<double>(kLeastSettleSeconds);
    const auto until = start + std::chrono::duration<double>(maxSeconds);
    const kzq::GooglePlayShopMan* shop = kzq::GooglePlayShopMan::getInstance();
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        // maxSeconds wins over the least time: with 0.5 the loop ends after half a second even
        // though kLeastSettleSeconds is 1.
        if (now >= until || (now >= least && !shop->isBusy())) break;
        host_.frames(1);
        report();
        // The sleep comes on top of the frame's own work, so frames run a little slower than the
        // interval; the limits are measured on the clock and do not shift.
        std::this_thread::sleep_for(frame);
    }
    // Without this line a purchase the store never answers ends the run without a word.
    if (shop->isBusy()) {
        std::fprintf(out_, "purchase: no answer from the store or the server within %g s\n", maxSeconds);
    }
    for (const auto& entry : shop->getPendingPurchases()) {
        std::fprintf(out_, "purchase: %s not %s yet; kept for the next start\n", entry.second.purchase.orderId.c_str(),
                     entry.second.verified ? "consumed" : "verified");
    }
}

// Orders are compared as sets: going from {A, B} to {B, C} prints C as paid and A as consumed.
void PurchaseRunner::report() {
    std::set<std::string> orders;
    for (const auto& entry : kzq::GooglePlayShopMan::getInstance()->getPendingPurchases()) {
        const std::string& order = entry.second.purchase.orderId;
        orders.insert(order);
        if (pendingOrders_.count(order) == 0) {
            std::fprintf(out_, "purchase: %s paid as %s; kept until the server's verdict\n", entry.first.c_str(),
                         order.c_str());
        }
    }
    const int64_t coins = Game::getInstance()->coins;
    if (coins != coins_) {
        // Coins are in hundredths, so a gain of 12345 prints as 123.45.
        const int64_t delta = coins - coins_;
        std::fprintf(out_, "purchase: credited %" PRId64 ".%02d coins, %" PRId64 ".%02d now\n", delta / 100,
                     static_cast<int>(delta % 100), coins / 100, static_cast<int>(coins % 100));
        coins_ = coins;
    }
    for (const std::string& order : pendingOrders_) {
        if (orders.count(order) == 0) std::fprintf(out_, "purchase: %s consumed at the store\n", order.c_str());
    }
    // Several failures between two reports give one line.
    if (failuresSeen != failures_) {
        std::fprintf(out_, "purchase: failed or refused\n");
        failures_ = failuresSeen;
    }
    // Replaced last, because both loops above need the previous frame's set.
    pendingOrders_ = std::move(orders);
}
