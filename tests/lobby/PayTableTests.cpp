// The pay table of the machine the player is in: its pages by the machine's
// ordinary symbols, the payout texts, the symbol images in their holders, and
// paging and closing by touch.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "kzq/ui/PagedScrollContainer.h"
#include "kzq/ui/PagedScrollView.h"
#include "logic/ConfigMan.h"
#include "logic/Game.h"
#include "view/PayTableJackpot.h"
#include "view/PayTableNormalSymbol.h"
#include "view/PayTablePopup.h"
#include "view/PayTableRule.h"
#include "view/PayTableSpecialSymbol.h"
#include "view/PayTableSpecialSymbol2.h"

namespace {

// Opens the pay table for a chosen machine and compares its strip of pages with that machine's
// symbol configuration. Tests that need special symbols or payouts edit the shared configuration
// through machine() before calling openFor, since the popup is filled from it on opening. openFor
// enters the machine and lets the popup settle, and pages() then gives the strip, where four fixed
// pages come before those for ordinary symbols. The fixture copies the configuration in SetUp and
// puts it back in TearDown, so edits do not reach later tests.
class PayTableTest : public lobbytest::LobbyTest {
protected:
    // The machines' tables are the process's: what a test changes goes back.
    void SetUp() override {
        LobbyTest::SetUp();
        saved = ConfigMan::getInstance()->slotConfigs;
    }
    void TearDown() override {
        // Runs even after a failed ASSERT, which is why the restoring is done here and not at the
        // end of each test.
        ConfigMan::getInstance()->slotConfigs = saved;
        LobbyTest::TearDown();
    }

    PayTablePopup* openFor(int machine) {
        EXPECT_TRUE(testsupport::enterMachine(machine));
        PayTablePopup* popup = open<PayTablePopupLoader>(PayTablePopup::kSceneFile);
        advance(0.4);
        return popup;
    }

    // The pages in strip order.
    static std::vector<engine::Node*> pages(PayTablePopup* popup) {
        return popup->pagedScrollLayer->getContainer()->getChildren();
    }

    // Returns a reference into the live configuration, so writing through it changes what the next
    // popup shows. An unknown id throws from at instead of adding an empty machine.
    static SlotConfig& machine(int id) { return ConfigMan::getInstance()->slotConfigs.at(id); }

    std::map<int32_t, SlotConfig> saved;
};

TEST_F(PayTableTest, PagesFollowTheMachinesOrdinarySymbolsEightAPage) {
    struct Case {
        int machine;
        int ordinary;  // ordinary symbols the machine is given (-1: its own)
        int pages;
        size_t onLastPage;
    };
    // Pages are 4 fixed ones plus the ordinary symbols divided by eight, rounded up. Ten symbols
    // give 4 + 2 = 6 pages with 2 on the last; 8 still fit on one page, while 9 need a second that
    // holds 1. With 0 no ordinary page is added.
    const Case cases[] = {
        {3, -1, 5, 6},  // 3 x 3: 1000 to 1005
        {1, -1, 5, 7},  // 3 x 5: 1000 to 1006
        {2, -1, 6, 2},  // 4 x 5: 1000 to 1009
        {3, 8, 5, 8},  {3, 9, 6, 1}, {3, 0, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "machine " << c.machine << " with " << c.ordinary);
        testsupport::resetGameCore();
        // Cases for machine 3 rewrite its symbols, so each case starts again from the saved
        // tables.
        ConfigMan::getInstance()->slotConfigs = saved;
        if (c.ordinary >= 0) {
            auto& symbols = machine(c.machine).symbols;
            // A copy, not a reference: the loop below erases the entry it comes from.
            const SymbolConfig model = symbols.at(kSymbolOrdinaryFirst);
            for (auto it = symbols.begin(); it != symbols.end();) {
                // erase returns the iterator after the removed entry, which keeps the walk valid.
                // Ids below the ordinary range, such as those the special pages need, stay in
                // place.
                it = it->first >= kSymbolOrdinaryFirst ? symbols.erase(it) : std::next(it);
            }
            // The new ids are consecutive from the first ordinary one, and all share the model's
            // payouts and image.
            for (int i = 0; i < c.ordinary; ++i) symbols[kSymbolOrdinaryFirst + i] = model;
        }
        PayTablePopup* popup = openFor(c.machine);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->pagedScrollLayer->getPageCount(), c.pages);
        const std::vector<engine::Node*> strip = pages(popup);
        ASSERT_EQ(static_cast<int>(strip.size()), c.pages);
        EXPECT_NE(dynamic_cast<PayTableRule*>(strip[0]), nullptr);
        EXPECT_NE(dynamic_cast<PayTableSpecialSymbol*>(strip[1]), nullptr);
        EXPECT_NE(dynamic_cast<PayTableSpecialSymbol2*>(strip[2]), nullptr);
        EXPECT_NE(dynamic_cast<PayTableJackpot*>(strip[3]), nullptr);
        const engine::Size cell = popup->pagedScrollLayer->pageSize;
        for (size_t k = 0; k < strip.size(); ++k) {
            // Pages are placed by their centres: page 0 at half a page width, page 1 at one and a
            // half, page 2 at two and a half.
            EXPECT_FLOAT_EQ(strip[k]->getPositionX(), (2.0f * static_cast<float>(k) + 1.0f) * cell.width / 2) << k;
        }
        // With four pages the strip ends in the jackpot page, so there is no ordinary page to
        // examine.
        if (c.pages == 4) continue;
        auto* last = dynamic_cast<PayTableNormalSymbol*>(strip.back());
        ASSERT_NE(last, nullptr);
        size_t shown = 0;
        // A holder in use contains its symbol image as a child, so the sum of children is the
        // number of symbols shown.
        for (engine::Node* holder : last->symbolHolders) shown += holder->getChildrenCount();
        EXPECT_EQ(shown, c.onLastPage);
        // Holders and labels past the last symbol keep what the scene file gives.
        if (c.onLastPage < 8) {
            // Index 7 is the last of the eight places, so it is unused whenever the page is not
            // full.
            EXPECT_EQ(last->payoutLabels[7]->getString(), "5-100\n4-25\n3-5");
        }
    }
}

TEST_F(PayTableTest, PayoutsRunFromTheLongestRunToTheShortest) {
    auto& symbols = machine(3).symbols;
    struct Case {
        int symbol;
        std::map<int32_t, int32_t> payTable;
        const char* text;
    };
    // Each run length gets a line of the form length-payout, longest first, and every line ends in
    // a newline, the last one too. A symbol without payouts yields an empty text, which also shows
    // that the scene file's sample text was replaced.
    const Case cases[] = {
        {1000, {{5, 20}, {3, 5}, {4, 10}}, "5-20\n4-10\n3-5\n"},
        {1001, {{2, 1}}, "2-1\n"},
        {1002, {}, ""},
    };
    // The tables have to be changed before openFor, because the popup's texts are checked right
    // after opening.
    for (const Case& c : cases) symbols[c.symbol].payTable = c.payTable;
    symbols[kSymbolScatter].payTable = {{3, 5}, {5, 15}, {4, 10}};
    PayTablePopup* popup = openFor(3);
    ASSERT_NE(popup, nullptr);
    // Index 4 is the first page after the fixed ones. It starts with symbol 1000, so cases 0 to 2
    // line up with labels 0 to 2.
    auto* page = dynamic_cast<PayTableNormalSymbol*>(pages(popup)[4]);
    ASSERT_NE(page, nullptr);
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(page->payoutLabels[i]->getString(), cases[i].text) << i;
    auto* special = dynamic_cast<PayTableSpecialSymbol*>(pages(popup)[1]);
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->scatterPayout->getString(),
              "5 x SCATTER: 15 FREE SPINS\n4 x SCATTER: 10 FREE SPINS\n3 x SCATTER: 5 FREE SPINS\n");
}

TEST_F(PayTableTest, SymbolImagesSitInTheirHoldersAndTheNamesHangUnderThem) {
    PayTablePopup* popup = openFor(1);
    ASSERT_NE(popup, nullptr);
    auto* special = dynamic_cast<PayTableSpecialSymbol*>(pages(popup)[1]);
    auto* special2 = dynamic_cast<PayTableSpecialSymbol2*>(pages(popup)[2]);
    auto* jackpot = dynamic_cast<PayTableJackpot*>(pages(popup)[3]);
    ASSERT_TRUE(special != nullptr && special2 != nullptr && jackpot != nullptr);
    EXPECT_EQ(special->title->getString(), special2->title->getString());
    struct Case {
        engine::Node* holder;
        int symbol;
        // True for images that are fitted to the holder's width and fixed at its top edge, false
        // for those fitted inside it and centred in height.
        bool hangs;
    };
    const Case cases[] = {
        {special->bonusSymbol, kSymbolBonus, true},
        {special->scatterSymbol, kSymbolScatter, true},
        {special->wildSymbol, kSymbolWild, true},
        {special2->flameSymbol, kSymbolFlame, false},
        {special2->expSymbol, kSymbolExp, false},
        {jackpot->jackpotSymbols[0], kSymbolJackpot1, false},
        {jackpot->jackpotSymbols[4], kSymbolJackpot5, false},
    };
    for (const Case& c : cases) {
        // Asserted before the first child is taken below, since an empty holder has none to index.
        ASSERT_EQ(c.holder->getChildrenCount(), 1u) << c.symbol;
        auto* image = dynamic_cast<engine::Sprite*>(c.holder->getChildren()[0]);
        ASSERT_NE(image, nullptr);
        const engine::Size box = c.holder->getContentSize();
        const engine::Size size = image->getContentSize();
        if (c.hangs) {
            // Only the width counts here, so a tall image may reach below its holder: a 100 by 200
            // image in a 50 by 50 box gets scale 0.5 and is 100 high.
            EXPECT_FLOAT_EQ(image->getScale(), box.width / size.width) << c.symbol;
            EXPECT_FLOAT_EQ(image->getPositionY(), box.height) << c.symbol;
            EXPECT_FLOAT_EQ(image->getAnchorPoint().y, 1.0f);
        } else {
            // The smaller ratio keeps the whole image inside. For a 100 by 200 image in a 50 by 50
            // box the ratios are 0.5 and 0.25, and 0.25 wins.
            EXPECT_FLOAT_EQ(image->getScale(), std::min(box.width / size.width, box.height / size.height)) << c.symbol;
            EXPECT_FLOAT_EQ(image->getPositionY(), box.height / 2) << c.symbol;
        }
    }
    auto* image = dynamic_cast<engine::Sprite*>(special->wildSymbol->getChildren()[0]);
    // The name follows the image's scaled height and not the holder's, with a gap of 5 points. For
    // a holder at 300 and an image 200 high at scale 0.5 that is 300 - 100 - 5 = 195.
    EXPECT_FLOAT_EQ(special->wildName->getPositionY(),
                    special->wildSymbol->getPositionY() - image->getContentSize().height * image->getScale() - 5);
}

TEST_F(PayTableTest, PagingClampsAtBothEndsAndBackCloses) {
    PayTablePopup* popup = openFor(2);  // six pages
    ASSERT_NE(popup, nullptr);
    struct Case {
        const char* button;
        int page;
    };
    // The pages are numbered 0 to 5. The first prev stays at 0 and the sixth next stays at 5; the
    // final prev then reaches 4, so the extra next was not stored up.
    const Case cases[] = {{"prev", 0}, {"next", 1}, {"next", 2}, {"next", 3},
                          {"next", 4}, {"next", 5}, {"next", 5}, {"prev", 4}};
    size_t pressed = clicks();
    for (const Case& c : cases) {
        tapNode(std::string(c.button) == "prev" ? popup->prevBtn : popup->nextBtn);
        // Gives the strip time to finish moving before the current page is read and the next
        // button is pressed.
        advance(0.4);
        EXPECT_EQ(popup->pagedScrollLayer->getCurrentPage(), c.page) << c.button;
        // Presses that are clamped at an end still count as a click.
        EXPECT_EQ(clicks(), ++pressed);
    }
    tapNode(popup->backBtn);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
    EXPECT_EQ(clicks(), ++pressed);
}

}  // namespace
