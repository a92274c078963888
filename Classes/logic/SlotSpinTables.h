// The spin engine's tables of one machine, built once per tuning: each group's
// weights with their running sums, heights and reel masks, flat pay tables and
// the lines' grid cells. Internal to SlotConfig; results equal the plain walks.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "kzq/core/Random.h"
#include "logic/SymbolConfig.h"

struct SlotConfig;

// Symbols that may not be drawn, as entries of one group's table.
struct SymbolExclusion {
    // Bit i: entry i is excluded (tables of at most 64 entries).
    uint64_t entries = 0;
    // The excluded ids, for larger tables; null when none.
    const std::set<int>* ids = nullptr;
};

// What a spin reads of its window, gathered while it is drawn (or in one
// pass): see SlotSpinTables::examineWindow.
struct SpinWindowFacts {
    static constexpr int kMaxSlots = 64;  // ordinary symbols, the wild, the bonus, the rest
    static constexpr int kMaxReels = 16;
    // What a cell's kind notes besides its slot.
    static constexpr uint8_t kScannedKind = 1;
    static constexpr uint8_t kBonusKind = 2;
    static constexpr uint8_t kUnknownKind = 4;
    uint64_t scanned;     // bit i: cell i holds a symbol the scan reports (1 to 8, 11)
    uint64_t bonusReels;  // bit c: reel c shows a bonus symbol (set by finishFacts)
    bool unknown;         // a cell holds an id the masks do not know
    // By slot (ordinary symbols in mask-bit order, then the wild, the bonus
    // symbol and every other special) and reel: the rows that show it.
    uint16_t rowSets[kMaxSlots * kMaxReels];  // not a character type: its stores alias nothing else
};

// One probability group's weight table in ascending id order.
class SymbolGroupTable {
public:
    SymbolGroupTable(const SlotConfig& slot, int group, const std::map<int32_t, uint32_t>& weights);

    bool empty() const { return ids_.empty(); }
    // The table holds a jackpot letter or a jigsaw piece (1 to 5, 7), so a
    // fresh window may show two of them.
    bool drawsLettersOrPieces() const { return drawsLettersOrPieces_; }
    // The exclusion of a set of ids for this table.
    SymbolExclusion exclusion(const std::set<int>& excluded) const;
    // One symbol for the reel: the weights (or a uniform draw) pick the start,
    // then the first acceptable entry in cyclic id order. One random word.
    // 0 (with an "error:" line) when none is acceptable; height gets the
    // drawn symbol's height (1 when none).
    int draw(kzq::Random::WordLease& words, int reel, int heightLimit, const SymbolExclusion& excluded, bool weighted,
             int& height) const {
        height = 1;
        if (ids_.empty()) return 0;
        return symbolFor(words.word(), reel, heightLimit, excluded, weighted, height);
    }
    // The symbol a raw word gives (what draw gives when it draws that word).
    int symbolFor(uint32_t word, int reel, int heightLimit, const SymbolExclusion& excluded, bool weighted,
                  int& height) const {
        height = 1;
        const uint32_t start = startFor(word, weighted);
        const size_t chosen = masked_ ? firstAcceptableMasked(start, reel, heightLimit, excluded)
                                      : firstAcceptableWalked(start, reel, heightLimit, excluded);
        if (chosen == ids_.size()) return noneAcceptable(reel);
        height = heights_[chosen];
        return ids_[chosen];
    }
    // The entry a raw word starts from: the weighted select's rule (r =
    // i32RandomUniform(total - 1) + 1 falls to the first entry whose running
    // sum reaches it; none gives entry 0) or a uniform position.
    uint32_t startFor(uint32_t word, bool weighted) const {
        if (!weighted) return kzq::Random::WordLease::scale(word, static_cast<uint32_t>(ids_.size()) - 1);
        if (!bucketed_) return pick(kzq::Random::WordLease::scale(word, total_ - 1) + 1);
        // The word's top bits name a bucket; most buckets hold one entry's
        // words only, the others compare with the entries' first words.
        const uint8_t bucket = buckets_[word >> kBucketShift];
        uint32_t entry = bucket & kEntryBits;
        if ((bucket & kSplitBucket) != 0) {
            while (entry < thresholds_.size() && thresholds_[entry] <= word) ++entry;
        }
        return entry < ids_.size() ? entry : 0;
    }
    // Fills the free cells of a fresh window (zeros; a cell holding the upper
    // part of a tall symbol below is not free) in scan order, each by draw with
    // no height limit, and writes the upper parts of tall symbols. With facts
    // (started by SlotSpinTables::startFacts) and the entries' kinds known, it
    // notes each window cell in them and returns true.
    bool fill(kzq::Random::WordLease& words, int* grid, int rows, int reels, const SymbolExclusion& excluded,
              SpinWindowFacts* facts) const;
    // The entries' kinds for the window's facts: by entry, its slot's offset
    // (slot x reels) in the facts' row sets and its kind flags.
    void setWindowKinds(std::vector<uint16_t> offsets, std::vector<uint8_t> flags) {
        kindOffsets_ = std::move(offsets);
        kindFlags_ = std::move(flags);
        buildPackedCells();
    }
    const std::vector<int32_t>& ids() const { return ids_; }

    // The engine's fixed redraw sets.
    SymbolExclusion letterAndPieceRedraw;
    SymbolExclusion flameModeRedraw;
    SymbolExclusion flameRedraw;

private:
    static constexpr int kMaskEntries = 64;
    static constexpr int kMaskReels = 8;  // a symbol's reel mask has 8 bits

    typedef uint32_t Lanes __attribute__((vector_size(16)));
    static constexpr size_t kLanes = sizeof(Lanes) / sizeof(uint32_t);

    // Buckets of the word's top 8 bits: the entry of the bucket's first word,
    // and whether a later entry starts inside the bucket.
    static constexpr int kBucketShift = 24;
    static constexpr size_t kBuckets = size_t{1} << (32 - kBucketShift);
    static constexpr uint8_t kEntryBits = 0x7F;
    static constexpr uint8_t kSplitBucket = 0x80;

    // The weighted select's rule: r in [1, total] falls to the first entry
    // whose running sum reaches it; none (all 0) gives entry 0.
    uint32_t pick(uint32_t r) const {
        const uint32_t count = static_cast<uint32_t>(ids_.size());
        if (wrapped_) return pickWrapped(r);
        // The first entry reaching r is the number of entries below it.
        Lanes below = {0, 0, 0, 0};
        for (size_t i = 0; i < running_.size(); i += kLanes) {
            Lanes sums;
            std::memcpy(&sums, running_.data() + i, sizeof(Lanes));
            below -= (Lanes)(sums < r);  // a true lane is all ones, that is -1
        }
        const uint32_t index = below[0] + below[1] + below[2] + below[3];
        return index < count ? index : 0;
    }
    uint32_t pickWrapped(uint32_t r) const;
    void buildBuckets();
    // What a drawn entry writes and notes, in one word: the id (bits 0-31),
    // the height (32-39), the kind's offset (40-55) and flags (56-58). A
    // packed bucket with kPackedSplit set holds its first entry instead.
    static constexpr uint64_t kPackedSplit = uint64_t{1} << 63;
    static uint64_t packCell(int32_t id, int32_t height, uint16_t offset, uint8_t flags) {
        return static_cast<uint64_t>(static_cast<uint32_t>(id)) | static_cast<uint64_t>(height) << 32 |
               static_cast<uint64_t>(offset) << 40 | static_cast<uint64_t>(flags) << 56;
    }
    void buildPackedCells();
    // The fill of a window whose reels accept every entry, from words in
    // hand (one per free cell); kNoting notes the cells in facts.
    template <bool kNoting>
    void fillAccepted(const uint32_t* words, int* grid, int rows, int reels, SpinWindowFacts* facts, int& used) const;
    size_t firstAcceptableMasked(uint32_t start, int reel, int heightLimit, const SymbolExclusion& excluded) const {
        uint64_t accept = reel >= 0 && reel < kMaskReels ? reelAccept_[reel] & ~excluded.entries : 0;
        if (heightLimit > 0 && static_cast<size_t>(heightLimit) < heightAccept_.size()) {
            accept &= heightAccept_[static_cast<size_t>(heightLimit)];
        }
        if (accept == 0) return ids_.size();
        // The first acceptable entry at or after start, else from the first.
        const uint64_t fromStart = accept >> start;
        return fromStart != 0 ? start + static_cast<size_t>(__builtin_ctzll(fromStart))
                              : static_cast<size_t>(__builtin_ctzll(accept));
    }
    size_t firstAcceptableWalked(uint32_t start, int reel, int heightLimit, const SymbolExclusion& excluded) const;
    int noneAcceptable(int reel) const;

    int machineId_;
    int group_;
    std::vector<int32_t> ids_;
    std::vector<uint32_t> weights_;
    // Running sums, padded with the largest value to whole groups of four.
    std::vector<uint32_t> running_;
    uint32_t total_ = 0;
    bool wrapped_ = false;  // the sum overflowed: the plain walk decides
    bool drawsLettersOrPieces_ = false;
    std::vector<uint16_t> kindOffsets_;
    std::vector<uint8_t> kindFlags_;
    // For tables of at most 64 entries whose sum fits: by entry, the first word
    // that reaches it (2^32 when none does), and the buckets of words.
    bool bucketed_ = false;
    std::vector<uint64_t> thresholds_;
    uint8_t buckets_[kBuckets] = {};
    // For bucketed tables whose heights fit a byte: by bucket and by entry,
    // the packed cell (packCell) a word of it draws.
    bool packed_ = false;
    int acceptingReels_ = 0;  // reels 0 to this - 1 accept every entry
    uint64_t packedBuckets_[kBuckets] = {};
    std::vector<uint64_t> packedEntries_;
    std::vector<int32_t> heights_;
    std::vector<uint8_t> known_;  // the machine has the symbol
    std::vector<uint8_t> reelMasks_;
    // For tables of at most 64 entries: acceptable entries per reel, and those
    // of each height limit (index h: height at most h).
    bool masked_ = false;
    uint64_t reelAccept_[kMaskReels] = {};
    std::vector<uint64_t> heightAccept_;
};

class SlotSpinTables {
public:
    explicit SlotSpinTables(const SlotConfig& slot);

    // The group's table; null (with an "error:" line) when the machine has
    // none or it is empty.
    const SymbolGroupTable* group(int group) const;
    // Height of a symbol of the machine; 1 for an id it does not have.
    int height(int id) const {
        const int index = symbolIndex(id);
        return index < 0 ? 1 : heights_[static_cast<size_t>(index)];
    }
    // lookupPay of the symbol's pay table at n, for n from 0 to the window's
    // cell count; 0 for an id the machine does not have.
    int32_t pay(int id, int n) const {
        const int index = symbolIndex(id);
        if (index < 0) return 0;
        const int count = std::clamp(n, 0, payCounts_ - 1);
        return pays_[static_cast<size_t>(index) * static_cast<size_t>(payCounts_) + static_cast<size_t>(count)];
    }
    // The smallest count of the scatter's pay table (0 when it has none).
    int scatterFewest() const { return scatterFewest_; }
    // The machine has this symbol.
    bool has(int id) const { return symbolIndex(id) >= 0; }

    // Line runs by symbol masks: a cell's mask holds the bit of its ordinary
    // symbol, a wild's every ordinary bit and kWildBit, a special symbol's
    // none; a line's run is the stretch over which the AND of its cells' masks
    // stays non-zero. Machines of more than 62 ordinary symbols, and ids the
    // machine does not have (kUnknownMask), are left to the plain walk.
    static constexpr int kWildBit = 62;
    static constexpr uint64_t kUnknownMask = uint64_t{1} << 63;
    bool masksLines() const { return masksLines_; }
    // The mask of a grid value, read by its absolute value.
    uint64_t lineMask(int value) const {
        const uint32_t id = value < 0 ? 0U - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
        const uint32_t place = id < kSmallIds ? id : id - static_cast<uint32_t>(kSymbolOrdinaryFirst - kSmallIds);
        return place < static_cast<uint32_t>(kSmallIds + kOrdinaryPlaces) ? lineMasks_[place] : otherLineMask(id);
    }
    // The multiplier of the line on these cells from the cells' masks (the
    // run symbol's pay at the run length, counted when positive and not all
    // wilds, plus the wild's pay at the run's wilds); length gets the run length.
    int maskedLineMultiplier(const uint64_t* masks, const int32_t* cells, int& length) const {
        // Without branches: a run's end is as unpredictable as the symbols.
        uint64_t run = masks[cells[0]];
        uint64_t last = run;
        int count = run != 0 ? 1 : 0;
        int wilds = static_cast<int>((run >> kWildBit) & 1U);
        for (int reel = 1; reel < reels_; ++reel) {
            const uint64_t mask = masks[cells[reel]];
            run &= mask;
            const uint64_t on = static_cast<uint64_t>(run != 0);
            count += static_cast<int>(on);
            wilds += static_cast<int>(on & (mask >> kWildBit));
            last ^= (last ^ run) & (0 - on);
        }
        length = count;
        const bool noSymbol = count == 0 || ((last >> kWildBit) & 1U) != 0;
        const size_t row = noSymbol ? zeroPayRow_ : static_cast<size_t>(__builtin_ctzll(last | kUnknownMask));
        return runPays_[row * static_cast<size_t>(reels_ + 1) + static_cast<size_t>(count)] +
               wildPays_[static_cast<size_t>(wilds)];
    }
    // The cells that the usable lines cross, ascending, each once.
    const std::vector<int32_t>& lineCellList() const { return lineCellList_; }

    // The window in one pass, for machines of at most 64 cells, 8 rows and 16
    // reels whose lines (at most 64) stay in the window and whose ordinary
    // symbols fit the masks.
    bool examinesWindow() const { return examinesWindow_; }
    using WindowFacts = SpinWindowFacts;
    static constexpr int kMaxSlots = SpinWindowFacts::kMaxSlots;
    static constexpr int kMaxExaminedReels = SpinWindowFacts::kMaxReels;
    // Facts of the window in one pass over it (finished).
    void examineWindow(const int* grid, WindowFacts& facts) const;
    // Empty facts, for a fill to note its cells in.
    void startFacts(WindowFacts& facts) const;
    // A window cell's value changed from oldValue to newValue.
    void noteCell(WindowFacts& facts, int index, int oldValue, int newValue) const;
    // Sets what is derived from the row sets (the bonus reels).
    void finishFacts(WindowFacts& facts) const;
    // The wild's table pays at some count (the window's line wins then need
    // the wilds of each run: maskedLineMultiplier).
    bool wildPays() const { return wildPaysAny_; }
    // The line wins of lines 0 to lineCount - 1 from the facts of a window
    // with no unknown id, for machines whose wild pays nothing: win(line,
    // length, multiplier) for each winning line, in ascending line order.
    // Each ordinary symbol's runs are found for all lines at once, as sets of
    // lines: those through its rows or a wild's on each reel in turn.
    template <typename Win>
    void slicedLineWins(const WindowFacts& facts, int lineCount, Win&& win) const {
        const uint64_t played = lineCount >= 64 ? ~uint64_t{0} : (uint64_t{1} << lineCount) - 1;
        const size_t reels = static_cast<size_t>(reels_);
        const uint16_t* wildRows = facts.rowSets + static_cast<size_t>(wildSlot_) * reels;
        uint64_t winners = 0;
        uint8_t lengths[64];
        int32_t multipliers[64];
        const uint64_t* linesThrough = linesThrough_.data();
        const size_t subsets = size_t{1} << rows_;
        // A run starts on reel 0 with its symbol or a wild: without a wild
        // there, only the symbols reel 0 shows can have one.
        uint64_t candidates = payingSlots_;
        if (wildRows[0] == 0) {
            uint64_t onFirstReel = 0;
            for (size_t slot = 0; slot < static_cast<size_t>(wildSlot_); ++slot) {
                onFirstReel |= static_cast<uint64_t>(facts.rowSets[slot * reels] != 0) << slot;
            }
            candidates &= onFirstReel;
        }
        for (; candidates != 0; candidates &= candidates - 1) {
            const auto slot = static_cast<size_t>(__builtin_ctzll(candidates));
            const uint32_t paying = payingLengths_[slot];
            const uint16_t* rows = facts.rowSets + slot * reels;
            // reach[k]: lines whose first k cells are the symbol or a wild;
            // shown[k]: lines that show the symbol itself in their first k.
            uint64_t reach[kMaxExaminedReels + 2];
            uint64_t shown[kMaxExaminedReels + 1];
            uint64_t reaching = played;
            uint64_t showing = 0;
            reach[0] = reaching;
            shown[0] = showing;
            const uint64_t* through = linesThrough;
            // Most symbols have no run as long as the shortest that pays: the
            // reels after it are looked at only for those that have one.
            const auto shortest = static_cast<size_t>(__builtin_ctz(paying));
            size_t reel = 0;
            for (; reel < shortest; ++reel, through += subsets) {
                reaching &= through[rows[reel] | wildRows[reel]];
                showing |= through[rows[reel]];
                reach[reel + 1] = reaching;
                shown[reel + 1] = showing;
            }
            if (reaching == 0) continue;
            for (; reel < reels; ++reel, through += subsets) {
                reaching &= through[rows[reel] | wildRows[reel]];
                showing |= through[rows[reel]];
                reach[reel + 1] = reaching;
                shown[reel + 1] = showing;
            }
            reach[reels + 1] = 0;
            for (uint32_t lengthsLeft = paying; lengthsLeft != 0; lengthsLeft &= lengthsLeft - 1) {
                const auto length = static_cast<size_t>(__builtin_ctz(lengthsLeft));
                for (uint64_t lines = reach[length] & ~reach[length + 1] & shown[length]; lines != 0;
                     lines &= lines - 1) {
                    const int line = __builtin_ctzll(lines);
                    lengths[line] = static_cast<uint8_t>(length);
                    multipliers[line] = runPays_[slot * (reels + 1) + length];
                    winners |= uint64_t{1} << line;
                }
            }
        }
        for (; winners != 0; winners &= winners - 1) {
            const int line = __builtin_ctzll(winners);
            win(line, static_cast<int>(lengths[line]), multipliers[line]);
        }
    }

    // Lines of the scheme, each reels grid indices (row x reels + reel); a
    // line whose rows leave the grid is left out (with an "error:" line).
    int lineCount() const { return static_cast<int>(lineUsable_.size()); }
    bool lineUsable(int line) const { return lineUsable_[static_cast<size_t>(line)] != 0; }
    const int32_t* lineCells(int line) const { return &lineCells_[static_cast<size_t>(line * reels_)]; }
    // Lines that start on the same cells of the first two reels share a pair:
    // a run that ends on the second reel depends on those two cells only.
    // Pairs exist for machines of two reels or more.
    int pairCount() const { return static_cast<int>(pairCells_.size() / 2); }
    int linePair(int line) const { return linePairs_[static_cast<size_t>(line)]; }
    const int32_t* pairCells(int pair) const { return &pairCells_[static_cast<size_t>(pair * 2)]; }

private:
    int symbolIndex(int id) const {
        if (id >= 0 && id < kSmallIds) return small_[id];
        if (id >= kSymbolOrdinaryFirst && id < kSymbolOrdinaryFirst + kOrdinaryPlaces) {
            return ordinary_[id - kSymbolOrdinaryFirst];
        }
        return otherIndex(id);
    }
    int otherIndex(int id) const;
    uint64_t otherLineMask(uint32_t id) const;
    void buildLineMasks(const SlotConfig& slot);
    void buildWindowTables(int rows);
    // A grid value's slot and what the window pass notes of it.
    struct CellKind {
        uint8_t slot;
        uint8_t flags;
    };
    static constexpr uint8_t kScannedKind = SpinWindowFacts::kScannedKind;
    static constexpr uint8_t kBonusKind = SpinWindowFacts::kBonusKind;
    static constexpr uint8_t kUnknownKind = SpinWindowFacts::kUnknownKind;
    static CellKind kindOfMask(uint64_t mask, int id, int wildSlot);
    CellKind cellKind(int value) const {
        const uint32_t id = value < 0 ? 0U - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
        const uint32_t place = id < kSmallIds ? id : id - static_cast<uint32_t>(kSymbolOrdinaryFirst - kSmallIds);
        return place < static_cast<uint32_t>(kSmallIds + kOrdinaryPlaces)
                   ? kinds_[place]
                   : kindOfMask(otherLineMask(id), static_cast<int>(id), wildSlot_);
    }
    size_t rowSetBytes() const {
        return static_cast<size_t>(wildSlot_ + 3) * static_cast<size_t>(reels_) * sizeof(uint16_t);
    }

    static constexpr int kSmallIds = 16;
    static constexpr int kOrdinaryPlaces = 64;

    int reels_;
    std::vector<SymbolGroupTable> groups_;
    int machineId_;
    // Symbols by dense index: direct places for ids 0 to 15 and 1000 to 1063,
    // a sorted list for the rest.
    int16_t small_[kSmallIds];
    int16_t ordinary_[kOrdinaryPlaces];
    std::vector<std::pair<int32_t, int16_t>> others_;
    std::vector<int32_t> heights_;
    int payCounts_ = 0;  // pays_ holds counts 0 to payCounts_ - 1 per symbol
    std::vector<int32_t> pays_;
    int scatterFewest_ = 0;
    std::vector<int32_t> lineCells_;
    std::vector<uint8_t> lineUsable_;
    std::vector<int32_t> linePairs_;
    std::vector<int32_t> pairCells_;
    std::vector<int32_t> lineCellList_;
    bool masksLines_ = false;
    uint64_t lineMasks_[kSmallIds + kOrdinaryPlaces] = {};
    std::vector<std::pair<int32_t, uint64_t>> otherLineMasks_;  // ascending ids
    // By ordinary symbol (mask bit), then a row of zeros: the pay at each run
    // length 0 to reels, 0 where not positive. By wild count: the wild's pay.
    std::vector<int32_t> runPays_;
    size_t zeroPayRow_ = 0;
    std::vector<int32_t> wildPays_;
    bool wildPaysAny_ = false;
    // The window pass: each grid value's kind (as the masks are placed),
    // by reel and set of rows the lines through them, and by ordinary symbol
    // the run lengths at which it pays (bit k).
    bool examinesWindow_ = false;
    int rows_ = 0;
    int wildSlot_ = 0;
    CellKind kinds_[kSmallIds + kOrdinaryPlaces] = {};
    std::vector<uint64_t> linesThrough_;
    std::vector<uint32_t> payingLengths_;
    uint64_t payingSlots_ = 0;  // bit s: ordinary slot s pays at some run length
};
