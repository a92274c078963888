// Pay-ins of a running win: only the difference moves the coins.
#include <gtest/gtest.h>

#include "logic/Game.h"
#include "support/GameFixture.h"
#include "view/bonus/logic/BonusPayIn.h"

namespace {

// Coins credited elsewhere while the game runs (a rating reward, a verified
// purchase) stay: each pay-in adds what the win grew since the last one.
TEST(BonusPayInTest, CoinsCreditedDuringTheGameStay) {
    testsupport::resetGameCore();
    Game* game = Game::getInstance();
    game->coins = 1000;
    BonusPayIn payIn;
    payIn.setWin(500);
    EXPECT_EQ(game->coins, 1500);
    EXPECT_EQ(game->bonusWinCoins, 500);
    game->coins += 200;  // a purchase verified during the game
    payIn.setWin(800);
    EXPECT_EQ(game->coins, 2000);
    EXPECT_EQ(game->bonusWinCoins, 800);
    payIn.setWin(800);  // the same total again changes nothing
    EXPECT_EQ(game->coins, 2000);
    EXPECT_EQ(payIn.paid(), 800);
    BonusPayIn nothing;
    nothing.setWin(0);
    EXPECT_EQ(game->coins, 2000);
    EXPECT_EQ(game->bonusWinCoins, 0);
}

}  // namespace
