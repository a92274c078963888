// The built-in reel layouts and machines: what is fixed in the program. Pay
// tables, symbol weights and unlock levels come from the tuning table.
#include <cstddef>

#include "logic/ConfigMan.h"

namespace {

// One pay line of a layout: rows per reel as digits from the leftmost reel,
// the anchor y of its picture, and its number button (column and index from
// the top for the column layouts; a fixed position for "3_3").
struct LineRow {
    // One digit per reel, so "21012" means row 2 on the first reel, row 1 on the second and row 0
    // on the third.
    const char* rows;
    float anchorY;
    // Does three jobs: it picks the button column, sets the picture's anchor x, and is stored as
    // the button's rightAligned flag.
    bool left;
    // Counts from 0 at the top within the column that left selects, so the same index may occur
    // once on each side.
    int buttonIndex;
    float x;
    float y;
};

// A column of number buttons, built from the top down with 32-bit float sums.
struct ButtonColumn {
    int count;
    // Even and odd indices have their own x, which lets a crowded column zigzag; equal values make
    // it straight.
    float xEven;
    float xOdd;
    float startY;
    float step;
};

// Entry i becomes lines[i] and lineNumbers[i] of the scheme, so reordering the table renumbers the
// lines. The left entries use indices 0 to 12 and the right ones 0 to 11, once each, matching the
// two column counts below.
const LineRow kLines3x5[] = {
    {"11111", 0.7f, true, 6, 0, 0},    {"22222", 0.5f, true, 1, 0, 0},   {"00000", 0.5f, true, 10, 0, 0},
    {"21012", 1.0f, true, 0, 0, 0},    {"01210", 0.0f, true, 12, 0, 0},  {"12221", 0.1f, false, 5, 0, 0},
    {"10001", 0.95f, false, 6, 0, 0},  {"22100", 0.3f, false, 8, 0, 0},  {"00122", 0.85f, false, 3, 0, 0},
    {"10121", 0.55f, true, 5, 0, 0},   {"12101", 0.52f, true, 7, 0, 0},  {"21112", 0.95f, false, 2, 0, 0},
    {"01110", 0.5f, true, 9, 0, 0},    {"21212", 0.98f, false, 0, 0, 0}, {"01010", 0.05f, false, 11, 0, 0},
    {"11211", 0.35f, true, 4, 0, 0},   {"11011", 1.0f, true, 8, 0, 0},   {"22022", 1.0f, false, 1, 0, 0},
    {"00200", 0.05f, false, 9, 0, 0},  {"20002", 0.8f, true, 3, 0, 0},   {"02220", 0.02f, true, 11, 0, 0},
    {"10201", 0.67f, false, 4, 0, 0},  {"12021", 0.45f, false, 7, 0, 0}, {"20202", 0.9f, true, 2, 0, 0},
    {"02020", 0.18f, false, 10, 0, 0},
};
// Twelve steps of -15.25 lead from y 272 at the top to 89 for the last button.
const ButtonColumn kLeft3x5 = {13, 38.0f, 38.0f, 272.0f, -15.25f};
// The step is the height divided by the gaps: twelve buttons have eleven gaps, taking y from 267
// down to about 84.
const ButtonColumn kRight3x5 = {12, 444.0f, 444.0f, 267.0f, -183.0f / 11.0f};

// Only x and y place these buttons. buttonIndex is not read for this layout, but left still sets
// the anchor and alignment.
const LineRow kLines3x3[] = {
    {"210", 1.0f, true, 0, 38, 234},   {"000", 1.0f, true, 0, 38, 100},   {"222", 1.0f, true, 0, 38, 257},
    {"110", 0.0f, false, 0, 444, 95},  {"202", 1.0f, false, 0, 444, 258}, {"012", 0.0f, true, 0, 38, 124},
    {"121", 0.0f, false, 0, 444, 198}, {"111", 1.0f, true, 0, 38, 181},   {"020", 0.0f, false, 0, 444, 117},
    {"101", 1.0f, false, 0, 444, 170},
};

// Rows run from 0 to 3 here. The fifty lines split evenly, and each side uses indices 0 to 24
// once.
const LineRow kLines4x5[] = {
    {"22222", 0.5f, true, 9, 0, 0},   {"33333", 0.5f, false, 3, 0, 0},  {"11111", 0.5f, false, 15, 0, 0},
    {"00000", 0.5f, true, 22, 0, 0},  {"32123", 1.0f, true, 2, 0, 0},   {"01210", 0.03f, false, 22, 0, 0},
    {"21012", 1.0f, false, 7, 0, 0},  {"12321", 0.04f, true, 15, 0, 0}, {"32323", 0.95f, false, 2, 0, 0},
    {"21212", 1.0f, true, 7, 0, 0},   {"10101", 1.0f, false, 13, 0, 0}, {"23232", 0.0f, true, 11, 0, 0},
    {"12121", 0.0f, false, 17, 0, 0}, {"01010", 0.1f, true, 20, 0, 0},  {"23210", 0.0f, false, 24, 0, 0},
    {"10123", 0.33f, true, 17, 0, 0}, {"32101", 0.4f, false, 14, 0, 0}, {"01232", 0.7f, false, 8, 0, 0},
    {"32100", 0.0f, false, 23, 0, 0}, {"01233", 1.0f, false, 5, 0, 0},  {"33210", 1.0f, true, 0, 0, 0},
    {"00123", 0.0f, true, 23, 0, 0},  {"32221", 0.0f, false, 16, 0, 0}, {"01112", 1.0f, false, 11, 0, 0},
    {"21110", 1.0f, true, 8, 0, 0},   {"12223", 0.0f, true, 14, 0, 0},  {"32111", 1.0f, true, 4, 0, 0},
    {"01222", 1.0f, false, 9, 0, 0},  {"22210", 0.0f, false, 19, 0, 0}, {"11123", 1.0f, false, 0, 0, 0},
    {"21000", 1.0f, true, 10, 0, 0},  {"12333", 0.0f, true, 13, 0, 0},  {"33321", 1.0f, true, 1, 0, 0},
    {"00012", 0.0f, true, 24, 0, 0},  {"23321", 0.0f, false, 18, 0, 0}, {"10012", 0.4f, true, 16, 0, 0},
    {"21123", 1.0f, false, 4, 0, 0},  {"12210", 0.0f, false, 20, 0, 0}, {"22321", 0.9f, true, 6, 0, 0},
    {"11012", 1.0f, false, 10, 0, 0}, {"21011", 1.0f, true, 12, 0, 0},  {"12322", 0.6f, false, 6, 0, 0},
    {"22123", 1.0f, false, 1, 0, 0},  {"11210", 0.0f, false, 21, 0, 0}, {"32122", 1.0f, true, 5, 0, 0},
    {"01211", 0.0f, true, 21, 0, 0},  {"23222", 0.0f, false, 12, 0, 0}, {"10122", 0.5f, true, 18, 0, 0},
    {"30303", 0.9f, true, 3, 0, 0},   {"03030", 0.25f, true, 19, 0, 0},
};
// Odd buttons sit 5 further out than even ones, at x 33 against 38 here and 449 against 444 on the
// right. The 24 steps take y from 277 to about 84, and from 274 to about 77 on the right.
const ButtonColumn kLeft4x5 = {25, 38.0f, 33.0f, 277.0f, -193.0f / 24.0f};
const ButtonColumn kRight4x5 = {25, 444.0f, 449.0f, 274.0f, -197.0f / 24.0f};

template <size_t N>
void addLines(SchemeConfig& scheme, const LineRow (&lines)[N]) {
    // N is deduced from the table, so both vectors match its length. The button functions index
    // lineNumbers and therefore rely on this resize having run.
    scheme.lines.resize(N);
    scheme.lineNumbers.resize(N);
    for (size_t i = 0; i < N; ++i) {
        LineConfig& line = scheme.lines[i];
        // A button left of the reels lets the picture run to the right (x 0).
        line.anchor = Point2{lines[i].left ? 0.0f : 1.0f, lines[i].anchorY};
        // Subtracting '0' turns a digit character into its row number, so '2' gives 2. Rows are
        // appended, so each scheme should pass through here once.
        for (const char* digit = lines[i].rows; *digit != '\0'; ++digit) line.rows.push_back(*digit - '0');
        scheme.lineNumbers[i].rightAligned.push_back(lines[i].left);
    }
}

template <size_t N>
void addFixedButtons(SchemeConfig& scheme, const LineRow (&lines)[N]) {
    for (size_t i = 0; i < N; ++i) scheme.lineNumbers[i].positions.push_back(Point2{lines[i].x, lines[i].y});
}

// Walks a column from the top and gives each button's position to the line
// that owns that index of the column.
template <size_t N>
void addColumnButtons(SchemeConfig& scheme, const LineRow (&lines)[N], bool left, const ButtonColumn& column) {
    float y = column.startY;
    for (int index = 0; index < column.count; ++index) {
        const float x = (index % 2 == 0) ? column.xEven : column.xOdd;
        for (size_t i = 0; i < N; ++i) {
            // Both side and index must match, since the other column has a button with the same
            // index. An index that no line owned would get no position.
            if (lines[i].left == left && lines[i].buttonIndex == index) {
                scheme.lineNumbers[i].positions.push_back(Point2{x, y});
            }
        }
        // Advances for every index, whether or not a line owns it, so a gap in the table would not
        // shift the buttons below.
        y += column.step;
    }
}

// One machine of the catalogue.
struct MachineRow {
    int id;
    const char* name;
    int rows;
    int reels;
    int anticipationStartReel;
    int stopSoundReelMask;
    // The last id included in the run that starts at kSymbolOrdinaryFirst, so raising it gives the
    // machine more ordinary symbols.
    int lastOrdinarySymbol;
    int wildHeight;
};

const MachineRow kMachines[] = {
    {1, "pirate", 3, 5, 2, 7, 1006, 2},    {2, "sea", 4, 5, 2, 7, 1009, 3},        {3, "forest", 3, 3, 1, 3, 1005, 2},
    {4, "christmas", 3, 5, 2, 7, 1006, 3}, {5, "egypt", 3, 3, 1, 3, 1005, 2},      {6, "magic", 4, 5, 2, 7, 1009, 3},
    {7, "jewel", 3, 5, 2, 7, 1006, 3},     {8, "aerospace", 3, 3, 1, 3, 1005, 2},  {9, "fruit", 3, 5, 2, 7, 1006, 2},
    {10, "candy", 4, 5, 2, 7, 1009, 3},    {11, "hallowmas", 3, 3, 1, 3, 1005, 2},
};

int effectTypeOf(const MachineRow& machine, int symbolId) {
    // Copied into a std::string so that == compares the text; on the plain pointers it would
    // compare addresses.
    const std::string name = machine.name;
    // The tests depend on their order: the low ids and the special symbols leave first, so the
    // comparison with 1004 is meant for ordinary symbols alone. Ordinary symbol 1003 gives 2 and
    // 1005 gives 6, while 1000 gives 4 on "magic" and 2 on other machines.
    if (symbolId >= 1 && symbolId <= 8) return 5;
    if (symbolId == kSymbolBonus || symbolId == kSymbolScatter) return (name == "pirate" || name == "sea") ? 1 : 4;
    if (symbolId == kSymbolWild) return 1;
    if (symbolId == 1000 && name == "magic") return 4;
    if (symbolId <= 1004) return 2;
    return 6;
}

SymbolConfig makeSymbol(const MachineRow& machine, int symbolId) {
    SymbolConfig symbol;
    symbol.id = symbolId;
    symbol.effectType = effectTypeOf(machine, symbolId);
    symbol.reelMask = 0xFF;
    // Only the wild takes its height from the machine, 2 or 3 rows in this catalogue.
    symbol.height = symbolId == kSymbolWild ? machine.wildHeight : 1;
    return symbol;
}

}  // namespace

void ConfigMan::initSchemeConfigs() {
    scheme3x5.name = "3_5";
    // For each scheme addLines must come first, because it creates the lineNumbers entries that
    // the button functions fill. The left and right passes then give each line one position.
    addLines(scheme3x5, kLines3x5);
    addColumnButtons(scheme3x5, kLines3x5, true, kLeft3x5);
    addColumnButtons(scheme3x5, kLines3x5, false, kRight3x5);

    scheme3x3.name = "3_3";
    addLines(scheme3x3, kLines3x3);
    addFixedButtons(scheme3x3, kLines3x3);

    scheme4x5.name = "4_5";
    addLines(scheme4x5, kLines4x5);
    addColumnButtons(scheme4x5, kLines4x5, true, kLeft4x5);
    addColumnButtons(scheme4x5, kLines4x5, false, kRight4x5);
}

void ConfigMan::initSlotConfigs() {
    for (const MachineRow& machine : kMachines) {
        SlotConfig slot;
        slot.id = machine.id;
        slot.unlockLevel = 0;
        slot.name = machine.name;
        slot.bonusId = machine.id;
        slot.rows = machine.rows;
        slot.reels = machine.reels;
        slot.anticipationStartReel = machine.anticipationStartReel;
        slot.stopSoundReelMask = machine.stopSoundReelMask;
        // The reel count decides first; rows matter only for the five-reel machines, where four
        // rows take "4_5" and three take "3_5". The pointer leads to a member of this ConfigMan,
        // so it stays valid as long as the instance does.
        if (machine.reels == 3) {
            slot.scheme = &scheme3x3;
        } else {
            slot.scheme = machine.rows == 4 ? &scheme4x5 : &scheme3x5;
        }
        // Both symbol loops include their last id. Ids between kSymbolScatter and
        // kSymbolOrdinaryFirst get no entry in the map.
        for (int symbolId = 1; symbolId <= kSymbolScatter; ++symbolId) {
            slot.symbols[symbolId] = makeSymbol(machine, symbolId);
        }
        for (int symbolId = kSymbolOrdinaryFirst; symbolId <= machine.lastOrdinarySymbol; ++symbolId) {
            slot.symbols[symbolId] = makeSymbol(machine, symbolId);
        }
        // Comes last because addSlotConfig copies the machine and rebuilds its spin tables at
        // once; symbols added to the local slot afterwards would not reach the catalogue.
        addSlotConfig(slot);
    }
}
