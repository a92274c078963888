// What the views do for the game core already: the bonus frame's pay-in and hand-back,
// the themed scenes made by bonus id, the offer popup's texts and the shop popup's
// manager.
#include <string>
#include <vector>

#include "engine/nodes/Label.h"
#include "engine/nodes/Scene.h"
#include "engine/ui/ControlButton.h"
#include "kzq/platform/ShopMan.h"
#include "logic/ConfigMan.h"
#include "logic/Game.h"
#include "logic/NotificationConfig.h"
#include "support/ViewFixture.h"
#include "view/DiscountPopup.h"
#include "view/ShopPopup.h"
#include "view/bonus/PirateBonusScene.h"
#include "view/bonus/SeaBonusScene.h"

namespace viewtest {
namespace {

using FrameTest = testsupport::ViewTest;

// Pays a list of wins into a fresh sea game and compares both totals of Game. The coins add up
// while bonusWinCoins is overwritten: two pay-ins of 2500 on 200000 give 205000 coins but a win of
// 2500. An empty list leaves both at their start values.
TEST_F(FrameTest, TheFramePaysAddingAndTheWinIsTheLastPayIn) {
    struct Case {
        std::vector<long long> payIns;
        int64_t coins;
        int64_t bonusWin;
    };
    const Case cases[] = {{{0}, 200000, 0}, {{2500}, 202500, 2500}, {{2500, 2500}, 205000, 2500}, {{}, 200000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payIns.size());
        Game* game = Game::getInstance();
        // Game is one shared instance, so what the case before paid in would otherwise count here
        // too.
        game->coins = 200000;
        game->bonusWinCoins = 0;
        // The sea game's logic keeps no running total, so it pays through the frame.
        auto* sea = dynamic_cast<SeaBonusScene*>(SeaBonusScene::createScene());
        ASSERT_NE(sea, nullptr);
        for (long long win : c.payIns) sea->setWinCoin(win);
        EXPECT_EQ(game->coins, c.coins);
        EXPECT_EQ(game->bonusWinCoins, c.bonusWin);
        step();
    }
}

// Ids 1 to 11 each give a holder scene whose single child is the bonus game itself; 12, one past
// the last id, gives null.
TEST_F(FrameTest, EveryBonusIdMakesASceneOfItsThemedGameThatClaimsEveryTouch) {
    for (int id = 1; id <= 11; ++id) {
        SCOPED_TRACE(id);
        engine::Scene* held = ConfigMan::getInstance()->createBonusScene(id);
        ASSERT_NE(held, nullptr);
        ASSERT_EQ(held->getChildrenCount(), 1u);
        auto* game = dynamic_cast<BonusScene*>(held->getChildren()[0]);
        ASSERT_NE(game, nullptr);
        EXPECT_TRUE(game->isTouchEnabled());
        // Both arguments are null, so the answer may not depend on reading the touch or the event.
        EXPECT_TRUE(game->onTouchBegan(nullptr, nullptr));
    }
    EXPECT_EQ(ConfigMan::getInstance()->createBonusScene(12), nullptr);
}

// Follows one popup through two setConfig() calls: title and message go to their labels untouched,
// while the button's text is looked up as a key.
TEST_F(FrameTest, TheOfferShowsItsTextsAsSentAndItsButtonLocalized) {
    auto* popup = open<DiscountPopupLoader>(DiscountPopup::kSceneFile);
    ASSERT_NE(popup, nullptr);
    NotificationConfig config;
    config.displayTitle = "shoppopup.title";  // a key, shown as sent
    config.displayMsg = "Twice the coins";
    config.displayButton = "shoppopup.buy";
    popup->setConfig(config);
    EXPECT_EQ(popup->labelTitle->getString(), "shoppopup.title");
    EXPECT_EQ(popup->labelContent->getString(), "Twice the coins");
    EXPECT_EQ(popup->labelBtn->getString(), "BUY");
    config.displayButton = "no.such.key";
    popup->setConfig(config);
    // A key without a translation comes back as it is, so the button is not left blank.
    EXPECT_EQ(popup->labelBtn->getString(), "no.such.key");
    config.displayMsg = "changed after";
    EXPECT_EQ(popup->getConfig().displayMsg, "Twice the coins");  // a copy of its own
    tapNode(popup->closeBtn);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

// A shop without packages.
class EmptyShop final : public kzq::ShopMan {
public:
    void init() override {}
    void setShopConfig(const kzq::ShopConfig*) override {}
    int getPurchasePlatform() const override { return 2; }
    void doBuyProduct(const kzq::ShopProduct*) override {}
};

// The popup has to load with a manager that offers nothing, and getShop() is compared by address:
// it is the same object, not a copy.
TEST_F(FrameTest, TheShopPopupKeepsItsManager) {
    EmptyShop shop;
    ShopPopup* popup = ShopPopup::createPopup(&shop);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getShop(), &shop);
    EXPECT_TRUE(popup->isLoaded());
}

}  // namespace
}  // namespace viewtest
