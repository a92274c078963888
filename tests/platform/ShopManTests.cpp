// The shop model every payment provider shares: the registries, activation,
// the server-request callbacks, the price list, the purchase entry and the
// order of the game's callbacks on a server verdict.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/testing/LogCapture.h"
#include "kzq/platform/ShopMan.h"
#include "kzq/platform/ShopProduct.h"
#include "kzq/platform/ShopServerReq.h"
#include "kzq/platform/ShopVerifyPurchaseRes.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A provider configured with whatever products the test hands it.
class ConfiguredShop final : public kzq::ShopMan {
public:
    // Several shops write to the same journal, which belongs to the fixture, so one list shows the
    // order of calls across providers.
    ConfiguredShop(int platform, std::vector<std::string>* journal) : platform_(platform), journal_(journal) {}
    void init() override {}
    void setShopConfig(const kzq::ShopConfig*) override {}
    int getPurchasePlatform() const override { return platform_; }
    void onActivate() override { note("activate"); }
    void onDeactivate() override { note("deactivate"); }
    void doBuyProduct(const kzq::ShopProduct* product) override { note("pay " + product->productId); }
    void onPostVerifyPurchase(bool ok, const kzq::ShopVerifyPurchaseRes*) override {
        note(ok ? "verified" : "refused");
    }

    // The shop owns copies of the products and hands the base pointers into items_. The vector
    // must be complete before the addresses are taken and must not change afterwards, as growing
    // it would move the products. Selling again destroys the old ones, so pointers from an earlier
    // getProduct are no longer valid. No activation check runs here; a test triggers that itself.
    void sell(std::vector<kzq::ShopProduct> products, int activeLevel = 0) {
        items_ = std::move(products);
        std::vector<const kzq::ShopProduct*> list;
        for (const kzq::ShopProduct& item : items_) list.push_back(&item);
        setProducts(list);
        activeLevel_ = activeLevel;
    }
    // Tells whether a callback is set without calling it.
    bool hasServerRequestCallback() const { return static_cast<bool>(serverRequestCallback_); }

private:
    // Puts the platform number first, so "2 pay a" and "3 deactivate" can be told apart in the
    // shared journal.
    void note(const std::string& what) { journal_->push_back(std::to_string(platform_) + " " + what); }

    int platform_;
    std::vector<std::string>* journal_;
    std::vector<kzq::ShopProduct> items_;
};

kzq::ShopProduct product(const std::string& id, const std::string& price, uint32_t quantity = 100) {
    kzq::ShopProduct p;
    p.productId = id;
    p.price = price;
    p.quantity = quantity;
    return p;
}

// The registries, the level and the callbacks are static in ShopMan and would leak from one test
// into the next. They are reset on both sides because the tests register local shops and callbacks
// that capture locals, all gone by the time TearDown runs.
class ShopManTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        kzq::ShopMan::_supportedShopMans.clear();
        kzq::ShopMan::_activeShopMans.clear();
        kzq::ShopMan::_playerLevel = 0;
        kzq::ShopMan::_buyProductStartCallback = nullptr;
        kzq::ShopMan::_postBuyProductSuccessCallback = nullptr;
        kzq::ShopMan::_verifyPurchaseSuccessCallback = nullptr;
        kzq::ShopMan::_buyProductFailedCallback = nullptr;
    }
    // Registers the shop under its own platform number and does not activate it.
    void support(ConfiguredShop& shop) { kzq::ShopMan::_supportedShopMans[shop.getPurchasePlatform()] = &shop; }
    // Builds one sender that does nothing for each platform, since these tests depend only on
    // whether a platform has one.
    static std::map<int, kzq::ShopMan::ServerReqCallback> senders(const std::vector<int>& platforms) {
        std::map<int, kzq::ShopMan::ServerReqCallback> out;
        for (int platform : platforms) out[platform] = [](const kzq::ShopServerReq&) {};
        return out;
    }

    std::vector<std::string> journal;
};

TEST_F(ShopManTest, PricesAreReadFromTheirFirstDigit) {
    struct Case {
        const char* text;
        double price;
    };
    // Reading starts at the first digit and takes digits with a decimal point. A comma ends the
    // number, so "1,000" gives 1 and "2,99" gives 2, and so does the exponent in "1e5". Text
    // without a digit gives 0. The euro literal is split in two because a hex escape would
    // otherwise swallow the digit 2 after it.
    const Case cases[] = {
        {"$4.99", 4.99},
        {"NT$30", 30.0},
        {"1,000", 1.0},
        {"free", 0.0},
        {"", 0.0},
        {"US$ 0.99", 0.99},
        {"\xE2\x82\xAC"
         "2,99",
         2.0},
        {"1e5", 1.0},
        {"99.", 99.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(kzq::ShopMan::parsePrice(c.text), c.price) << c.text;
}

// Prices and products share their positions. A price that cannot be read therefore stays in the
// list as 0.0 instead of being left out, which would shift the ones behind it.
TEST_F(ShopManTest, EachConfigurationRebuildsThePriceListInItsOrder) {
    ConfiguredShop shop(2, &journal);
    shop.sell({product("a", "$1.99"), product("b", "$4.99"), product("c", "none")});
    EXPECT_THAT(shop.getPrices(), ElementsAre(1.99, 4.99, 0.0));
    // Replaces the whole configuration: "a" now costs $0.99 and is second, and "b" can no longer
    // be found.
    shop.sell({product("d", "NT$60"), product("a", "$0.99")});
    EXPECT_THAT(shop.getPrices(), ElementsAre(60.0, 0.99));
    ASSERT_EQ(shop.getProducts().size(), 2u);
    EXPECT_EQ(shop.getProduct("a")->price, "$0.99");
    EXPECT_EQ(shop.getProduct("b"), nullptr);
}

TEST_F(ShopManTest, RequestCallbacksStopAtTheFirstSupportedPlatformWithout) {
    ConfiguredShop google(2, &journal);
    ConfiguredShop mol(3, &journal);
    support(google);
    support(mol);
    // Platforms 2 and 3 are supported but senders exist for 1 and 2. Platform 2 gets its callback,
    // then 3 has none, so the call stops and returns false without taking back what 2 received.
    // The sender for the unsupported platform 1 has no effect.
    EXPECT_FALSE(kzq::ShopMan::setShopReqToServerCallbacks(senders({1, 2})));
    EXPECT_TRUE(google.hasServerRequestCallback());
    EXPECT_FALSE(mol.hasServerRequestCallback());
    google.sell({product("a", "$1")});
    mol.sell({product("m", "$1")});
    // Changing the level is what runs the activation check on both shops.
    kzq::ShopMan::setPlayerLevel(1);
    EXPECT_EQ(kzq::ShopMan::getActiveShopMan(2), &google);
    EXPECT_EQ(kzq::ShopMan::getActiveShopMan(3), nullptr);  // no callback: never active
    // Without a callback a purchase does not even start.
    int starts = 0;
    kzq::ShopMan::_buyProductStartCallback = [&starts] { ++starts; };
    // The purchase ends before the start callback and before the provider's payment, so the
    // journal has no "3 pay m".
    mol.buyProduct(mol.getProduct("m"));
    EXPECT_EQ(starts, 0);
    google.buyProduct(google.getProduct("a"));
    EXPECT_EQ(starts, 1);
    EXPECT_THAT(journal, ElementsAre("2 activate", "3 deactivate", "2 pay a"));

    journal.clear();
    EXPECT_TRUE(kzq::ShopMan::setShopReqToServerCallbacks(senders({2, 3})));
    EXPECT_TRUE(mol.hasServerRequestCallback());
}

// The five checks give five journal entries: no products, level 3 below 4, level 4 reached, level
// 9, then level 2. At level 9 the shop is already active and its activate hook runs again, so a
// provider's hooks must cope with repeated calls.
TEST_F(ShopManTest, ActivationNeedsProductsACallbackAndTheLevelAndRunsAHookOnEveryCheck) {
    ConfiguredShop shop(5, &journal);
    support(shop);
    ASSERT_TRUE(kzq::ShopMan::setShopReqToServerCallbacks(senders({5})));
    shop.checkActivate();  // no products yet
    shop.sell({product("a", "$1")}, /*activeLevel=*/4);
    kzq::ShopMan::setPlayerLevel(3);
    EXPECT_EQ(kzq::ShopMan::getActiveShopMan(5), nullptr);
    kzq::ShopMan::setPlayerLevel(4);
    EXPECT_EQ(kzq::ShopMan::getActiveShopMan(5), &shop);
    kzq::ShopMan::setPlayerLevel(9);
    kzq::ShopMan::setPlayerLevel(2);
    EXPECT_EQ(kzq::ShopMan::getActiveShopMan(5), nullptr);
    EXPECT_THAT(journal, ElementsAre("5 deactivate", "5 deactivate", "5 activate", "5 activate", "5 deactivate"));
}

TEST_F(ShopManTest, RegistriesByPlatformAndByProduct) {
    ConfiguredShop google(2, &journal);
    ConfiguredShop fortumo(6, &journal);
    ConfiguredShop bshark(7, &journal);
    // Registered as 7, 2, 6 but listed as 2, 6, 7, because the registry is a map ordered by
    // platform number.
    support(bshark);
    support(google);
    support(fortumo);
    std::vector<int> platforms;
    kzq::ShopMan::getSupportedPurchasePlatforms(platforms);
    EXPECT_THAT(platforms, ElementsAre(2, 6, 7));

    google.sell({product("shared", "$1"), product("g", "$2")});
    fortumo.sell({product("shared", "$1")});
    bshark.sell({product("shared", "$1")});
    // Activating directly skips the checks: neither shop has a server request callback, yet both
    // become active.
    kzq::ShopMan::activateShopMan(6, true);
    kzq::ShopMan::activateShopMan(2, true);
    kzq::ShopMan::activateShopMan(4, true);  // no such manager: nothing
    std::vector<kzq::ShopMan*> selling;
    // Shop 7 also sells "shared" but was never activated, so it is left out. The result follows
    // the platform numbers, not the order of activation, in which 6 came first.
    EXPECT_TRUE(kzq::ShopMan::getActiveShopMansWithProduct("shared", selling));
    EXPECT_THAT(selling, ElementsAre(&google, &fortumo));
    std::vector<kzq::ShopMan*> none;
    EXPECT_FALSE(kzq::ShopMan::getActiveShopMansWithProduct("missing", none));
    kzq::ShopMan::activateShopMan(6, false);
    EXPECT_THAT(kzq::ShopMan::_activeShopMans, ElementsAre(::testing::Pair(2, &google)));
}

TEST_F(ShopManTest, ARefusalRunsTheFailureCallbackBeforeTheProvidersPart) {
    ConfiguredShop shop(2, &journal);
    shop.sell({product("a", "$1")});
    // Writes to the same journal as the shop's hook, which makes the order of the two visible.
    kzq::ShopMan::_buyProductFailedCallback = [this] { journal.push_back("failure callback"); };
    kzq::ShopVerifyPurchaseRes verdict;
    verdict.purchasePlatform = 2;
    verdict.productId = "a";
    shop.onVerifyPurchase(false, &verdict);
    // An accepted purchase runs the provider's part without the failure callback. The success
    // callbacks are null after the reset, so the journal gains only "2 verified".
    shop.onVerifyPurchase(true, &verdict);
    EXPECT_THAT(journal, ElementsAre("failure callback", "2 refused", "2 verified"));
}

TEST_F(ShopManTest, ProductsThatCannotBeSoldAreNamed) {
    struct Case {
        kzq::ShopProduct product;
        bool sellable;
    };
    // The largest quantity that can be sold is 2147483647, the top of a signed 32-bit number; one
    // more is refused. Zero is allowed, but an empty product id is refused whatever the quantity.
    const Case cases[] = {
        {product("a", "$1", 220000), true},
        {product("a", "$1", 0), true},
        {product("a", "$1", 2147483647u), true},
        {product("a", "$1", 2147483648u), false},  // -2^31 read into the unsigned quantity
        {product("a", "$1", 4294967291u), false},  // -5
        {product("", "$1", 100), false},
    };
    for (const Case& c : cases) {
        // A new capture for each row keeps an error logged by an earlier row from counting for
        // this one, and it must exist before the call it observes.
        engine::testing::LogCapture log;
        EXPECT_EQ(kzq::ShopMan::isSellable(c.product), c.sellable) << c.product.quantity;
        // The error has to appear exactly when the product is refused, so a sellable product must
        // not log one.
        EXPECT_EQ(log.contains("error:ShopMan::isSellable"), !c.sellable);
    }
}

}  // namespace
