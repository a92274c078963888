/*
 * Checks the fixed catalogue of reel layouts and slot machines that ConfigMan holds. The first
 * test compares every pay line and its button with a table of expected values, going through
 * schemeNamed to find the layout. The second needs no such table for its main part: it checks that
 * lines and buttons do not repeat and that rows stay inside the window. The last walks the
 * machines and works out each symbol's effect and height from its id. All of them read the shared
 * ConfigMan instance and change nothing in it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "logic/ConfigMan.h"

namespace {

// Every pay line of the three layouts: layout, line number, rows per reel,
// anchor y, button left of the reels, button position (three decimals).
struct LineCase {
    const char* layout;
    // Counts from 1, as players see it; the tests subtract 1 to index the lists.
    int line;
    // One digit per reel, the row the line crosses there: "21012" starts in row 2, dips to row 0
    // on the middle reel and returns to row 2.
    const char* rows;
    float anchorY;
    bool left;
    float x;
    float y;
};

const LineCase kLineCases[] = {
    {"3_5", 1, "11111", 0.7f, true, 38, 180.5},       {"3_5", 2, "22222", 0.5f, true, 38, 256.75},
    {"3_5", 3, "00000", 0.5f, true, 38, 119.5},       {"3_5", 4, "21012", 1.0f, true, 38, 272},
    {"3_5", 5, "01210", 0.0f, true, 38, 89},          {"3_5", 6, "12221", 0.1f, false, 444, 183.818},
    {"3_5", 7, "10001", 0.95f, false, 444, 167.182},  {"3_5", 8, "22100", 0.3f, false, 444, 133.909},
    {"3_5", 9, "00122", 0.85f, false, 444, 217.091},  {"3_5", 10, "10121", 0.55f, true, 38, 195.75},
    {"3_5", 11, "12101", 0.52f, true, 38, 165.25},    {"3_5", 12, "21112", 0.95f, false, 444, 233.727},
    {"3_5", 13, "01110", 0.5f, true, 38, 134.75},     {"3_5", 14, "21212", 0.98f, false, 444, 267},
    {"3_5", 15, "01010", 0.05f, false, 444, 84},      {"3_5", 16, "11211", 0.35f, true, 38, 211},
    {"3_5", 17, "11011", 1.0f, true, 38, 150},        {"3_5", 18, "22022", 1.0f, false, 444, 250.364},
    {"3_5", 19, "00200", 0.05f, false, 444, 117.273}, {"3_5", 20, "20002", 0.8f, true, 38, 226.25},
    {"3_5", 21, "02220", 0.02f, true, 38, 104.25},    {"3_5", 22, "10201", 0.67f, false, 444, 200.455},
    {"3_5", 23, "12021", 0.45f, false, 444, 150.545}, {"3_5", 24, "20202", 0.9f, true, 38, 241.5},
    {"3_5", 25, "02020", 0.18f, false, 444, 100.636}, {"3_3", 1, "210", 1.0f, true, 38, 234},
    {"3_3", 2, "000", 1.0f, true, 38, 100},           {"3_3", 3, "222", 1.0f, true, 38, 257},
    {"3_3", 4, "110", 0.0f, false, 444, 95},          {"3_3", 5, "202", 1.0f, false, 444, 258},
    {"3_3", 6, "012", 0.0f, true, 38, 124},           {"3_3", 7, "121", 0.0f, false, 444, 198},
    {"3_3", 8, "111", 1.0f, true, 38, 181},           {"3_3", 9, "020", 0.0f, false, 444, 117},
    {"3_3", 10, "101", 1.0f, false, 444, 170},        {"4_5", 1, "22222", 0.5f, true, 33, 204.625},
    {"4_5", 2, "33333", 0.5f, false, 449, 249.375},   {"4_5", 3, "11111", 0.5f, false, 449, 150.875},
    {"4_5", 4, "00000", 0.5f, true, 38, 100.083},     {"4_5", 5, "32123", 1.0f, true, 38, 260.917},
    {"4_5", 6, "01210", 0.03f, false, 444, 93.417},   {"4_5", 7, "21012", 1.0f, false, 449, 216.542},
    {"4_5", 8, "12321", 0.04f, true, 33, 156.375},    {"4_5", 9, "32323", 0.95f, false, 444, 257.583},
    {"4_5", 10, "21212", 1.0f, true, 33, 220.708},    {"4_5", 11, "10101", 1.0f, false, 449, 167.292},
    {"4_5", 12, "23232", 0.0f, true, 33, 188.542},    {"4_5", 13, "12121", 0.0f, false, 449, 134.458},
    {"4_5", 14, "01010", 0.1f, true, 38, 116.167},    {"4_5", 15, "23210", 0.0f, false, 444, 77},
    {"4_5", 16, "10123", 0.33f, true, 33, 140.292},   {"4_5", 17, "32101", 0.4f, false, 444, 159.083},
    {"4_5", 18, "01232", 0.7f, false, 444, 208.333},  {"4_5", 19, "32100", 0.0f, false, 449, 85.208},
    {"4_5", 20, "01233", 1.0f, false, 449, 232.958},  {"4_5", 21, "33210", 1.0f, true, 38, 277},
    {"4_5", 22, "00123", 0.0f, true, 33, 92.042},     {"4_5", 23, "32221", 0.0f, false, 444, 142.667},
    {"4_5", 24, "01112", 1.0f, false, 449, 183.708},  {"4_5", 25, "21110", 1.0f, true, 38, 212.667},
    {"4_5", 26, "12223", 0.0f, true, 38, 164.417},    {"4_5", 27, "32111", 1.0f, true, 38, 244.833},
    {"4_5", 28, "01222", 1.0f, false, 449, 200.125},  {"4_5", 29, "22210", 0.0f, false, 449, 118.042},
    {"4_5", 30, "11123", 1.0f, false, 444, 274},      {"4_5", 31, "21000", 1.0f, true, 38, 196.583},
    {"4_5", 32, "12333", 0.0f, true, 33, 172.458},    {"4_5", 33, "33321", 1.0f, true, 33, 268.958},
    {"4_5", 34, "00012", 0.0f, true, 38, 84},         {"4_5", 35, "23321", 0.0f, false, 444, 126.25},
    {"4_5", 36, "10012", 0.4f, true, 38, 148.333},    {"4_5", 37, "21123", 1.0f, false, 444, 241.167},
    {"4_5", 38, "12210", 0.0f, false, 444, 109.833},  {"4_5", 39, "22321", 0.9f, true, 38, 228.75},
    {"4_5", 40, "11012", 1.0f, false, 444, 191.917},  {"4_5", 41, "21011", 1.0f, true, 38, 180.5},
    {"4_5", 42, "12322", 0.6f, false, 444, 224.75},   {"4_5", 43, "22123", 1.0f, false, 449, 265.792},
    {"4_5", 44, "11210", 0.0f, false, 449, 101.625},  {"4_5", 45, "32122", 1.0f, true, 33, 236.792},
    {"4_5", 46, "01211", 0.0f, true, 33, 108.125},    {"4_5", 47, "23222", 0.0f, false, 444, 175.5},
    {"4_5", 48, "10122", 0.5f, true, 38, 132.25},     {"4_5", 49, "30303", 0.9f, true, 33, 252.875},
    {"4_5", 50, "03030", 0.25f, true, 33, 124.208},
};

// Any name other than the first two yields the 4x5 layout, so a mistyped name is not noticed here;
// the first test asserts the scheme's own name for that reason.
const SchemeConfig& schemeNamed(const std::string& name) {
    const ConfigMan* config = ConfigMan::getInstance();
    if (name == "3_5") return config->scheme3x5;
    if (name == "3_3") return config->scheme3x3;
    return config->scheme4x5;
}

TEST(CatalogueTest, LayoutsHoldEveryLineAndButton) {
    // The counts are checked separately because the table of cases would not reveal an extra line
    // at the end of a layout.
    EXPECT_EQ(schemeNamed("3_5").lines.size(), 25u);
    EXPECT_EQ(schemeNamed("3_3").lines.size(), 10u);
    EXPECT_EQ(schemeNamed("4_5").lines.size(), 50u);
    for (const LineCase& c : kLineCases) {
        const SchemeConfig& scheme = schemeNamed(c.layout);
        ASSERT_EQ(scheme.name, c.layout);
        // Lines and buttons are parallel lists, so one index serves both. at() throws if either
        // list is too short.
        const LineConfig& line = scheme.lines.at(static_cast<size_t>(c.line - 1));
        const LineNumberConfig& button = scheme.lineNumbers.at(static_cast<size_t>(c.line - 1));
        std::string rows;
        // Turns a row number into its digit so that the whole line can be compared as text. This
        // works for rows 0 to 9, and the layouts have at most 4 rows.
        for (int row : line.rows) rows += static_cast<char>('0' + row);
        EXPECT_EQ(rows, c.rows) << c.layout << " line " << c.line;
        EXPECT_FLOAT_EQ(line.anchor.y, c.anchorY) << c.layout << " line " << c.line;
        // The line is anchored on the side of its button: x is 0 at the left edge and 1 at the
        // right.
        EXPECT_FLOAT_EQ(line.anchor.x, c.left ? 0.0f : 1.0f) << c.layout << " line " << c.line;
        ASSERT_EQ(button.rightAligned.size(), 1u);
        // The sides look swapped but are meant so: a button left of the reels is right-aligned,
        // and one on the right is not.
        EXPECT_EQ(button.rightAligned[0], c.left);
        ASSERT_EQ(button.positions.size(), 1u) << c.layout << " line " << c.line;
        // The expected numbers are rounded to three decimals, which alone can put them off by
        // 0.0005; y gets slightly more room for float rounding.
        EXPECT_NEAR(button.positions[0].x, c.x, 0.0005) << c.layout << " line " << c.line;
        EXPECT_NEAR(button.positions[0].y, c.y, 0.0006) << c.layout << " line " << c.line;
    }
}

TEST(CatalogueTest, LinesAreDistinctAndInsideTheWindow) {
    const struct {
        const char* layout;
        int rows;
        int reels;
    } layouts[] = {{"3_5", 3, 5}, {"3_3", 3, 3}, {"4_5", 4, 5}};
    for (const auto& layout : layouts) {
        const SchemeConfig& scheme = schemeNamed(layout.layout);
        // insert() reports false in its second member when the value is already there, which is
        // how a repeated line or button position is caught.
        std::set<std::vector<int32_t>> seenRows;
        std::set<std::pair<float, float>> seenButtons;
        for (size_t i = 0; i < scheme.lines.size(); ++i) {
            const auto& rows = scheme.lines[i].rows;
            // Asserted per line, since a row list of the wrong length would make the comparison
            // with other lines meaningless.
            ASSERT_EQ(rows.size(), static_cast<size_t>(layout.reels));
            for (int row : rows) EXPECT_TRUE(row >= 0 && row < layout.rows);
            EXPECT_TRUE(seenRows.insert(rows).second) << layout.layout << " line " << i + 1;
            const Point2 p = scheme.lineNumbers[i].positions[0];
            EXPECT_TRUE(seenButtons.insert({p.x, p.y}).second) << layout.layout << " line " << i + 1;
        }
    }
    // The column rule: the left column of "3_5" runs from 272 (line 4) to 89 (line 5).
    EXPECT_FLOAT_EQ(schemeNamed("3_5").lineNumbers[3].positions[0].y, 272.0f);
    // The left column has 13 buttons, so its step is (272 - 89) / 12 = 15.25, which a float holds
    // exactly.
    EXPECT_FLOAT_EQ(schemeNamed("3_5").lineNumbers[4].positions[0].y, 89.0f);
    EXPECT_FLOAT_EQ(schemeNamed("3_5").lineNumbers[13].positions[0].y, 267.0f);
    // The right column's step of 183 / 11 has no exact float value, so its lower end is compared
    // with a tolerance, unlike the other three ends.
    EXPECT_NEAR(schemeNamed("3_5").lineNumbers[14].positions[0].y, 84.0f, 0.0005);
}

TEST(CatalogueTest, MachinesAndTheirSymbols) {
    struct Case {
        int id;
        const char* name;
        int rows;
        int reels;
        const char* layout;
        int anticipation;
        // A bit mask over the reels: 7 is binary 111, the first three reels, and 3 is binary 11,
        // the first two.
        int stopMask;
        // Eleven special symbols plus the ordinary ones, so 18 means 7 ordinary symbols, 1000 to
        // 1006.
        size_t symbols;
        int wildHeight;
    };
    const Case cases[] = {
        {1, "pirate", 3, 5, "3_5", 2, 7, 18, 2},     {2, "sea", 4, 5, "4_5", 2, 7, 21, 3},
        {3, "forest", 3, 3, "3_3", 1, 3, 17, 2},     {4, "christmas", 3, 5, "3_5", 2, 7, 18, 3},
        {5, "egypt", 3, 3, "3_3", 1, 3, 17, 2},      {6, "magic", 4, 5, "4_5", 2, 7, 21, 3},
        {7, "jewel", 3, 5, "3_5", 2, 7, 18, 3},      {8, "aerospace", 3, 3, "3_3", 1, 3, 17, 2},
        {9, "fruit", 3, 5, "3_5", 2, 7, 18, 2},      {10, "candy", 4, 5, "4_5", 2, 7, 21, 3},
        {11, "hallowmas", 3, 3, "3_3", 1, 3, 17, 2},
    };
    const ConfigMan* config = ConfigMan::getInstance();
    EXPECT_EQ(config->slotConfigs.size(), 11u);
    // Ids run from 1 to 11; the numbers just outside give a null pointer, which callers have to
    // expect.
    EXPECT_EQ(config->getSlotConfig(0), nullptr);
    EXPECT_EQ(config->getSlotConfig(12), nullptr);
    for (const Case& c : cases) {
        const SlotConfig* slot = config->getSlotConfig(c.id);
        ASSERT_NE(slot, nullptr);
        // The name is a C string, so the text is compared; EXPECT_EQ would compare the pointers.
        EXPECT_STREQ(slot->name, c.name);
        EXPECT_EQ(slot->rows, c.rows);
        EXPECT_EQ(slot->reels, c.reels);
        EXPECT_EQ(slot->scheme->name, c.layout);
        EXPECT_EQ(slot->anticipationStartReel, c.anticipation);
        EXPECT_EQ(slot->stopSoundReelMask, c.stopMask);
        EXPECT_EQ(slot->bonusId, c.id);
        ASSERT_EQ(slot->symbols.size(), c.symbols) << c.name;
        const bool framed = std::string(c.name) == "pirate" || std::string(c.name) == "sea";
        for (const auto& [id, symbol] : slot->symbols) {
            EXPECT_EQ(symbol.id, id);
            EXPECT_EQ(symbol.reelMask, 0xFF);
            // The value for ordinary symbols above 1004, which no branch below catches. The
            // branches run from low to high ids, so the last one is only reached by 1000 to 1004.
            int effect = 6;
            if (id <= 8) {
                effect = 5;
            } else if (id == 9 || id == 11) {
                effect = framed ? 1 : 4;
            } else if (id == 10) {
                effect = 1;
            } else if (id <= 1004) {
                // Symbol 1000 of "magic" is the single exception among the ordinary symbols.
                effect = (id == 1000 && std::string(c.name) == "magic") ? 4 : 2;
            }
            EXPECT_EQ(symbol.effectType, effect) << c.name << " symbol " << id;
            // Only symbol 10 may cover more than one row, 2 or 3 depending on the machine.
            EXPECT_EQ(symbol.height, id == 10 ? c.wildHeight : 1) << c.name << " symbol " << id;
        }
        // The ordinary ids start at 1000 without gaps: with 18 symbols, 999 + 18 - 11 is 1006. The
        // map is sorted by id, so rbegin() is the highest one.
        const int lastOrdinary = 999 + static_cast<int>(c.symbols) - 11;
        EXPECT_EQ(slot->symbols.rbegin()->first, lastOrdinary);
    }
}

}  // namespace
