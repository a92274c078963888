#include "logic/SlotConfig.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <utility>

#include "engine/Log.h"
#include "kzq/core/Random.h"
#include "kzq/core/StringFormat.h"
#include "logic/ConfigMan.h"
#include "logic/Game.h"
#include "logic/SchemeConfig.h"
#include "logic/SlotSpinTables.h"

namespace {

using kzq::Random;

// The per-mille chance convention: met when a draw of 0 to 999 is below the
// chance, compared as unsigned.
bool chanceMet(Random::WordLease& words, int32_t perMille) {
    return words.uniform(999) < static_cast<uint32_t>(perMille);
}

// Special symbols end a line run and cannot start one: 1 to 9 and 11.
bool isSpecialSymbol(int id) { return (id >= 1 && id <= 9) || id == kSymbolScatter; }

bool isJigsawSymbol(int id) { return id == kSymbolJigsaw; }

// The symbols the window scan reports: letters, flame, jigsaw piece,
// experience and scatter (1 to 8 and 11).
bool isScannedSymbol(int id) {
    constexpr uint32_t kScanned = 0x1FEU | (1U << kSymbolScatter);
    return id >= 0 && id < 32 && ((kScanned >> id) & 1U) != 0;
}

bool isExcluded(const std::set<int>& excluded, int id) { return !excluded.empty() && excluded.count(id) != 0; }

const std::map<int32_t, int32_t> kNoPay;

// Pairs of starting cells settled once per spin (rows x rows of them).
constexpr int kMaxPairs = 64;
// Grids of up to this many cells keep their cells' line masks on the stack.
constexpr size_t kMaxMaskedCells = 128;

// Result maps of a spin keep their nodes from spin to spin: a thread's spare
// nodes wait here, so a spin allocates nothing once the pools hold enough.
// Filled for the largest machine when a tuning is applied.
struct SpinScratch {
    static constexpr size_t kPreparedNodes = 64;
    static constexpr size_t kPreparedReels = 8;

    std::vector<std::map<int, int>::node_type> lineNodes;
    std::vector<std::map<int, std::vector<int>>::node_type> bonusNodes;
    std::vector<GridCell> cells;  // letters or pieces to redraw
    std::vector<uint8_t> used;    // cells planted by one insertSymbols

    SpinScratch() {
        lineNodes.reserve(kPreparedNodes);
        bonusNodes.reserve(kPreparedNodes);
        std::map<int, int> lines;
        std::map<int, std::vector<int>> bonus;
        for (size_t i = 0; i < kPreparedNodes; ++i) {
            lines.emplace(static_cast<int>(i), 0);
            bonus.emplace(static_cast<int>(i), std::vector<int>()).first->second.reserve(kPreparedReels);
        }
        while (!lines.empty()) lineNodes.push_back(lines.extract(lines.begin()));
        while (!bonus.empty()) bonusNodes.push_back(bonus.extract(bonus.begin()));
        cells.reserve(kPreparedNodes);
        used.reserve(kPreparedNodes);
    }
};

SpinScratch& spinScratch() {
    static thread_local SpinScratch scratch;
    return scratch;
}

// Moves every node of a result map into the spare pool.
template <typename Map, typename Nodes>
void recycleNodes(Map& map, Nodes& spare) {
    while (!map.empty()) spare.push_back(map.extract(map.begin()));
}

// A spare node (or a new one when the pool is empty) keyed by key.
template <typename Map>
typename Map::node_type takeNode(std::vector<typename Map::node_type>& spare, int key) {
    if (spare.empty()) {
        Map one;
        one.emplace(key, typename Map::mapped_type());
        return one.extract(one.begin());
    }
    typename Map::node_type node = std::move(spare.back());
    spare.pop_back();
    node.key() = key;
    return node;
}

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

SlotSpinTablesHolder::SlotSpinTablesHolder() = default;
SlotSpinTablesHolder::~SlotSpinTablesHolder() = default;
SlotSpinTablesHolder::SlotSpinTablesHolder(const SlotSpinTablesHolder&) {}
SlotSpinTablesHolder& SlotSpinTablesHolder::operator=(const SlotSpinTablesHolder&) {
    tables.reset();
    return *this;
}

void SlotConfig::rebuildSpinTables() {
    spinTables_.tables = std::make_unique<const SlotSpinTables>(*this);
    spinScratch();  // the applying thread's node pools, before its first spin
}

const SlotSpinTables& SlotConfig::spinTables() const {
    if (spinTables_.tables == nullptr) spinTables_.tables = std::make_unique<const SlotSpinTables>(*this);
    return *spinTables_.tables;
}

namespace {

// One spin's view of the machine: its tables, one group's weights and the
// exclusions in that group's terms.
struct SpinContext {
    const SlotConfig& slot;
    const SlotSpinTables& tables;
    const SymbolGroupTable* group;  // null: nothing can be drawn
    Random::WordLease& words;

    int draw(int reel, int heightLimit, const SymbolExclusion& excluded, int& height) const {
        height = 1;
        return group == nullptr ? 0 : group->draw(words, reel, heightLimit, excluded, true, height);
    }
    SymbolExclusion exclusion(const std::set<int>& excluded) const {
        return group == nullptr ? SymbolExclusion() : group->exclusion(excluded);
    }
};

// Writes symbol into the cell and its negated id into the cells above it.
void placeSymbol(std::vector<int>& grid, int reels, int totalRows, int row, int reel, int symbol, int height) {
    grid[static_cast<size_t>(row * reels + reel)] = symbol;
    for (int above = row + 1; above < row + height && above < totalRows; ++above) {
        grid[static_cast<size_t>(above * reels + reel)] = -symbol;
    }
}

void redrawCells(const SpinContext& spin, std::vector<int>& grid, const GridCell* cells, size_t count,
                 const SymbolExclusion& excluded) {
    const int reels = spin.slot.reels;
    const int totalRows = 2 * spin.slot.rows;
    for (size_t i = 0; i < count; ++i) {
        int row = cells[i].first;
        const int reel = cells[i].second;
        if (row < 0 || row >= totalRows || reel < 0 || reel >= reels) continue;
        int remaining = spin.tables.height(std::abs(grid[static_cast<size_t>(row * reels + reel)]));
        while (remaining > 0 && row < totalRows) {
            int height = 1;
            const int symbol = spin.draw(reel, remaining, excluded, height);
            placeSymbol(grid, reels, totalRows, row, reel, symbol, height);
            remaining -= height;
            row += height;
        }
    }
}

// Keeps one of the matching cells of the window (drawn at random) when there
// are two or more, and redraws the others.
void keepOneOf(const SpinContext& spin, std::vector<int>& grid, bool (*matches)(int)) {
    const int reels = spin.slot.reels;
    const int cells = spin.slot.rows * reels;
    std::vector<GridCell>& others = spinScratch().cells;
    others.clear();
    for (int index = 0; index < cells; ++index) {
        const int value = grid[static_cast<size_t>(index)];
        if (value > 0 && matches(value)) others.emplace_back(index / reels, index % reels);
    }
    const uint32_t keep = spin.words.uniform(static_cast<uint32_t>(others.size() - 1));
    others.erase(others.begin() + keep);
    const SymbolExclusion redraw = spin.group == nullptr ? SymbolExclusion() : spin.group->letterAndPieceRedraw;
    redrawCells(spin, grid, others.data(), others.size(), redraw);
}

// At most one jackpot letter and one jigsaw piece stay in the window.
void keepAtMostOne(const SpinContext& spin, std::vector<int>& grid) {
    const int cells = spin.slot.rows * spin.slot.reels;
    int letters = 0;
    int pieces = 0;
    for (int index = 0; index < cells; ++index) {
        const int value = grid[static_cast<size_t>(index)];
        letters += isJackpotSymbol(value) ? 1 : 0;
        pieces += value == kSymbolJigsaw ? 1 : 0;
    }
    if (letters >= 2) keepOneOf(spin, grid, &isJackpotSymbol);
    // The letters' redraw plants no piece, so the count still holds.
    if (pieces >= 2) keepOneOf(spin, grid, &isJigsawSymbol);
}

// Fills a fresh window; with facts, notes its cells in them and returns
// whether they hold the whole window.
bool fillWindow(const SpinContext& spin, std::vector<int>& grid, const SymbolExclusion& excluded,
                SpinWindowFacts* facts = nullptr) {
    const int rows = spin.slot.rows;
    const int reels = spin.slot.reels;
    const auto cells = static_cast<size_t>(std::max(0, 2 * rows * reels));
    if (grid.size() == cells) {
        std::fill(grid.begin(), grid.end(), 0);  // a plain clear: the usual case, the grid of the last spin
    } else {
        grid.assign(cells, 0);
    }
    if (spin.group == nullptr || rows <= 0 || reels <= 0) return false;  // nothing to draw from (logged)
    if (facts != nullptr) spin.tables.startFacts(*facts);
    bool noted = spin.group->fill(spin.words, grid.data(), rows, reels, excluded, facts);
    if (spin.group->drawsLettersOrPieces()) {
        keepAtMostOne(spin, grid);
        noted = false;
    }
    return noted;
}

void plantSymbols(const SlotConfig& slot, const SlotSpinTables& tables, Random::WordLease& words,
                  std::vector<int>& grid, int symbolId, int count, SpinWindowFacts* facts = nullptr) {
    const int cells = slot.rows * slot.reels;
    if (cells <= 0 || count <= 0) return;
    if (!tables.has(symbolId)) {
        engine::log("error:SlotConfig::insertSymbols, machine %d has no symbol %d", slot.id, symbolId);
        return;
    }
    const int height = tables.height(symbolId);
    const int last = cells - 1;
    // The cells this call planted; a single copy needs none.
    std::vector<uint8_t>& used = spinScratch().used;
    if (count > 1) used.assign(static_cast<size_t>(cells), 0);
    for (int copy = 0; copy < count; ++copy) {
        int cell = static_cast<int>(words.uniform(static_cast<uint32_t>(last)));
        bool found = false;
        for (int examined = 0; examined < cells; ++examined) {
            const int value = grid[static_cast<size_t>(cell)];
            if ((copy == 0 || used[static_cast<size_t>(cell)] == 0) && value >= 0 && tables.height(value) == height) {
                found = true;
                break;
            }
            cell = cell == last ? 0 : cell + 1;
        }
        if (!found) return;  // the window has no room: plant nothing more
        if (count > 1) used[static_cast<size_t>(cell)] = 1;
        if (facts != nullptr) {
            // The window cells the symbol takes, as they change.
            for (int at = cell, part = 0; part < height && at < cells; ++part, at += slot.reels) {
                tables.noteCell(*facts, at, grid[static_cast<size_t>(at)], part == 0 ? symbolId : -symbolId);
            }
        }
        placeSymbol(grid, slot.reels, 2 * slot.rows, cell / slot.reels, cell % slot.reels, symbolId, height);
    }
}

// The line's multiplier (symbol part plus wild part); length gets the run length.
int lineMultiplier(const SlotSpinTables& tables, const int* grid, const int32_t* cells, int reels, int& length) {
    int runSymbol = std::abs(grid[cells[0]]);
    length = 0;
    if (isSpecialSymbol(runSymbol)) return 0;
    length = 1;
    int wilds = runSymbol == kSymbolWild ? 1 : 0;
    for (int reel = 1; reel < reels; ++reel) {
        const int symbol = std::abs(grid[cells[reel]]);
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
    if (runSymbol != kSymbolWild) multiplier += std::max(0, tables.pay(runSymbol, length));
    if (wilds >= 1) multiplier += std::max(0, tables.pay(kSymbolWild, wilds));
    return multiplier;
}

// What the first two reels of a pair of cells settle: a run that cannot pass
// the second reel, with its length and multiplier; or nothing (kGoesOn).
struct PairOutcome {
    static constexpr int kGoesOn = -1;
    int length;
    int multiplier;
};

PairOutcome pairOutcome(const SlotSpinTables& tables, const int* grid, const int32_t* cells) {
    PairOutcome outcome{PairOutcome::kGoesOn, 0};
    const int first = std::abs(grid[cells[0]]);
    if (isSpecialSymbol(first)) {
        outcome.length = 0;
        return outcome;
    }
    const int second = std::abs(grid[cells[1]]);
    const bool goesOn = !isSpecialSymbol(second) && (first == kSymbolWild || second == first || second == kSymbolWild);
    if (goesOn) return outcome;
    outcome.length = 1;
    outcome.multiplier =
        first == kSymbolWild ? std::max(0, tables.pay(kSymbolWild, 1)) : std::max(0, tables.pay(first, 1));
    return outcome;
}

}  // namespace

int SlotConfig::genSymbol(int group, int reel, bool weighted, int heightLimit, const std::set<int>& excluded) const {
    const SymbolGroupTable* table = spinTables().group(group);
    if (table == nullptr) return 0;
    Random::WordLease words;
    int height = 1;
    return table->draw(words, reel, heightLimit, table->exclusion(excluded), weighted, height);
}

void SlotConfig::genSymbols(int group, std::vector<int>& grid, const std::set<int>& excluded) const {
    const SlotSpinTables& tables = spinTables();
    Random::WordLease words;
    const SpinContext spin{*this, tables, tables.group(group), words};
    fillWindow(spin, grid, spin.exclusion(excluded));
}

void SlotConfig::insertSymbols(std::vector<int>& grid, int symbolId, int count) const {
    Random::WordLease words;
    plantSymbols(*this, spinTables(), words, grid, symbolId, count);
}

void SlotConfig::replaceSymbols(int group, std::vector<int>& grid, const std::vector<GridCell>& cells,
                                const std::set<int>& excluded) const {
    const SlotSpinTables& tables = spinTables();
    Random::WordLease words;
    const SpinContext spin{*this, tables, tables.group(group), words};
    redrawCells(spin, grid, cells.data(), cells.size(), spin.exclusion(excluded));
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

namespace {

// Random::i32RandomUniformSelect over count weights, on the lease's words:
// r = uniform(total - 1) + 1 falls to the first entry whose running sum
// reaches it; no choice (all 0) gives 0, and no weights draw one word too.
uint32_t selectWeighted(Random::WordLease& words, const uint32_t* weights, size_t count) {
    if (count == 0) {
        words.uniform(0xFFFFFFFFU);
        return 0;
    }
    uint32_t total = 0;
    for (size_t i = 0; i < count; ++i) total += weights[i];
    uint32_t r = words.uniform(total - 1) + 1;
    for (size_t i = 0; i < count; ++i) {
        if (r <= weights[i]) return static_cast<uint32_t>(i);
        r -= weights[i];
    }
    return 0;
}

int chooseJackpotLetter(const SlotConfig& slot, Random::WordLease& words) {
    uint32_t weights[5];
    if (!slot.jackpotLetterWeights(weights)) return 1 + static_cast<int>(words.uniform(4));
    return 1 + static_cast<int>(selectWeighted(words, weights, 5));
}

void plantSpecialSymbol(const SlotConfig& slot, const SlotSpinTables& tables, Random::WordLease& words,
                        std::vector<int>& grid, const std::set<int>& excluded, SpinWindowFacts* facts) {
    const ConfigMan* config = ConfigMan::getInstance();
    if (!isExcluded(excluded, kSymbolFlame) && chanceMet(words, config->flameSymbolProb)) {
        plantSymbols(slot, tables, words, grid, kSymbolFlame, 1, facts);
        return;
    }
    if (!isExcluded(excluded, kSymbolJackpot1) && chanceMet(words, config->jackpotSymbolProb)) {
        plantSymbols(slot, tables, words, grid, chooseJackpotLetter(slot, words), 1, facts);
        return;
    }
    if (!isExcluded(excluded, kSymbolJigsaw)) {
        if (config->jigsawRequiredSpins <= 0) {
            engine::log("error:SlotConfig::spin, jigsawRequiredSpins %d is below 1", config->jigsawRequiredSpins);
        } else if (chanceMet(words, 12000 / config->jigsawRequiredSpins)) {
            plantSymbols(slot, tables, words, grid, kSymbolJigsaw, 1, facts);
            return;
        }
    }
    if (!isExcluded(excluded, kSymbolExp)) {
        const std::vector<uint32_t>& weights = config->expSymbolProbs;
        const int count = static_cast<int>(selectWeighted(words, weights.data(), weights.size()));
        if (count > 0) plantSymbols(slot, tables, words, grid, kSymbolExp, count, facts);
    }
}

}  // namespace

namespace {

// What the window scan notes of one cell holding a symbol it reports.
void noteScanned(int symbol, GridCell cell, std::vector<GridCell>& scatterCells, GridCell& jackpotSymbolCell,
                 GridCell& jigsawSymbolCell, std::vector<GridCell>& flameCells, std::vector<GridCell>& expCells) {
    switch (symbol) {
        case kSymbolScatter: scatterCells.push_back(cell); break;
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

}  // namespace

void SlotConfig::spin(int group, int lineCount, std::vector<int>& reelSymbols, int& winMultiple,
                      std::map<int, int>& lineWins, int& bonusSymbolCount, std::map<int, std::vector<int>>& bonusLines,
                      int& wonFreeSpins, std::vector<GridCell>& scatterCells, GridCell& jackpotSymbolCell,
                      GridCell& jigsawSymbolCell, std::vector<GridCell>& flameCells, std::vector<GridCell>& expCells,
                      const std::set<int>& excluded) const {
    // The spin's words come from one hold of the generator.
    Random::WordLease words;
    const SlotSpinTables& tables = spinTables();
    const SpinContext spin{*this, tables, tables.group(group), words};
    // The window's facts are noted as it is drawn and planted, where the
    // machine's tables allow.
    SlotSpinTables::WindowFacts facts;
    const bool examined = tables.examinesWindow();
    const bool noted = fillWindow(spin, reelSymbols, spin.exclusion(excluded), examined ? &facts : nullptr);
    plantSpecialSymbol(*this, tables, words, reelSymbols, excluded, noted ? &facts : nullptr);

    // The cell lists take the whole window once, so later spins never grow them.
    const size_t windowCells = static_cast<size_t>(std::max(0, rows * reels));
    for (std::vector<GridCell>* list : {&scatterCells, &flameCells, &expCells}) {
        if (list->capacity() < windowCells) list->reserve(windowCells);
    }

    SpinScratch& scratch = spinScratch();
    winMultiple = 0;
    recycleNodes(lineWins, scratch.lineNodes);
    bonusSymbolCount = 0;
    recycleNodes(bonusLines, scratch.bonusNodes);
    wonFreeSpins = 0;
    scatterCells.clear();
    jackpotSymbolCell = GridCell(-1, -1);
    jigsawSymbolCell = GridCell(-1, -1);
    flameCells.clear();
    expCells.clear();

    // Scan the window; the scatters go straight to their output, which keeps
    // them only when free spins are won.
    if (examined) {
        if (noted) {
            tables.finishFacts(facts);
        } else {
            tables.examineWindow(reelSymbols.data(), facts);
        }
        for (uint64_t cells = facts.scanned; cells != 0; cells &= cells - 1) {
            const int index = __builtin_ctzll(cells);
            noteScanned(std::abs(reelSymbols[static_cast<size_t>(index)]), GridCell(index / reels, index % reels),
                        scatterCells, jackpotSymbolCell, jigsawSymbolCell, flameCells, expCells);
        }
    } else {
        const int* cellValue = reelSymbols.data();
        for (int row = 0; row < rows; ++row) {
            for (int reel = 0; reel < reels; ++reel, ++cellValue) {
                const int symbol = std::abs(*cellValue);
                if (!isScannedSymbol(symbol)) continue;  // most cells: ordinary symbols and wilds
                noteScanned(symbol, GridCell(row, reel), scatterCells, jackpotSymbolCell, jigsawSymbolCell, flameCells,
                            expCells);
            }
        }
    }
    // Redraws below change the window the line wins read.
    bool redrawn = false;

    const bool flameMode = Game::getInstance()->flameMode;
    const SymbolExclusion flameModeRedraw = spin.group == nullptr ? SymbolExclusion() : spin.group->flameModeRedraw;

    // Free spins.
    const int scatterCount = static_cast<int>(scatterCells.size());
    const int freeSpins = tables.pay(kSymbolScatter, scatterCount);
    if (freeSpins > 0) {
        if (flameMode) {
            // Leave one scatter fewer than the fewest that pay.
            const int redraw = std::clamp(scatterCount - tables.scatterFewest() + 1, 0, scatterCount);
            redrawCells(spin, reelSymbols, scatterCells.data(), static_cast<size_t>(redraw), flameModeRedraw);
            redrawn = redrawn || redraw > 0;
            scatterCells.clear();
        } else {
            wonFreeSpins = freeSpins;
            if (!flameCells.empty()) {
                const SymbolExclusion flameRedraw = spin.group == nullptr ? SymbolExclusion() : spin.group->flameRedraw;
                redrawCells(spin, reelSymbols, flameCells.data(), flameCells.size(), flameRedraw);
                redrawn = true;
                flameCells.clear();
            }
        }
    } else {
        scatterCells.clear();
    }

    const int lineTotal = tables.lineCount();
    if (lineCount > lineTotal) {
        engine::log("error:SlotConfig::spin, machine %d has %d lines, %d requested", id, lineTotal, lineCount);
        lineCount = lineTotal;
    }
    const int* grid = reelSymbols.data();

    // Bonus lines. A line crosses each reel once, so it needs bonus symbols
    // on three reels of the cells that lines cross.
    if (examined && redrawn) tables.examineWindow(grid, facts);
    redrawn = false;
    uint64_t bonusReelMask = examined ? facts.bonusReels : 0;
    const std::vector<int32_t>& lineCellList = tables.lineCellList();
    for (size_t i = 0; !examined && i < lineCellList.size(); ++i) {
        const int32_t cell = lineCellList[i];
        const int reel = cell % reels;
        bonusReelMask |= static_cast<uint64_t>(std::abs(grid[cell]) == kSymbolBonus && reel < 64) << (reel & 63);
    }
    int reelsWithBonus = 0;
    for (; bonusReelMask != 0 && reelsWithBonus < 3; bonusReelMask &= bonusReelMask - 1) ++reelsWithBonus;
    const bool bonusPossible = reelsWithBonus >= 3 || reels > 64;  // the mask holds 64 reels
    for (int line = 0; bonusPossible && line < lineCount; ++line) {
        if (!tables.lineUsable(line)) continue;
        const int32_t* cells = tables.lineCells(line);
        int bonus = 0;
        for (int reel = 0; reel < reels; ++reel) bonus += std::abs(grid[cells[reel]]) == kSymbolBonus ? 1 : 0;
        if (bonus < 3) continue;
        auto node = takeNode<std::map<int, std::vector<int>>>(scratch.bonusNodes, line);
        std::vector<int>& bonusReels = node.mapped();
        bonusReels.clear();
        for (int reel = 0; reel < reels; ++reel) {
            if (std::abs(grid[cells[reel]]) == kSymbolBonus) bonusReels.push_back(reel);
        }
        if (flameMode) {
            for (size_t i = 0; i + 2 < bonusReels.size(); ++i) {
                const GridCell cell(cells[bonusReels[i]] / reels, bonusReels[i]);
                redrawCells(spin, reelSymbols, &cell, 1, flameModeRedraw);
                redrawn = true;
            }
            scratch.bonusNodes.push_back(std::move(node));
        } else {
            bonusSymbolCount += static_cast<int>(bonusReels.size());
            bonusLines.insert(bonusLines.end(), std::move(node));
        }
    }

    // Line wins: for all lines at once from the window's facts, else from
    // the masks of the cells the lines cross.
    if (examined && redrawn) tables.examineWindow(grid, facts);
    if (examined && !facts.unknown && !tables.wildPays()) {
        tables.slicedLineWins(facts, lineCount, [&](int line, int length, int multiplier) {
            winMultiple += multiplier;
            auto node = takeNode<std::map<int, int>>(scratch.lineNodes, line);
            node.mapped() = length;
            lineWins.insert(lineWins.end(), std::move(node));
        });
        return;
    }
    uint64_t masks[kMaxMaskedCells];
    bool masked = tables.masksLines() && reelSymbols.size() <= kMaxMaskedCells;
    if (masked) {
        uint64_t seen = 0;
        for (int32_t cell : lineCellList) {
            const uint64_t mask = tables.lineMask(grid[cell]);
            masks[cell] = mask;
            seen |= mask;
        }
        masked = (seen & SlotSpinTables::kUnknownMask) == 0;
    }
    if (masked) {
        for (int line = 0; line < lineCount; ++line) {
            if (!tables.lineUsable(line)) continue;
            int length = 0;
            const int multiplier = tables.maskedLineMultiplier(masks, tables.lineCells(line), length);
            if (multiplier < 1) continue;
            winMultiple += multiplier;
            auto node = takeNode<std::map<int, int>>(scratch.lineNodes, line);
            node.mapped() = length;
            lineWins.insert(lineWins.end(), std::move(node));
        }
        return;
    }
    // Symbols the masks cannot hold: the plain walk. Most runs end on the
    // second reel: those are settled once per pair of starting cells.
    PairOutcome pairs[kMaxPairs];
    const int pairCount = tables.pairCount() <= kMaxPairs ? tables.pairCount() : 0;
    for (int pair = 0; pair < pairCount; ++pair) pairs[pair] = pairOutcome(tables, grid, tables.pairCells(pair));
    for (int line = 0; line < lineCount; ++line) {
        if (!tables.lineUsable(line)) continue;
        const int pair = tables.linePair(line);
        int length = 0;
        int multiplier = 0;
        if (pair >= 0 && pair < pairCount && pairs[pair].length != PairOutcome::kGoesOn) {
            length = pairs[pair].length;
            multiplier = pairs[pair].multiplier;
        } else {
            multiplier = lineMultiplier(tables, grid, tables.lineCells(line), reels, length);
        }
        if (multiplier < 1) continue;
        winMultiple += multiplier;
        auto node = takeNode<std::map<int, int>>(scratch.lineNodes, line);
        node.mapped() = length;
        lineWins.insert(lineWins.end(), std::move(node));
    }
}
