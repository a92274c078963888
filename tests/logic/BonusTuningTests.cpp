// Bonus-game tables from the server that do not fit their game keep the
// built-in tables of that game, both keys together.
#include <gtest/gtest.h>

#include <functional>

#include "engine/testing/LogCapture.h"
#include "logic/ConfigMan.h"
#include "logic/LogicMan.h"
#include "logic/ServerConfig.h"
#include "support/GameFixture.h"

namespace {

// Each case copies the built-in record, spoils one game's tables, applies the record and checks
// three things: the game still has its built-in tables, the log names the expected key, and an
// unrelated value of the same record was applied.
TEST(BonusTuningTest, TablesThatDoNotFitTheirGameKeepTheBuiltInOnes) {
    ServerConfig builtIn;
    LogicMan::buildDefaultConfig(builtIn);
    ConfigMan* config = ConfigMan::getInstance();
    struct Case {
        const char* name;
        // The key expected in the error line, which is one per game and not always the spoiled
        // table: a bad pick payout is reported under chooseBonusGameProbs, and a bad jigsaw weight
        // under jigsawBonusGamePayouts.
        const char* key;
        std::function<void(ServerConfig&)> breakIt;
        // The game's tables in ConfigMan equal the built-in ones.
        std::function<bool()> builtInKept;
    };
    // Both tables are compared although most cases spoil one, because a fallback of the spoiled
    // table alone would pair built-in weights with the server's payouts. The lambdas capture by
    // reference, so config and builtIn must outlive the cases.
    const auto pick = [&] {
        return config->chooseBonusGameProbs == builtIn.chooseBonusGameProbs &&
               config->chooseBonusGamePayouts == builtIn.chooseBonusGamePayouts;
    };
    const auto hilo = [&] {
        return config->hiloBonusGameProbs == builtIn.hiloBonusGameProbs &&
               config->hiloBonusGamePayouts == builtIn.hiloBonusGamePayouts;
    };
    const auto matchTwo = [&] {
        return config->matchTwoBonusGameProbs == builtIn.matchTwoBonusGameProbs &&
               config->matchTwoBonusGamePayouts == builtIn.matchTwoBonusGamePayouts;
    };
    const auto multiRow = [&] {
        return config->multiRowBonusGameProbs == builtIn.multiRowBonusGameProbs &&
               config->multiRowBonusGamePayouts == builtIn.multiRowBonusGamePayouts;
    };
    // This game has a third value, the number of tries, that must also equal the built-in one
    // after a fallback.
    const auto riskTake = [&] {
        return config->riskTakeBonusGameProbs == builtIn.riskTakeBonusGameProbs &&
               config->riskTakeBonusGamePayouts == builtIn.riskTakeBonusGamePayouts &&
               config->riskTakeBonusGameTryTimes == builtIn.riskTakeBonusGameTryTimes;
    };
    const auto roulette = [&] {
        return config->rouletteBonusGameProbs == builtIn.rouletteBonusGameProbs &&
               config->rouletteBonusGamePayouts == builtIn.rouletteBonusGamePayouts;
    };
    const auto jigsaw = [&] {
        return config->jigsawBonusGameProbs == builtIn.jigsawBonusGameProbs &&
               config->jigsawBonusGamePayouts == builtIn.jigsawBonusGamePayouts;
    };
    // Each entry breaks one rule and leaves the rest valid, so a failure points at one check. In
    // the hi-lo case of 32 bits, 0x90000000 fits a uint32_t by itself, but two of them make
    // 0x120000000, which does not.
    const Case cases[] = {
        {"pick weights all 0", "chooseBonusGameProbs", [](ServerConfig& c) { c.chooseBonusGameProbs.assign(10, 0); },
         pick},
        {"a negative pick payout", "chooseBonusGameProbs", [](ServerConfig& c) { c.chooseBonusGamePayouts[3] = -3; },
         pick},
        {"empty pick tables", "chooseBonusGameProbs",
         [](ServerConfig& c) {
             // Both lists are emptied so that their lengths still agree; it is the emptiness that
             // has to be refused, not a mismatch.
             c.chooseBonusGameProbs.clear();
             c.chooseBonusGamePayouts.clear();
         },
         pick},
        {"hi-lo weights beyond 32 bits", "hiloBonusGameProbs",
         [](ServerConfig& c) { c.hiloBonusGameProbs[0] = c.hiloBonusGameProbs[1] = 0x90000000u; }, hilo},
        {"hi-lo weights all 0, payouts fine", "hiloBonusGameProbs",
         [](ServerConfig& c) { c.hiloBonusGameProbs.assign(12, 0); }, hilo},
        {"a negative hi-lo payout", "hiloBonusGameProbs", [](ServerConfig& c) { c.hiloBonusGamePayouts[11] = -1; },
         hilo},
        {"a match-two value of 0", "matchTwoBonusGameProbs",
         [](ServerConfig& c) {
             // The upper end stays at the built-in 7, so the low end of 0 is the only thing wrong
             // with this range.
             c.matchTwoBonusGamePayouts[0] = {0, 7};
         },
         matchTwo},
        {"a match-two range backwards", "matchTwoBonusGameProbs",
         [](ServerConfig& c) {
             // This is the built-in {5, 11} turned round: both numbers are fine, only their order
             // is not.
             c.matchTwoBonusGamePayouts[1] = {11, 5};
         },
         matchTwo},
        {"a match-two level of zero weights", "matchTwoBonusGameProbs",
         [](ServerConfig& c) { c.matchTwoBonusGameProbs[1].assign(8, 0); }, matchTwo},
        {"a multi-row value below the bomb", "multiRowBonusGameProbs",
         [](ServerConfig& c) { c.multiRowBonusGamePayouts[2][0] = -2; }, multiRow},
        {"a multi-row row of zero weights", "multiRowBonusGameProbs",
         [](ServerConfig& c) { c.multiRowBonusGameProbs[4].assign(5, 0); }, multiRow},
        {"a negative risk-take range", "riskTakeBonusGameProbs",
         [](ServerConfig& c) {
             c.riskTakeBonusGamePayouts[0] = {-3, 8};
         },
         riskTake},
        {"risk-take weights all 0", "riskTakeBonusGameProbs",
         [](ServerConfig& c) { c.riskTakeBonusGameProbs.assign(5, 0); }, riskTake},
        {"a roulette wheel of zero weights", "rouletteBonusGameProbs",
         [](ServerConfig& c) { c.rouletteBonusGameProbs[2].assign(9, 0); }, roulette},
        {"a negative roulette range", "rouletteBonusGameProbs",
         [](ServerConfig& c) {
             c.rouletteBonusGamePayouts[0] = {-1, 7};
         },
         roulette},
        {"a negative jigsaw weight", "jigsawBonusGamePayouts", [](ServerConfig& c) { c.jigsawBonusGameProbs[5] = -1; },
         jigsaw},
        {"jigsaw weights 0 among the first 36", "jigsawBonusGamePayouts",
         [](ServerConfig& c) {
             // The 37th weight makes the whole list add up to 5, so a check of the full sum would
             // accept it. Only the first 36 weights add up to 0. The payouts grow by one entry
             // too, which keeps both lists at 37.
             c.jigsawBonusGameProbs.assign(36, 0);
             c.jigsawBonusGameProbs.push_back(5);
             c.jigsawBonusGamePayouts.push_back(5);
         },
         jigsaw},
        {"a negative jigsaw multiplier", "jigsawBonusGamePayouts",
         [](ServerConfig& c) { c.jigsawBonusGamePayouts[0] = -1; }, jigsaw},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset, values applied by the previous case would still be in place, and the
        // flameLength check could pass on a leftover 33.
        testsupport::resetGameCore();
        ServerConfig server = builtIn;
        // The built-in value is 25, so reading 33 afterwards proves that one bad table does not
        // discard the whole record.
        server.flameLength = 33;  // a good value in the same record
        c.breakIt(server);
        // The capture has to exist before the record is applied, since the error is logged during
        // that call.
        engine::testing::LogCapture log;
        LogicMan::getInstance()->setServerConfig(server);
        EXPECT_TRUE(c.builtInKept());
        EXPECT_TRUE(log.contains(std::string("error:LogicMan::setServerConfig, ") + c.key));
        EXPECT_EQ(config->flameLength, 33);
    }
}

// Tables that differ from the built-in ones but fit their games are applied.
TEST(BonusTuningTest, TablesThatFitAreApplied) {
    ServerConfig builtIn;
    LogicMan::buildDefaultConfig(builtIn);
    testsupport::resetGameCore();
    ServerConfig server = builtIn;
    server.chooseBonusGamePayouts[0] = 0;  // a payout of nothing is allowed
    // Zero weights are fine as long as the row keeps some weight; here all of it sits on the last
    // place.
    server.multiRowBonusGameProbs[0] = {0, 0, 0, 0, 1};
    // One zero among the 36 jigsaw weights is accepted because the others still add up to more
    // than 0.
    server.jigsawBonusGameProbs[35] = 0;
    server.rouletteBonusGameProbs[2][0] = 7;  // the last wheel never leads on anyway
    server.matchTwoBonusGameProbs[2][0] = 7;
    engine::testing::LogCapture log;
    LogicMan::getInstance()->setServerConfig(server);
    ConfigMan* config = ConfigMan::getInstance();
    EXPECT_EQ(config->chooseBonusGamePayouts[0], 0);
    EXPECT_EQ(config->multiRowBonusGameProbs[0], (std::vector<uint32_t>{0, 0, 0, 0, 1}));
    EXPECT_EQ(config->jigsawBonusGameProbs[35], 0);
    EXPECT_EQ(config->rouletteBonusGameProbs[2][0], 7u);
    EXPECT_EQ(config->matchTwoBonusGameProbs[2][0], 7u);
    // With no error logged, the values read above came from an accepted record, and no other table
    // was refused on the way.
    EXPECT_FALSE(log.contains("error:"));
}

}  // namespace
