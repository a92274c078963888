// Reads arbitrary text as the game server's records of the payment providers
// (each provider's shop configuration and verdict), gives each configuration
// to its shop and works out the coins of each verdict for every package at a
// few bonus percents: card rates, credit amounts and SMS shares must neither
// overflow nor divide by zero. Any crash, leak or sanitizer report is a bug; a
// refused record is not.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "kzq/core/JsonStreamCoder.h"
#include "kzq/platform/BSharkShopConfig.h"
#include "kzq/platform/BSharkShopMan.h"
#include "kzq/platform/BSharkVerifyPurchaseRes.h"
#include "kzq/platform/CMGCShopConfig.h"
#include "kzq/platform/CMGCShopMan.h"
#include "kzq/platform/FortumoShopConfig.h"
#include "kzq/platform/FortumoShopMan.h"
#include "kzq/platform/FortumoVerifyPurchaseRes.h"
#include "kzq/platform/MOLPointsCardShopConfig.h"
#include "kzq/platform/MOLPointsCardShopMan.h"
#include "kzq/platform/MOLPointsWalletShopConfig.h"
#include "kzq/platform/MOLPointsWalletShopMan.h"
#include "kzq/platform/MOLVerifyPurchaseRes.h"
#include "kzq/platform/MyCardShopConfig.h"
#include "kzq/platform/MyCardShopMan.h"

namespace {

constexpr int kPercents[] = {0, 100, 150, 100000};

// The text as a configuration for shop, then as a verdict, whose coins are
// worked out for every package the shop now lists.
template <class Config, class Verdict>
void feed(kzq::ShopMan* shop, const std::string& text) {
    const kzq::JsonStreamCoder* coder = kzq::JsonStreamCoder::getDefaultInstance();
    Config config;
    if (coder->decode(text, config)) shop->setShopConfig(&config);
    Verdict verdict;
    if (!coder->decode(text, verdict)) return;
    for (const kzq::ShopProduct* product : shop->getProducts()) {
        for (const int percent : kPercents) shop->calculateBoughtVirtualCurrency(&verdict, product, percent);
    }
    std::string again;
    coder->encode(verdict, again);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});  // refused packages are logged
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    feed<kzq::MOLPointsWalletShopConfig, kzq::MOLVerifyPurchaseRes>(kzq::MOLPointsWalletShopMan::getInstance(), text);
    feed<kzq::MOLPointsCardShopConfig, kzq::MOLVerifyPurchaseRes>(kzq::MOLPointsCardShopMan::getInstance(), text);
    feed<kzq::MyCardShopConfig, kzq::ShopVerifyPurchaseRes>(kzq::MyCardShopMan::getInstance(), text);
    feed<kzq::FortumoShopConfig, kzq::FortumoVerifyPurchaseRes>(kzq::FortumoShopMan::getInstance(), text);
    feed<kzq::BSharkShopConfig, kzq::BSharkVerifyPurchaseRes>(kzq::BSharkShopMan::getInstance(), text);
    feed<kzq::CMGCShopConfig, kzq::ShopVerifyPurchaseRes>(kzq::CMGCShopMan::getInstance(), text);
    kzq::FortumoShopMan::parseCreditAmount(text);
    return 0;
}
