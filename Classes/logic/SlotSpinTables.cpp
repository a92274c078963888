/*
 * Turns a machine's maps into flat arrays and bit masks, so that a reel window is drawn and its
 * lines and special symbols are judged with few lookups. A group table picks entries by weight and
 * fills the grid from the bottom row up; the machine's table holds heights, pays, line cells and
 * symbol masks. It builds the groups first, then the lines and masks, and last gives the groups
 * the symbol kinds their fill notes, if the window is small enough. The facts of a window run from
 * startFacts through fill and noteCell to finishFacts, while examineWindow gathers them from a
 * finished grid in one call.
 */
#include "logic/SlotSpinTables.h"

#include <algorithm>
#include <cstring>

#include "engine/Log.h"
#include "logic/SchemeConfig.h"
#include "logic/SlotConfig.h"

namespace {

// The redraw sets of the engine.
const std::set<int> kLetterAndPieceRedraw = {1, 2, 3, 4, 5, 6, 7, 8};
// These sets must outlive the tables: exclusion() keeps a pointer to its set when a table has too
// many entries for masks.
const std::set<int> kFlameModeRedraw = {6, 7, 9, 10, 11};
const std::set<int> kFlameRedraw = {1, 2, 3, 4, 5, 6, 7, 8, 11};

}  // namespace

// ---- one group ------------------------------------------------------------------------------

SymbolGroupTable::SymbolGroupTable(const SlotConfig& slot, int group, const std::map<int32_t, uint32_t>& weights)
    : machineId_(slot.id), group_(group) {
    auto symbol = slot.symbols.begin();
    for (const auto& [id, weight] : weights) {
        // Both maps are in ascending id order: join them in one pass.
        while (symbol != slot.symbols.end() && symbol->first < id) ++symbol;
        // An id with a weight but no symbol keeps its entry, so the total and the other entries'
        // running sums still count its weight. It joins no accept mask, so a masked fill that
        // lands on it moves on to the next acceptable entry.
        const bool known = symbol != slot.symbols.end() && symbol->first == id;
        if (!known) engine::log("error:SlotConfig::genSymbol, machine %d has no symbol %d", slot.id, id);
        ids_.push_back(id);
        drawsLettersOrPieces_ = drawsLettersOrPieces_ || (id >= 1 && id <= 5) || id == kSymbolJigsaw;
        weights_.push_back(weight);
        known_.push_back(known ? 1 : 0);
        heights_.push_back(known ? std::max(1, symbol->second.height) : 1);
        reelMasks_.push_back(known ? symbol->second.reelMask : 0);
        // Unsigned addition wraps, and a sum below the one before reveals it. The running sums
        // then no longer rise, which bisection relies on, so such a table gets no buckets.
        const uint32_t before = total_;
        total_ += weight;
        if (total_ < before) wrapped_ = true;
        // Running sums include their own entry: weights 2, 3 and 5 give 2, 5 and 10. Padding may
        // follow, so count entries with ids_.size(), not running_.size().
        running_.push_back(total_);
    }
    while (running_.size() % kLanes != 0) running_.push_back(UINT32_MAX);

    // One bit per entry: reelAccept_ tells which entries a reel allows, heightAccept_[h] which are
    // at most h high. An entry's bit is set from its own height up to the tallest, so with a
    // tallest of 3, an entry of height 2 is in heightAccept_[2] and heightAccept_[3].
    masked_ = ids_.size() <= static_cast<size_t>(kMaskEntries);
    if (masked_) {
        int tallest = 1;
        for (int32_t h : heights_) tallest = std::max(tallest, h);
        heightAccept_.assign(static_cast<size_t>(tallest) + 1, 0);
        for (size_t i = 0; i < ids_.size(); ++i) {
            if (known_[i] == 0) continue;
            const uint64_t bit = uint64_t{1} << i;
            for (int reel = 0; reel < kMaskReels; ++reel) {
                if ((reelMasks_[i] & (1U << reel)) != 0) reelAccept_[reel] |= bit;
            }
            for (int h = heights_[i]; h <= tallest; ++h) heightAccept_[static_cast<size_t>(h)] |= bit;
        }
    }
    // A bucket byte shares its bits between an entry number and the split flag. The number can
    // equal ids_.size(), so the size itself has to fit in kEntryBits.
    bucketed_ = masked_ && !wrapped_ && ids_.size() <= kEntryBits;
    if (bucketed_) buildBuckets();
    buildPackedCells();
    // exclusion() looks ids up in ids_ and chooses its form by masked_, so both must be final
    // before these are made.
    letterAndPieceRedraw = exclusion(kLetterAndPieceRedraw);
    flameModeRedraw = exclusion(kFlameModeRedraw);
    flameRedraw = exclusion(kFlameRedraw);
}

// Replaces the search through the running sums by a lookup on a word's top bits. It needs sums
// that never fall, hence the wrapped_ test before the call.
void SymbolGroupTable::buildBuckets() {
    // The draw scales a word to r - 1 = i32RandomUniform(total - 1), which
    // never falls as the word grows: so entry i is reached by every word from
    // the first whose r - 1 is at least its running sum, found by bisection.
    const uint32_t span = total_ - 1;
    // One past the largest 32-bit word. An entry whose running sum no scaled word reaches gets
    // this threshold, so no word passes it; with a total above 0 this holds for the last entry.
    constexpr uint64_t kNoWord = uint64_t{1} << 32;
    for (size_t i = 0; i < ids_.size(); ++i) {
        uint64_t low = 0;
        uint64_t high = kNoWord;
        while (low < high) {
            const uint64_t middle = low + (high - low) / 2;
            if (kzq::Random::WordLease::scale(static_cast<uint32_t>(middle), span) >= running_[i]) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        thresholds_.push_back(low);
    }
    // The number of thresholds not above the word is the entry drawn. With weights 2, 3 and 5, a
    // word that scales to 4 has passed only the sum 2 and gives entry 1. An entry of weight 0
    // shares the threshold before it and is stepped over. With a total of 0 every threshold is 0,
    // and the result is ids_.size(), which the fills turn into entry 0.
    const auto entriesAt = [this](uint64_t word) {
        return static_cast<uint32_t>(std::upper_bound(thresholds_.begin(), thresholds_.end(), word) -
                                     thresholds_.begin());
    };
    // The thresholds rise, so if the first and last word of a bucket give the same entry, all
    // words between do too. Otherwise the bucket is marked split and keeps the first word's entry,
    // from which a short scan goes on.
    for (size_t bucket = 0; bucket < kBuckets; ++bucket) {
        const uint64_t first = static_cast<uint64_t>(bucket) << kBucketShift;
        const uint64_t last = first + ((uint64_t{1} << kBucketShift) - 1);
        const uint32_t entry = entriesAt(first);
        buckets_[bucket] = static_cast<uint8_t>(entry | (entriesAt(last) != entry ? kSplitBucket : 0));
    }
}

// Joins all that a draw needs about an entry into one 64-bit cell: id, height, offset into the row
// sets and kind flags. Height has eight bits, so one entry taller than 255 rules out packing for
// the whole table.
void SymbolGroupTable::buildPackedCells() {
    packed_ = bucketed_ && !ids_.empty() &&
              std::all_of(heights_.begin(), heights_.end(), [](int32_t h) { return h <= 0xFF; });
    packedEntries_.clear();
    acceptingReels_ = 0;
    if (!packed_) return;
    // Shifting a 64-bit value by 64 is undefined, so a full table of 64 entries gets its mask
    // directly.
    const uint64_t everyEntry = ids_.size() == 64 ? ~uint64_t{0} : (uint64_t{1} << ids_.size()) - 1;
    while (acceptingReels_ < kMaskReels && reelAccept_[acceptingReels_] == everyEntry) ++acceptingReels_;
    // The kind arrays are still empty while the constructor runs; offsets and flags are then
    // packed as 0, and fill does not note facts until the arrays match the entries in size.
    const bool kinds = kindOffsets_.size() == ids_.size() && kindFlags_.size() == ids_.size();
    for (size_t i = 0; i < ids_.size(); ++i) {
        packedEntries_.push_back(
            packCell(ids_[i], heights_[i], kinds ? kindOffsets_[i] : 0, kinds ? kindFlags_[i] : 0));
    }
    for (size_t bucket = 0; bucket < kBuckets; ++bucket) {
        const uint32_t entry = buckets_[bucket] & kEntryBits;
        // An unsplit bucket holds the finished cell, so most of the work of a draw is one load. A
        // split one holds only the entry number to scan from.
        packedBuckets_[bucket] = (buckets_[bucket] & kSplitBucket) != 0
                                     ? kPackedSplit | entry
                                     : packedEntries_[entry < ids_.size() ? entry : 0];
    }
}

// Fills the window when every reel accepts every entry. The caller guarantees at least rows x
// reels words and at most 64 window cells, and a cleared grid, since cells above the window are
// written only where a tall symbol reaches them. The kNoting copy also records facts; the other
// leaves those steps out.
template <bool kNoting>
void SymbolGroupTable::fillAccepted(const uint32_t* words, int* grid, int rows, int reels, SpinWindowFacts* facts,
                                    int& used) const {
    const int totalRows = 2 * rows;
    const uint64_t* packedEntries = packedEntries_.data();
    const uint64_t* thresholds = thresholds_.data();
    const auto count = static_cast<uint32_t>(ids_.size());
    uint16_t* rowSets = kNoting ? facts->rowSets : nullptr;
    uint64_t scanned = 0;
    unsigned seen = 0;
    // Window cells the upper part of a tall symbol below took.
    uint64_t covered = 0;
    const uint32_t* word = words;
    int index = 0;
    for (int row = 0; row < rows; ++row) {
        for (int reel = 0; reel < reels; ++reel, ++index) {
            if (((covered >> index) & 1U) != 0) continue;
            // Only a free cell takes a word. Covered cells take none, so used can end below rows x
            // reels.
            const uint32_t w = *word++;
            uint64_t cell = packedBuckets_[w >> kBucketShift];
            if ((cell & kPackedSplit) != 0) {
                auto entry = static_cast<uint32_t>(cell & kEntryBits);
                while (entry < count && thresholds[entry] <= w) ++entry;
                cell = packedEntries[entry < count ? entry : 0];
            }
            const auto symbol = static_cast<int32_t>(static_cast<uint32_t>(cell));
            grid[index] = symbol;
            const auto height = static_cast<int>((cell >> 32) & 0xFF);
            const auto offset = static_cast<size_t>((cell >> 40) & 0xFFFF) + static_cast<size_t>(reel);
            const auto flags = static_cast<unsigned>(cell >> 56);
            if constexpr (kNoting) {
                rowSets[offset] |= static_cast<uint16_t>(1U << row);
                scanned |= static_cast<uint64_t>(flags & SpinWindowFacts::kScannedKind) << index;
                seen |= flags;
            }
            // A tall symbol writes its id in its lowest cell and the negated id above it, cut off
            // at the top of the double-height grid. With 3 rows, a symbol of height 3 starting in
            // row 2 fills rows 3 and 4, which lie above the window and are neither covered nor
            // noted.
            if (height > 1) {
                const int top = std::min(row + height, totalRows);
                for (int above = row + 1; above < top; ++above) {
                    grid[above * reels + reel] = -symbol;
                    if (above >= rows) continue;
                    covered |= uint64_t{1} << (above * reels + reel);
                    if constexpr (kNoting) {  // the upper part reads as the symbol
                        rowSets[offset] |= static_cast<uint16_t>(1U << above);
                        scanned |= static_cast<uint64_t>(flags & SpinWindowFacts::kScannedKind)
                                   << (above * reels + reel);
                    }
                }
            }
        }
    }
    used = static_cast<int>(word - words);
    if constexpr (kNoting) {
        facts->scanned |= scanned;
        facts->unknown = facts->unknown || (seen & SpinWindowFacts::kUnknownKind) != 0;
    }
}

// Draws a whole window into a cleared grid. Returns true only if the facts were asked for and
// noted in full; after false they must be gathered from the grid instead. Even then bonusReels is
// not set, which is left to finishFacts.
bool SymbolGroupTable::fill(kzq::Random::WordLease& words, int* grid, int rows, int reels,
                            const SymbolExclusion& excluded, SpinWindowFacts* facts) const {
    const int totalRows = 2 * rows;
    // Every reel accepting every entry: the packed cells decide each draw.
    if (packed_ && excluded.entries == 0 && reels <= acceptingReels_ && rows * reels <= 64) {
        int available = 0;
        const uint32_t* first = words.block(available);
        // The fast fill reads one unbroken run of words, so it needs enough for the worst case of
        // no tall symbols. With fewer, the loop further down makes the same choices from the same
        // words and can fetch another block midway.
        if (available >= rows * reels) {
            int used = 0;
            const bool noting = facts != nullptr && kindOffsets_.size() == ids_.size();
            if (noting) {
                fillAccepted<true>(first, grid, rows, reels, facts, used);
            } else {
                fillAccepted<false>(first, grid, rows, reels, nullptr, used);
            }
            words.take(used);
            return noting;
        }
    }
    // The covered and scanned sets are 64-bit and the accept masks exist for kMaskReels reels
    // only. Beyond that each cell is drawn singly, a nonzero cell being one that a tall symbol
    // below has already taken.
    if (!masked_ || reels > kMaskReels || rows * reels > 64) {
        for (int row = 0; row < rows; ++row) {
            for (int reel = 0; reel < reels; ++reel) {
                if (grid[row * reels + reel] != 0) continue;
                int height = 1;
                const int symbol = draw(words, reel, 0, excluded, true, height);
                for (int at = row; at < row + height && at < totalRows; ++at) {
                    grid[at * reels + reel] = at == row ? symbol : -symbol;
                }
            }
        }
        return false;
    }
    // What each reel accepts stays the same over the window.
    uint64_t accept[kMaskReels];
    const uint64_t everyEntry = ids_.size() == 64 ? ~uint64_t{0} : (uint64_t{1} << ids_.size()) - 1;
    // Buckets know nothing of exclusions or reel masks, so they decide a draw alone only if they
    // exist and no reel in use refuses an entry.
    bool acceptsEvery = bucketed_;
    for (int reel = 0; reel < reels; ++reel) {
        accept[reel] = reelAccept_[reel] & ~excluded.entries;
        acceptsEvery = acceptsEvery && accept[reel] == everyEntry;
    }
    // The words come from the generator's block in hand, one per free cell.
    int available = 0;
    const uint32_t* first = words.block(available);
    const bool noting = facts != nullptr && kindOffsets_.size() == ids_.size();
    const uint32_t* next = first;
    const uint32_t* end = first + available;
    const int32_t* ids = ids_.data();
    const int32_t* heights = heights_.data();
    const auto count = static_cast<uint32_t>(ids_.size());
    // Each drawn cell noted in the facts: its row in its symbol's row set.
    uint16_t* rowSets = noting ? facts->rowSets : nullptr;
    const uint16_t* offsets = kindOffsets_.data();
    const uint8_t* flags = kindFlags_.data();
    uint64_t scanned = 0;
    unsigned seen = 0;
    bool complete = true;
    // Window cells the upper part of a tall symbol below took: kept here, not
    // read back from the grid just cleared (a load of a recent wider store waits).
    uint64_t covered = 0;
    int* cell = grid;
    int index = 0;
    for (int row = 0; row < rows; ++row) {
        for (int reel = 0; reel < reels; ++reel, ++cell, ++index) {
            if (((covered >> index) & 1U) != 0) continue;
            // The words read so far must be handed back as taken before the next block is asked
            // for, and both pointers start anew in that block.
            if (next == end) {
                words.take(static_cast<int>(next - first));
                first = next = words.block(available);
                end = first + available;
            }
            const uint32_t word = *next++;
            size_t chosen = 0;
            if (acceptsEvery) {
                // The common case, the bucket's entry: startFor without its tests.
                const uint8_t bucket = buckets_[word >> kBucketShift];
                uint32_t entry = bucket & kEntryBits;
                if ((bucket & kSplitBucket) != 0) {
                    while (entry < count && thresholds_[entry] <= word) ++entry;
                }
                chosen = entry < count ? entry : 0;
            } else {
                // A refused entry is not redrawn: the search moves on through the table and wraps
                // to its start, so the cell still costs one word and the refused weight falls to
                // the next acceptable entry. With entries 1 and 4 accepted and start 2, the
                // shifted mask is binary 100 and entry 4 is chosen; with only entry 1 accepted the
                // shifted mask is 0 and the search wraps to 1.
                const uint32_t start = startFor(word, true);
                chosen = start;
                if (((accept[reel] >> start) & 1U) == 0) {
                    // The first acceptable entry after start, else from the first.
                    const uint64_t fromStart = accept[reel] >> start;
                    if (accept[reel] == 0) {
                        noneAcceptable(reel);
                        complete = false;  // the cell keeps 0, which the facts do not note
                        continue;
                    }
                    chosen = fromStart != 0 ? start + static_cast<size_t>(__builtin_ctzll(fromStart))
                                            : static_cast<size_t>(__builtin_ctzll(accept[reel]));
                }
            }
            const int symbol = ids[chosen];
            *cell = symbol;
            const int height = heights[chosen];
            if (noting) {
                rowSets[offsets[chosen] + reel] |= static_cast<uint16_t>(1U << row);
                scanned |= static_cast<uint64_t>(flags[chosen] & SpinWindowFacts::kScannedKind) << index;
                seen |= flags[chosen];
            }
            if (height > 1) {
                const int top = std::min(row + height, totalRows);
                for (int above = row + 1; above < top; ++above) {
                    grid[above * reels + reel] = -symbol;
                    if (above < rows) covered |= uint64_t{1} << (above * reels + reel);
                    if (noting && above < rows) {  // the upper part reads as the symbol
                        rowSets[offsets[chosen] + reel] |= static_cast<uint16_t>(1U << above);
                        scanned |= static_cast<uint64_t>(flags[chosen] & SpinWindowFacts::kScannedKind)
                                   << (above * reels + reel);
                    }
                }
            }
        }
    }
    // Takes only what was read since the last refill; earlier blocks were settled there.
    words.take(static_cast<int>(next - first));
    if (noting) {
        // Facts are added to what is already there, so startFacts has to clear them before the
        // fill.
        facts->scanned |= scanned;
        facts->unknown = facts->unknown || (seen & SpinWindowFacts::kUnknownKind) != 0;
    }
    return noting && complete;
}

// Translates a set of ids for this table. With masks, the result is a bit set that stands alone
// but fits this table only, as bit numbers are entry positions. Without masks it points at the
// caller's set, which must then stay alive and unchanged while the result is used.
SymbolExclusion SymbolGroupTable::exclusion(const std::set<int>& excluded) const {
    SymbolExclusion result;
    if (excluded.empty()) return result;
    if (!masked_) {
        result.ids = &excluded;
        return result;
    }
    for (int id : excluded) {
        // An excluded id that the table does not hold can never be drawn from it, so it is simply
        // left out.
        const auto at = std::lower_bound(ids_.begin(), ids_.end(), id);
        if (at != ids_.end() && *at == id) result.entries |= uint64_t{1} << (at - ids_.begin());
    }
    return result;
}

// Picks by subtracting weights instead of comparing running sums, so it works where those sums
// have wrapped. Here r counts from 1: with weights 2, 3 and 5, r = 4 passes the first entry,
// leaves 2 and stops at entry 1. If no entry takes r, entry 0 is the answer.
uint32_t SymbolGroupTable::pickWrapped(uint32_t r) const {
    for (uint32_t i = 0; i < static_cast<uint32_t>(weights_.size()); ++i) {
        if (r <= weights_[i]) return i;
        r -= weights_[i];
    }
    return 0;
}

// The entry-by-entry form of the masked search: one full round from start, wrapping at the end. It
// reads the exclusion as an id set, the form exclusion() gives for tables without masks. Start
// must be a valid entry, and ids_.size() is returned when nothing fits.
size_t SymbolGroupTable::firstAcceptableWalked(uint32_t start, int reel, int heightLimit,
                                               const SymbolExclusion& excluded) const {
    size_t index = start;
    for (size_t tried = 0; tried < ids_.size(); ++tried) {
        if (known_[index] != 0 && reel >= 0 && reel < kMaskReels && (reelMasks_[index] & (1U << reel)) != 0 &&
            (heightLimit <= 0 || heights_[index] <= heightLimit) &&
            (excluded.ids == nullptr || excluded.ids->count(ids_[index]) == 0)) {
            return index;
        }
        if (++index == ids_.size()) index = 0;
    }
    return ids_.size();
}

// Logs and hands back 0, the value genSymbol promises when no symbol fits.
int SymbolGroupTable::noneAcceptable(int reel) const {
    engine::log("error:SlotConfig::genSymbol, machine %d group %d has no symbol for reel %d", machineId_, group_, reel);
    return 0;
}

// ---- the machine ----------------------------------------------------------------------------

SlotSpinTables::SlotSpinTables(const SlotConfig& slot) : reels_(std::max(0, slot.reels)), machineId_(slot.id) {
    groups_.reserve(slot.symbolProbs.size());
    for (size_t g = 0; g < slot.symbolProbs.size(); ++g)
        groups_.emplace_back(slot, static_cast<int>(g), slot.symbolProbs[g]);

    // -1 marks an id the machine does not have, since 0 is a valid index.
    std::fill(std::begin(small_), std::end(small_), int16_t{-1});
    std::fill(std::begin(ordinary_), std::end(ordinary_), int16_t{-1});
    const int cells = std::max(0, slot.rows) * reels_;
    // Pays are stored for counts from 0 up to every window cell or every reel, whichever is
    // larger, so both symbol counts and run lengths can index them.
    payCounts_ = std::max(cells, reels_) + 1;
    for (const auto& [id, symbol] : slot.symbols) {
        const auto index = static_cast<int16_t>(heights_.size());
        // Ids in the two direct ranges are found by array lookup. All others go to a sorted list
        // searched by otherIndex.
        if (id >= 0 && id < kSmallIds) {
            small_[id] = index;
        } else if (id >= kSymbolOrdinaryFirst && id < kSymbolOrdinaryFirst + kOrdinaryPlaces) {
            ordinary_[id - kSymbolOrdinaryFirst] = index;
        } else {
            others_.emplace_back(id, index);  // in ascending id order, as the map
        }
        heights_.push_back(symbol.height < 1 ? 1 : symbol.height);
        // Resolves the thresholds of the pay table in advance: keys 3 and 4 paying 5 and 20 become
        // 0, 0, 0, 5, 20, 20 for counts 0 to 5.
        for (int n = 0; n < payCounts_; ++n) pays_.push_back(lookupPay(symbol.payTable, n));
        if (id == kSymbolScatter && !symbol.payTable.empty()) scatterFewest_ = symbol.payTable.begin()->first;
    }

    const int totalRows = 2 * std::max(0, slot.rows);
    if (slot.scheme != nullptr) {
        for (const LineConfig& line : slot.scheme->lines) {
            // An unusable line still takes its reels_ places in lineCells_ and an entry in
            // lineUsable_, so that line numbers keep matching positions. Its cells mean nothing,
            // so lineUsable must be asked first. Rows above the window but inside the
            // double-height grid are accepted.
            bool usable = line.rows.size() >= static_cast<size_t>(reels_);
            for (int reel = 0; reel < reels_; ++reel) {
                const int row = usable ? line.rows[static_cast<size_t>(reel)] : 0;
                if (row < 0 || row >= totalRows) usable = false;
                lineCells_.push_back(usable ? row * reels_ + reel : 0);
            }
            if (!usable) {
                engine::log("error:SlotConfig::spin, machine %d has a line outside its grid", slot.id);
            }
            lineUsable_.push_back(usable ? 1 : 0);
            // Lines that begin on the same two cells share a pair number, so a result found for
            // the pair holds for all of them. The number stays -1 on a machine with fewer than two
            // reels.
            int pair = -1;
            if (reels_ >= 2) {
                const int32_t* start = &lineCells_[lineCells_.size() - static_cast<size_t>(reels_)];
                for (int p = 0; p < pairCount() && pair < 0; ++p) {
                    if (pairCells_[static_cast<size_t>(2 * p)] == start[0] &&
                        pairCells_[static_cast<size_t>(2 * p + 1)] == start[1]) {
                        pair = p;
                    }
                }
                if (pair < 0) {
                    pair = pairCount();
                    pairCells_.push_back(start[0]);
                    pairCells_.push_back(start[1]);
                }
            }
            linePairs_.push_back(pair);
            // Collects the cells of usable lines; sorting and removing duplicates afterwards
            // leaves each cell once.
            if (usable) {
                lineCellList_.insert(lineCellList_.end(), lineCells_.end() - reels_, lineCells_.end());
            }
        }
    }
    std::sort(lineCellList_.begin(), lineCellList_.end());
    lineCellList_.erase(std::unique(lineCellList_.begin(), lineCellList_.end()), lineCellList_.end());
    // The order matters: the window tables are built from the masks, run pays and zeroPayRow_ set
    // here.
    buildLineMasks(slot);
    buildWindowTables(std::max(0, slot.rows));
}

// Maps a line mask to a slot of the row sets: ordinary symbols first, then wild, bonus and one
// shared slot for the rest. With 8 ordinary symbols these are slots 0 to 7, 8, 9 and 10. Wild is
// tested before the lowest bit is read, because its mask also carries every ordinary bit and would
// pass for the first ordinary symbol.
SlotSpinTables::CellKind SlotSpinTables::kindOfMask(uint64_t mask, int id, int wildSlot) {
    const auto none = static_cast<uint8_t>(wildSlot + 2);
    if ((mask & kUnknownMask) != 0) return CellKind{none, kUnknownKind};
    if ((mask >> kWildBit) != 0) return CellKind{static_cast<uint8_t>(wildSlot), 0};
    if (mask != 0) return CellKind{static_cast<uint8_t>(__builtin_ctzll(mask)), 0};
    if (id == kSymbolBonus) return CellKind{static_cast<uint8_t>(wildSlot + 1), kBonusKind};
    const bool scanned = (id >= 1 && id <= 8) || id == kSymbolScatter;
    return CellKind{none, static_cast<uint8_t>(scanned ? kScannedKind : 0)};
}

void SlotSpinTables::buildWindowTables(int rows) {
    rows_ = rows;
    const int cells = rows * reels_;
    // Each limit comes from a fixed width: cells and lines are bits of 64-bit sets, and slots are
    // bounded by kMaxSlots. runPays_ has one row per ordinary symbol and one more, which stands
    // for the wild slot, so adding 2 counts the bonus and shared slots as well.
    examinesWindow_ = masksLines_ && rows >= 1 && rows <= 8 && reels_ <= kMaxExaminedReels && cells <= 64 &&
                      lineCount() <= 64 && runPays_.size() / static_cast<size_t>(reels_ + 1) + 2 <= kMaxSlots;
    // The facts cover the window only, so a single usable line that leaves it turns this
    // examination off for the machine.
    for (int line = 0; examinesWindow_ && line < lineCount(); ++line) {
        if (!lineUsable(line)) continue;
        for (int reel = 0; reel < reels_; ++reel) examinesWindow_ = examinesWindow_ && lineCells(line)[reel] < cells;
    }
    if (!examinesWindow_) return;
    wildSlot_ = static_cast<int>(zeroPayRow_);
    for (int place = 0; place < kSmallIds + kOrdinaryPlaces; ++place) {
        const int id = place < kSmallIds ? place : place - kSmallIds + kSymbolOrdinaryFirst;
        kinds_[place] = kindOfMask(lineMasks_[place], id, wildSlot_);
    }
    // For a reel and a set of rows, linesThrough_ gives the lines crossing the reel in one of
    // those rows. With 3 rows, a line in row 1 of reel 2 sets its bit for subsets 2, 3, 6 and 7,
    // at places 18, 19, 22 and 23.
    const size_t subsets = size_t{1} << rows;
    linesThrough_.assign(static_cast<size_t>(reels_) * subsets, 0);
    for (int line = 0; line < lineCount(); ++line) {
        if (!lineUsable(line)) continue;
        for (int reel = 0; reel < reels_; ++reel) {
            const int row = lineCells(line)[reel] / reels_;
            for (size_t subset = 0; subset < subsets; ++subset) {
                if ((subset >> row) & 1U)
                    linesThrough_[static_cast<size_t>(reel) * subsets + subset] |= uint64_t{1} << line;
            }
        }
    }
    // Each group's entries, as the fill notes them.
    for (SymbolGroupTable& group : groups_) {
        std::vector<uint16_t> offsets;
        std::vector<uint8_t> flags;
        for (int32_t id : group.ids()) {
            const CellKind kind = cellKind(id);
            // The offset is multiplied out here, so the fill only adds the reel to reach the right
            // row set.
            offsets.push_back(static_cast<uint16_t>(kind.slot * reels_));
            flags.push_back(kind.flags);
        }
        group.setWindowKinds(std::move(offsets), std::move(flags));
    }
    const size_t lengths = static_cast<size_t>(reels_) + 1;
    // Bit n of a slot's mask says that a run of n pays. Pays at 3, 4 and 5 give binary 111000.
    // payingSlots_ then marks the ordinary slots where any length pays, so the others can be
    // passed over.
    payingLengths_.assign(static_cast<size_t>(wildSlot_), 0);
    for (size_t slot = 0; slot < payingLengths_.size(); ++slot) {
        for (size_t length = 1; length < lengths; ++length) {
            if (runPays_[slot * lengths + length] > 0) payingLengths_[slot] |= 1U << length;
        }
        if (payingLengths_[slot] != 0) payingSlots_ |= uint64_t{1} << slot;
    }
}

void SlotSpinTables::startFacts(WindowFacts& facts) const {
    std::memset(facts.rowSets, 0, rowSetBytes());
    facts.scanned = 0;
    facts.bonusReels = 0;
    facts.unknown = false;
}

// Reads the finished window cell by cell and replaces all earlier facts, bonus reels included, so
// it needs neither startFacts nor finishFacts around it.
void SlotSpinTables::examineWindow(const int* grid, WindowFacts& facts) const {
    const int reels = reels_;
    std::memset(facts.rowSets, 0, rowSetBytes());
    uint64_t scanned = 0;
    unsigned seen = 0;
    int index = 0;
    for (int row = 0; row < rows_; ++row) {
        const auto rowBit = static_cast<uint16_t>(1U << row);
        for (int reel = 0; reel < reels; ++reel, ++index) {
            const CellKind kind = cellKind(grid[index]);
            facts.rowSets[static_cast<size_t>(kind.slot) * static_cast<size_t>(reels) + static_cast<size_t>(reel)] |=
                rowBit;
            scanned |= static_cast<uint64_t>(kind.flags & kScannedKind) << index;
            seen |= kind.flags;
        }
    }
    facts.scanned = scanned;
    facts.unknown = (seen & kUnknownKind) != 0;
    finishFacts(facts);
}

// Keeps the facts in step with one changed window cell, so the window need not be read again.
// oldValue must be what the facts hold for that cell, or a stale row bit stays behind. Bonus reels
// are not updated, so finishFacts has to follow the last change.
void SlotSpinTables::noteCell(WindowFacts& facts, int index, int oldValue, int newValue) const {
    const size_t reel = static_cast<size_t>(index % reels_);
    const auto rowBit = static_cast<uint16_t>(1U << (index / reels_));
    const CellKind before = cellKind(oldValue);
    const CellKind after = cellKind(newValue);
    // Clearing comes before setting, so the bit survives when both values share a slot.
    facts.rowSets[static_cast<size_t>(before.slot) * static_cast<size_t>(reels_) + reel] &=
        static_cast<uint16_t>(~rowBit);
    facts.rowSets[static_cast<size_t>(after.slot) * static_cast<size_t>(reels_) + reel] |= rowBit;
    const uint64_t bit = uint64_t{1} << index;
    facts.scanned = (after.flags & kScannedKind) != 0 ? facts.scanned | bit : facts.scanned & ~bit;
    // Once set, unknown stays set: it does not tell how many such cells there are, so replacing
    // one cannot prove that none is left.
    facts.unknown = facts.unknown || (after.flags & kUnknownKind) != 0;
}

// Derives the bonus reels from the bonus slot's row sets: bit r is set if reel r shows a bonus in
// at least one row.
void SlotSpinTables::finishFacts(WindowFacts& facts) const {
    const uint16_t* bonusRows = facts.rowSets + static_cast<size_t>(wildSlot_ + 1) * static_cast<size_t>(reels_);
    uint64_t bonusReels = 0;
    for (int reel = 0; reel < reels_; ++reel) bonusReels |= static_cast<uint64_t>(bonusRows[reel] != 0) << reel;
    facts.bonusReels = bonusReels;
}

// Gives each ordinary symbol its own bit, by rank in ascending id order, and wild all of these
// bits plus one of its own. ANDing the masks along a line then leaves the symbols that can still
// form the run: wild with the second symbol gives binary 10, and a different ordinary symbol next
// gives 0. Special symbols have mask 0 and end any run.
void SlotSpinTables::buildLineMasks(const SlotConfig& slot) {
    const auto special = [](int id) { return (id >= 1 && id <= 9) || id == kSymbolScatter; };
    std::vector<int32_t> ordinary;
    for (const auto& entry : slot.symbols) {
        if (!special(entry.first) && entry.first != kSymbolWild) ordinary.push_back(entry.first);
    }
    // Ordinary bits must stay below the wild bit. With more symbols than that, or no reel, no
    // masks are built and examinesWindow_ ends up false as well.
    masksLines_ = ordinary.size() <= static_cast<size_t>(kWildBit) && reels_ >= 1;
    if (!masksLines_) return;
    const uint64_t ordinaryBits = (uint64_t{1} << ordinary.size()) - 1;
    const auto maskOf = [&](int32_t id) {
        if (special(id)) return uint64_t{0};
        if (id == kSymbolWild) return ordinaryBits | (uint64_t{1} << kWildBit);
        const auto at = std::lower_bound(ordinary.begin(), ordinary.end(), id);
        return at != ordinary.end() && *at == id ? uint64_t{1} << (at - ordinary.begin()) : kUnknownMask;
    };
    for (int place = 0; place < kSmallIds + kOrdinaryPlaces; ++place) {
        lineMasks_[place] = maskOf(place < kSmallIds ? place : place - kSmallIds + kSymbolOrdinaryFirst);
    }
    for (int32_t id : ordinary) {
        const bool direct =
            (id >= 0 && id < kSmallIds) || (id >= kSymbolOrdinaryFirst && id < kSymbolOrdinaryFirst + kOrdinaryPlaces);
        // Ordinary ids are walked in ascending order, so this list comes out sorted, as
        // otherLineMask needs.
        if (!direct && id > 0) otherLineMasks_.emplace_back(id, maskOf(id));
    }
    const size_t lengths = static_cast<size_t>(reels_) + 1;
    // One row per ordinary symbol, one column per run length from 0: with 5 reels, row 2 and
    // length 4 are at 2 x 6 + 4 = 16. The extra last row stays 0, and zeroPayRow_ names it for
    // runs without an ordinary symbol's pay. Negative pays are raised to 0.
    runPays_.assign((ordinary.size() + 1) * lengths, 0);
    zeroPayRow_ = ordinary.size();
    for (size_t row = 0; row < ordinary.size(); ++row) {
        for (size_t length = 1; length < lengths; ++length) {
            runPays_[row * lengths + length] = std::max(0, pay(ordinary[row], static_cast<int>(length)));
        }
    }
    // A run of wilds has pays of its own, kept apart from the ordinary rows. wildPaysAny_ tells at
    // once whether any such run is worth checking.
    wildPays_.assign(lengths, 0);
    for (size_t wilds = 1; wilds < lengths; ++wilds) {
        wildPays_[wilds] = std::max(0, pay(kSymbolWild, static_cast<int>(wilds)));
        wildPaysAny_ = wildPaysAny_ || wildPays_[wilds] > 0;
    }
}

// The stored masks are all above 0, so searching with mask 0 lands on the id's own pair if there
// is one. An id not found reads as unknown, not as a symbol that ends a run.
uint64_t SlotSpinTables::otherLineMask(uint32_t id) const {
    const auto at = std::lower_bound(otherLineMasks_.begin(), otherLineMasks_.end(),
                                     std::make_pair(static_cast<int32_t>(id), uint64_t{0}));
    return at != otherLineMasks_.end() && static_cast<uint32_t>(at->first) == id ? at->second : kUnknownMask;
}

// Returns null, with a log line, for a group out of range or without entries, so callers must test
// the pointer before drawing. The table belongs to this object and lives no longer than it.
const SymbolGroupTable* SlotSpinTables::group(int group) const {
    if (group < 0 || group >= static_cast<int>(groups_.size())) {
        engine::log("error:SlotConfig::genSymbol, machine %d has no weight table for group %d", machineId_, group);
        return nullptr;
    }
    const SymbolGroupTable& table = groups_[static_cast<size_t>(group)];
    if (table.empty()) {
        engine::log("error:SlotConfig::genSymbol, machine %d has an empty weight table for group %d", machineId_,
                    group);
        return nullptr;
    }
    return &table;
}

// Stored indexes start at 0, so the pair with -1 sorts just before the id's own entry and the
// search finds it. The result is -1 for an id the machine does not have.
int SlotSpinTables::otherIndex(int id) const {
    const auto at = std::lower_bound(others_.begin(), others_.end(), std::make_pair(id, int16_t{-1}));
    return at != others_.end() && at->first == id ? at->second : -1;
}
