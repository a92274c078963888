#include "logic/SlotConfig.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <iterator>

#include "engine/Log.h"
#include "kzq/core/Random.h"
#include "kzq/core/StringFormat.h"
#include "logic/ConfigMan.h"
#include "logic/Game.h"
#include "logic/SchemeConfig.h"

namespace {

using kzq::Random;

// The per-mille chance convention: met when a draw of 0 to 999 is below the
// chance, compared as unsigned.
bool chanceMet(int32_t perMille) { return Random::i32RandomUniform(999) < static_cast<uint32_t>(perMille); }

// Special symbols end a line run and cannot start one: 1 to 9 and 11.
bool isSpecialSymbol(int id) { return (id >= 1 && id <= 9) || id == kSymbolScatter; }

bool isJigsawSymbol(int id) { return id == kSymbolJigsaw; }

bool isExcluded(const std::set<int>& excluded, int id) { return !excluded.empty() && excluded.count(id) != 0; }

const std::map<int32_t, int32_t> kNoPay;

// The redraw sets of the engine.
const std::set<int> kLetterAndPieceRedraw = {1, 2, 3, 4, 5, 6, 7, 8};
const std::set<int> kFlameModeRedraw = {6, 7, 9, 10, 11};
const std::set<int> kFlameRedraw = {1, 2, 3, 4, 5, 6, 7, 8, 11};

}  // namespace

bool isJackpotSymbol(int id) { return id >= 1 && id <= 5; }

int32_t lookupPay(const std::map<int32_t, int32_t>& payTable, int n) {
    auto it = payTable.upper_bound(n);
    if (it == payTable.begin()) return 0;
    return std::prev(it)->second;
}

engine::Scene* SlotConfig::createBonusScene() const { return ConfigMan::getInstance()->createBonusScene(bonusId); }

std::string SlotConfig::getSlotRoot() const { return std::string("img/") + name + "/"; }

std::string SlotConfig::getBg() const { return getSlotRoot() + "bg.jpg"; }

std::string SlotConfig::getSlotIcon() const { return std::string("img/ui/lobby/icon_") + name + ".jpg"; }

std::string SlotConfig::getSlotSnapshot() const { return std::string("img/ui/lobby/snapshot_") + name + ".png"; }

std::string SlotConfig::getSymbolImage(int id) const {
    if (id >= 1 && id <= 8) return scheme != nullptr ? scheme->getSymbolImage(id) : getSlotRoot();
    if (id == kSymbolBonus) return getSlotRoot() + "bonus.png";
    if (id == kSymbolWild) return getSlotRoot() + "wild.png";
    if (id == kSymbolScatter) return getSlotRoot() + "scatter.png";
    if (id >= kSymbolOrdinaryFirst) return getSlotRoot() + kzq::stringFormat("%02d.png", id - 999);
    return getSlotRoot();
}

std::string SlotConfig::getSymbolAnim(int id, const char* suffix) const {
    std::string stem;
    if (id >= kSymbolOrdinaryFirst) {
        stem = kzq::stringFormat("%02d_effect", id - 999);
    } else if (id == kSymbolScatter) {
        stem = "scatter_effect";
    } else if (id == kSymbolBonus) {
        stem = "bonus_effect";
    } else {
        stem = "wild_effect";
    }
    return getSlotRoot() + stem + suffix;
}

int SlotConfig::symbolHeight(int id) const {
    const auto it = symbols.find(id);
    // Heights below 1 would stall every walk that steps by height.
    if (it == symbols.end() || it->second.height < 1) return 1;
    return it->second.height;
}

const std::map<int32_t, int32_t>& SlotConfig::payTableOf(int id) const {
    const auto it = symbols.find(id);
    return it == symbols.end() ? kNoPay : it->second.payTable;
}

// The weight table of one group joined with the machine's symbols into one
// flat array, built once per spin so the per-cell draws walk plain memory.
class SymbolDraw {
public:
    SymbolDraw(const SlotConfig& slot, int group) : slot_(slot), group_(group) {
        if (group < 0 || group >= static_cast<int>(slot.symbolProbs.size())) {
            engine::log("error:SlotConfig::genSymbol, machine %d has no weight table for group %d", slot.id, group);
            return;
        }
        const auto& table = slot.symbolProbs[static_cast<size_t>(group)];
        if (table.empty()) {
            engine::log("error:SlotConfig::genSymbol, machine %d has an empty weight table for group %d", slot.id,
                        group);
            return;
        }
        entries_.reserve(table.size());
        // Both maps are in ascending id order: join them in one pass.
        auto symbol = slot.symbols.begin();
        for (const auto& [id, weight] : table) {
            while (symbol != slot.symbols.end() && symbol->first < id) ++symbol;
            Entry entry{weight, id, 1, 0, false};
            if (symbol != slot.symbols.end() && symbol->first == id) {
                entry.height = std::max(1, symbol->second.height);
                entry.reelMask = symbol->second.reelMask;
                entry.known = true;
            } else {
                engine::log("error:SlotConfig::genSymbol, machine %d has no symbol %d", slot.id, id);
            }
            entries_.push_back(entry);
        }
    }

    // The pay table of a symbol, looked up once per spin through a small
    // direct table for the ids the grid can hold.
    const std::map<int32_t, int32_t>& payTable(int symbolId) const {
        const int slotIndex = paySlot(symbolId);
        if (slotIndex < 0) return slot_.payTableOf(symbolId);
        const std::map<int32_t, int32_t>*& cached = pays_[slotIndex];
        if (cached == nullptr) cached = &slot_.payTableOf(symbolId);
        return *cached;
    }

    // One symbol for the reel: the weights (or, unweighted, a uniform draw)
    // pick the starting entry, then the walk goes on cyclically in id order,
    // at most once round the table. 0 when no entry is acceptable.
    // height receives the drawn symbol's height (1 when none is drawn).
    int draw(int reel, int heightLimit, const std::set<int>& excluded, bool weighted, int& height) const {
        height = 1;
        if (entries_.empty()) return 0;
        const uint32_t count = static_cast<uint32_t>(entries_.size());
        size_t index = weighted ? Random::i32RandomUniformSelect(&entries_[0].weight, count, sizeof(Entry))
                                : Random::i32RandomUniform(count - 1);
        const unsigned reelBit = 1U << reel;
        for (size_t tried = 0; tried < entries_.size(); ++tried) {
            const Entry& entry = entries_[index];
            if (entry.known && (entry.reelMask & reelBit) != 0 && (heightLimit <= 0 || entry.height <= heightLimit) &&
                !isExcluded(excluded, entry.id)) {
                height = entry.height;
                return entry.id;
            }
            if (++index == entries_.size()) index = 0;
        }
        engine::log("error:SlotConfig::genSymbol, machine %d group %d has no symbol for reel %d", slot_.id, group_,
                    reel);
        return 0;
    }

private:
    struct Entry {
        uint32_t weight;
        int32_t id;
        int32_t height;
        uint32_t reelMask;
        bool known;
    };

    // Ids 0 to 15 and 1000 to 1047 have a place in the direct pay table.
    static int paySlot(int symbolId) {
        if (symbolId >= 0 && symbolId < 16) return symbolId;
        if (symbolId >= kSymbolOrdinaryFirst && symbolId < kSymbolOrdinaryFirst + 48) {
            return 16 + symbolId - kSymbolOrdinaryFirst;
        }
        return -1;
    }

    const SlotConfig& slot_;
    int group_;
    std::vector<Entry> entries_;
    mutable const std::map<int32_t, int32_t>* pays_[64] = {};
};

int SlotConfig::genSymbol(int group, int reel, bool weighted, int heightLimit, const std::set<int>& excluded) const {
    const SymbolDraw table(*this, group);
    int height = 1;
    return table.draw(reel, heightLimit, excluded, weighted, height);
}

void SlotConfig::genSymbols(int group, std::vector<int>& grid, const std::set<int>& excluded) const {
    genSymbols(SymbolDraw(*this, group), grid, excluded);
}

void SlotConfig::genSymbols(const SymbolDraw& table, std::vector<int>& grid, const std::set<int>& excluded) const {
    const int totalRows = 2 * rows;
    grid.assign(static_cast<size_t>(totalRows * reels), 0);
    for (int row = 0; row < rows; ++row) {
        for (int reel = 0; reel < reels; ++reel) {
            int& cell = grid[static_cast<size_t>(row * reels + reel)];
            if (cell != 0) continue;
            int height = 1;
            const int symbol = table.draw(reel, 0, excluded, true, height);
            cell = symbol;
            for (int above = row + 1; above < row + height && above < totalRows; ++above) {
                grid[static_cast<size_t>(above * reels + reel)] = -symbol;
            }
        }
    }
    keepAtMostOne(table, grid, &isJackpotSymbol);
    keepAtMostOne(table, grid, &isJigsawSymbol);
}

void SlotConfig::keepAtMostOne(const SymbolDraw& table, std::vector<int>& grid, bool (*matches)(int)) const {
    std::vector<GridCell> found;
    for (int index = 0; index < rows * reels; ++index) {
        const int value = grid[static_cast<size_t>(index)];
        if (value > 0 && matches(value)) found.emplace_back(index / reels, index % reels);
    }
    if (found.size() < 2) return;
    const uint32_t keep = Random::i32RandomUniform(static_cast<uint32_t>(found.size() - 1));
    found.erase(found.begin() + keep);
    replaceSymbols(table, grid, found, kLetterAndPieceRedraw);
}

void SlotConfig::insertSymbols(std::vector<int>& grid, int symbolId, int count) const {
    const int cells = rows * reels;
    if (cells <= 0 || count <= 0) return;
    if (symbols.find(symbolId) == symbols.end()) {
        engine::log("error:SlotConfig::insertSymbols, machine %d has no symbol %d", id, symbolId);
        return;
    }
    const int height = symbolHeight(symbolId);
    const int last = cells - 1;
    std::vector<bool> used(static_cast<size_t>(cells), false);
    for (int copy = 0; copy < count; ++copy) {
        int cell = static_cast<int>(Random::i32RandomUniform(static_cast<uint32_t>(last)));
        bool found = false;
        for (int examined = 0; examined < cells; ++examined) {
            const int value = grid[static_cast<size_t>(cell)];
            if (!used[static_cast<size_t>(cell)] && value >= 0 && symbolHeight(value) == height) {
                found = true;
                break;
            }
            cell = cell == last ? 0 : cell + 1;
        }
        if (!found) return;  // the window has no room: plant nothing more
        used[static_cast<size_t>(cell)] = true;
        grid[static_cast<size_t>(cell)] = symbolId;
        const int row = cell / reels;
        const int reel = cell % reels;
        for (int above = row + 1; above < row + height && above < 2 * rows; ++above) {
            grid[static_cast<size_t>(above * reels + reel)] = -symbolId;
        }
    }
}

void SlotConfig::replaceSymbols(int group, std::vector<int>& grid, const std::vector<GridCell>& cells,
                                const std::set<int>& excluded) const {
    replaceSymbols(SymbolDraw(*this, group), grid, cells, excluded);
}

void SlotConfig::replaceSymbols(const SymbolDraw& table, std::vector<int>& grid, const std::vector<GridCell>& cells,
                                const std::set<int>& excluded) const {
    const int totalRows = 2 * rows;
    for (const GridCell& cell : cells) {
        int row = cell.first;
        const int reel = cell.second;
        if (row < 0 || row >= totalRows || reel < 0 || reel >= reels) continue;
        int remaining = symbolHeight(std::abs(grid[static_cast<size_t>(row * reels + reel)]));
        while (remaining > 0 && row < totalRows) {
            int height = 1;
            const int symbol = table.draw(reel, remaining, excluded, true, height);
            grid[static_cast<size_t>(row * reels + reel)] = symbol;
            for (int above = row + 1; above < row + height && above < totalRows; ++above) {
                grid[static_cast<size_t>(above * reels + reel)] = -symbol;
            }
            remaining -= height;
            row += height;
        }
    }
}

bool SlotConfig::jackpotLetterWeights(uint32_t (&weights)[5]) const {
    const Game* game = Game::getInstance();
    int missing = 0;
    switch (game->jackpotFlag) {
        case 30: missing = 1; break;
        case 29: missing = 2; break;
        case 27: missing = 3; break;
        case 23: missing = 4; break;
        case 15: missing = 5; break;
        default: return false;
    }
    const auto& probs = ConfigMan::getInstance()->jackpotWinProbs;
    if (probs.empty()) {
        engine::log("error:SlotConfig::spin, jackpotWinProbs is empty with four letters lit");
        return false;
    }
    // The smallest key at or above the spins counted; past the last key, the last entry.
    const int64_t spins = game->spinsSinceFirstJackpotSymbol;
    const int32_t p = spins > static_cast<int64_t>(probs.rbegin()->first)
                          ? probs.rbegin()->second
                          : probs.lower_bound(static_cast<int32_t>(std::max<int64_t>(spins, INT32_MIN)))->second;
    int64_t missingWeight = 10LL * p;
    int64_t otherWeight = (10000LL - 10LL * p) / 4;
    if (p < 0 || p > 1000) {
        engine::log("error:SlotConfig::spin, jackpotWinProbs value %d outside 0 to 1000", p);
        missingWeight = std::clamp<int64_t>(missingWeight, 0, 10000);
        otherWeight = std::max<int64_t>(otherWeight, 0);
    }
    for (int letter = 1; letter <= 5; ++letter) {
        weights[letter - 1] = static_cast<uint32_t>(letter == missing ? missingWeight : otherWeight);
    }
    return true;
}

int SlotConfig::chooseJackpotLetter() const {
    uint32_t weights[5];
    if (!jackpotLetterWeights(weights)) return 1 + static_cast<int>(Random::i32RandomUniform(4));
    return 1 + static_cast<int>(Random::i32RandomUniformSelect(weights, 5, sizeof(uint32_t)));
}

void SlotConfig::plantSpecialSymbol(std::vector<int>& grid, const std::set<int>& excluded) const {
    const ConfigMan* config = ConfigMan::getInstance();
    if (!isExcluded(excluded, kSymbolFlame) && chanceMet(config->flameSymbolProb)) {
        insertSymbols(grid, kSymbolFlame, 1);
        return;
    }
    if (!isExcluded(excluded, kSymbolJackpot1) && chanceMet(config->jackpotSymbolProb)) {
        insertSymbols(grid, chooseJackpotLetter(), 1);
        return;
    }
    if (!isExcluded(excluded, kSymbolJigsaw)) {
        if (config->jigsawRequiredSpins <= 0) {
            engine::log("error:SlotConfig::spin, jigsawRequiredSpins %d is below 1", config->jigsawRequiredSpins);
        } else if (chanceMet(12000 / config->jigsawRequiredSpins)) {
            insertSymbols(grid, kSymbolJigsaw, 1);
            return;
        }
    }
    if (!isExcluded(excluded, kSymbolExp)) {
        const int count = static_cast<int>(Random::i32RandomUniformSelect(config->expSymbolProbs));
        if (count > 0) insertSymbols(grid, kSymbolExp, count);
    }
}

int SlotConfig::lineMultiplier(const SymbolDraw& table, const std::vector<int>& grid,
                               const std::vector<int32_t>& lineRows, int& length) const {
    auto cellOf = [&](int reel) {
        return std::abs(grid[static_cast<size_t>(lineRows[static_cast<size_t>(reel)] * reels + reel)]);
    };
    int runSymbol = cellOf(0);
    length = 0;
    if (isSpecialSymbol(runSymbol)) return 0;
    length = 1;
    int wilds = runSymbol == kSymbolWild ? 1 : 0;
    for (int reel = 1; reel < reels; ++reel) {
        const int symbol = cellOf(reel);
        if (isSpecialSymbol(symbol)) break;
        if (runSymbol != kSymbolWild && symbol != runSymbol && symbol != kSymbolWild) break;
        if (symbol == kSymbolWild) {
            ++wilds;
        } else if (runSymbol == kSymbolWild) {
            runSymbol = symbol;
        }
        ++length;
    }
    int multiplier = 0;
    if (runSymbol != kSymbolWild) multiplier += std::max(0, lookupPay(table.payTable(runSymbol), length));
    if (wilds >= 1) multiplier += std::max(0, lookupPay(table.payTable(kSymbolWild), wilds));
    return multiplier;
}

void SlotConfig::spin(int group, int lineCount, std::vector<int>& reelSymbols, int& winMultiple,
                      std::map<int, int>& lineWins, int& bonusSymbolCount, std::map<int, std::vector<int>>& bonusLines,
                      int& wonFreeSpins, std::vector<GridCell>& scatterCells, GridCell& jackpotSymbolCell,
                      GridCell& jigsawSymbolCell, std::vector<GridCell>& flameCells, std::vector<GridCell>& expCells,
                      const std::set<int>& excluded) const {
    const SymbolDraw table(*this, group);
    genSymbols(table, reelSymbols, excluded);
    plantSpecialSymbol(reelSymbols, excluded);

    winMultiple = 0;
    lineWins.clear();
    bonusSymbolCount = 0;
    bonusLines.clear();
    wonFreeSpins = 0;
    scatterCells.clear();
    jackpotSymbolCell = GridCell(-1, -1);
    jigsawSymbolCell = GridCell(-1, -1);
    flameCells.clear();
    expCells.clear();

    // Scan the window.
    std::vector<GridCell> scatters;
    for (int index = 0; index < rows * reels; ++index) {
        const GridCell cell(index / reels, index % reels);
        switch (std::abs(reelSymbols[static_cast<size_t>(index)])) {
            case kSymbolScatter: scatters.push_back(cell); break;
            case kSymbolJackpot1:
            case kSymbolJackpot2:
            case kSymbolJackpot3:
            case kSymbolJackpot4:
            case kSymbolJackpot5: jackpotSymbolCell = cell; break;
            case kSymbolFlame: flameCells.push_back(cell); break;
            case kSymbolExp: expCells.push_back(cell); break;
            case kSymbolJigsaw: jigsawSymbolCell = cell; break;
            default: break;
        }
    }

    const bool flameMode = Game::getInstance()->flameMode;

    // Free spins.
    const auto& scatterPays = payTableOf(kSymbolScatter);
    const int scatterCount = static_cast<int>(scatters.size());
    const int freeSpins = lookupPay(scatterPays, scatterCount);
    if (freeSpins > 0) {
        if (flameMode) {
            // Leave one scatter fewer than the fewest that pay.
            const int fewestPaying = scatterPays.begin()->first;
            const int redraw = std::clamp(scatterCount - fewestPaying + 1, 0, scatterCount);
            replaceSymbols(table, reelSymbols, std::vector<GridCell>(scatters.begin(), scatters.begin() + redraw),
                           kFlameModeRedraw);
        } else {
            wonFreeSpins = freeSpins;
            scatterCells = scatters;
            if (!flameCells.empty()) {
                replaceSymbols(table, reelSymbols, flameCells, kFlameRedraw);
                flameCells.clear();
            }
        }
    }

    const int lineTotal = scheme != nullptr ? static_cast<int>(scheme->lines.size()) : 0;
    if (lineCount > lineTotal) {
        engine::log("error:SlotConfig::spin, machine %d has %d lines, %d requested", id, lineTotal, lineCount);
        lineCount = lineTotal;
    }

    // Bonus lines.
    for (int line = 0; line < lineCount; ++line) {
        const auto& lineRows = scheme->lines[static_cast<size_t>(line)].rows;
        std::vector<int> bonusReels;
        for (int reel = 0; reel < reels; ++reel) {
            const int row = lineRows[static_cast<size_t>(reel)];
            if (std::abs(reelSymbols[static_cast<size_t>(row * reels + reel)]) == kSymbolBonus)
                bonusReels.push_back(reel);
        }
        if (bonusReels.size() < 3) continue;
        if (flameMode) {
            std::vector<GridCell> redraw;
            for (size_t i = 0; i + 2 < bonusReels.size(); ++i) {
                redraw.emplace_back(lineRows[static_cast<size_t>(bonusReels[i])], bonusReels[i]);
            }
            replaceSymbols(table, reelSymbols, redraw, kFlameModeRedraw);
        } else {
            bonusSymbolCount += static_cast<int>(bonusReels.size());
            bonusLines[line] = std::move(bonusReels);
        }
    }

    // Line wins.
    for (int line = 0; line < lineCount; ++line) {
        int length = 0;
        const int multiplier =
            lineMultiplier(table, reelSymbols, scheme->lines[static_cast<size_t>(line)].rows, length);
        if (multiplier < 1) continue;
        winMultiple += multiplier;
        lineWins[line] = length;
    }
}
