/*
 * Computes weights and pay tables from each machine's own symbol ids and writes them over those in
 * ConfigMan. It goes through slotConfigs, so the machines must be loaded before
 * installSpinTuning() is called.
 */
#include "support/SpinFixture.h"

#include "logic/ConfigMan.h"
#include "logic/Game.h"

namespace testsupport {

std::map<int32_t, uint32_t> fixtureWeights(int machineId) {
    // The result is used unchecked, so machineId must be a machine ConfigMan knows.
    const SlotConfig* slot = ConfigMan::getInstance()->getSlotConfig(machineId);
    std::map<int32_t, uint32_t> weights;
    for (const auto& [id, symbol] : slot->symbols) {
        if (id >= 1 && id <= 8) {
            weights[id] = 0;  // planted, never drawn
        } else if (id == kSymbolBonus || id == kSymbolScatter) {
            weights[id] = 12;
        } else if (id == kSymbolWild) {
            weights[id] = 15;
        } else {
            // Cheaper symbols come more often.
            weights[id] = static_cast<uint32_t>(140 - 12 * (id - kSymbolOrdinaryFirst));
        }
    }
    return weights;
}

void installSpinTuning() {
    ConfigMan* config = ConfigMan::getInstance();
    std::map<int32_t, std::map<int32_t, uint32_t>> group;
    std::map<int32_t, std::map<int32_t, std::map<int32_t, int32_t>>> pays;
    for (const auto& [machineId, slot] : config->slotConfigs) {
        group[machineId] = fixtureWeights(machineId);
        auto& machine = pays[machineId];
        for (const auto& [id, symbol] : slot.symbols) {
            if (id >= kSymbolOrdinaryFirst) {
                // The third ordinary symbol has base 4 and so pays 4, 16 and 60 for three, four
                // and five of a kind.
                const int32_t base = 2 + (id - kSymbolOrdinaryFirst);
                machine[id] = {{3, base}, {4, base * 4}, {5, base * 15}};
            }
        }
        machine[kSymbolWild] = {{2, 2}, {3, 10}, {4, 40}, {5, 150}};
        machine[kSymbolScatter] = {{3, 10}, {4, 15}, {5, 20}};
    }
    config->setSymbolProbs({group});
    config->setPayTables(pays);
    config->flameSymbolProb = 25;
    config->jackpotSymbolProb = 15;
    config->jackpotWinProbs = {{10, 100}, {20, 300}, {50, 1000}};
    config->jigsawRequiredSpins = 150;
    config->expSymbolProbs = {90, 8, 2};
}

void resetSpinPlayer() {
    Game* game = Game::getInstance();
    game->jackpotFlag = 0;
    game->flameMode = false;
    game->spinsSinceFirstJackpotSymbol = 0;
}

}  // namespace testsupport
