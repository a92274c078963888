// One slot machine: its symbols, weight tables and reel layout, the paths of
// its pictures, and the spin engine that settles one spin on the device.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "logic/SymbolConfig.h"

namespace engine {
class Scene;
}

struct SchemeConfig;
class SlotSpinTables;

// A cell of the reel window as (row, reel); row 0 is the bottom row.
using GridCell = std::pair<int, int>;

// Holds a machine's cached spin tables. A copy starts without tables, since
// the copy's fields may be changed before its first spin.
class SlotSpinTablesHolder {
public:
    SlotSpinTablesHolder();
    ~SlotSpinTablesHolder();
    SlotSpinTablesHolder(const SlotSpinTablesHolder&);
    SlotSpinTablesHolder& operator=(const SlotSpinTablesHolder&);

    std::unique_ptr<const SlotSpinTables> tables;
};

struct SlotConfig {
    int32_t id = 0;
    int32_t unlockLevel = 0;
    // Short name: folder and file-name stem of the machine's pictures.
    const char* name = "";
    // The machine's symbols by id, walked in ascending id order.
    std::map<int32_t, SymbolConfig> symbols;
    // One weight map (symbol id to weight) per probability group.
    std::vector<std::map<int32_t, uint32_t>> symbolProbs;
    int32_t bonusId = 0;
    int32_t rows = 0;
    int32_t reels = 0;
    // First reel index from which the scene checks for a near win; negative
    // switches the check and the special stop sounds off.
    int32_t anticipationStartReel = -1;
    // Bit r set: reel r stopping on a visible bonus or scatter plays the
    // second stop sound.
    int32_t stopSoundReelMask = 0;
    // The machine's layout, owned by ConfigMan.
    const SchemeConfig* scheme = nullptr;

    // A new scene holding the machine's themed bonus game, or null.
    engine::Scene* createBonusScene() const;

    // Picture paths, each a new string.
    std::string getSlotRoot() const;
    std::string getBg() const;
    std::string getSlotIcon() const;
    std::string getSlotSnapshot() const;
    std::string getSymbolImage(int id) const;
    // Animation of a symbol ("%02d_effect", "scatter_effect", "bonus_effect"
    // or "wild_effect") with the given suffix (".plist", ".png").
    std::string getSymbolAnim(int id, const char* suffix) const;

    // Settles one spin: draws the window (genSymbols), plants at most one kind
    // of special symbol, then evaluates free spins, bonus lines and line wins
    // of lines 0 to lineCount - 1. Reads the player's jackpot letters, spins
    // since the first letter and flame mode from Game. Every output is reset
    // before the evaluation. Never loops forever: bad tables give a defined
    // result and an "error:" log line.
    void spin(int group, int lineCount, std::vector<int>& reelSymbols, int& winMultiple, std::map<int, int>& lineWins,
              int& bonusSymbolCount, std::map<int, std::vector<int>>& bonusLines, int& wonFreeSpins,
              std::vector<GridCell>& scatterCells, GridCell& jackpotSymbolCell, GridCell& jigsawSymbolCell,
              std::vector<GridCell>& flameCells, std::vector<GridCell>& expCells, const std::set<int>& excluded) const;

    // Fills a fresh grid of 2 x rows x reels cells for the window, then keeps
    // at most one jackpot letter and one jigsaw piece.
    void genSymbols(int group, std::vector<int>& grid, const std::set<int>& excluded) const;
    // A symbol id allowed on the reel, outside excluded and at most heightLimit
    // rows high (heightLimit <= 0: any height). 0 when the table holds none.
    int genSymbol(int group, int reel, bool weighted, int heightLimit, const std::set<int>& excluded) const;
    // Plants count copies of symbol id on cells of the window.
    void insertSymbols(std::vector<int>& grid, int id, int count) const;
    // Redraws the symbols that start in the listed cells.
    void replaceSymbols(int group, std::vector<int>& grid, const std::vector<GridCell>& cells,
                        const std::set<int>& excluded) const;

    // The weights of letters 1 to 5 for the planted jackpot letter when
    // exactly four letters are lit; false when the letter is drawn uniformly
    // (any other count of lit letters, or no jackpotWinProbs).
    bool jackpotLetterWeights(uint32_t (&weights)[5]) const;

    // Rebuilds the spin engine's tables (each group's weights with their total,
    // flat pay tables, heights, the lines' cells) from symbols, symbolProbs,
    // rows, reels and scheme. ConfigMan calls it when it applies a tuning; call
    // it after changing any of those fields in place, or spins keep drawing from
    // the old values. A copy builds its tables on its first spin.
    void rebuildSpinTables();

    // Height of a symbol of this machine; 1 for an id it does not have.
    int symbolHeight(int id) const;
    // Pay table of a symbol; empty for an id the machine does not have.
    const std::map<int32_t, int32_t>& payTableOf(int id) const;

private:
    const SlotSpinTables& spinTables() const;

    mutable SlotSpinTablesHolder spinTables_;
};

// The value of the largest key not above n; 0 when every key is above n.
int32_t lookupPay(const std::map<int32_t, int32_t>& payTable, int n);
