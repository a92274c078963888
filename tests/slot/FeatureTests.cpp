// The slot scene's feature sequences under stepped frames: jackpot letters and
// the jackpot, jigsaw pieces and the completed picture, flames and the flame
// meter, the displays before and after the server time, the jigsaw panel and
// the special symbols' explanations.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/testing/NodeFinder.h"
#include "engine/textures/Texture2D.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "kzq/core/Localization.h"
#include "kzq/core/WEvent.h"
#include "logic/ConfigMan.h"
#include "logic/EventMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "slot/SlotTestSupport.h"
#include "support/GameFixture.h"
#include "support/SlotHarness.h"
#include "support/TempDir.h"
#include "view/CoinNode.h"
#include "view/CongraPopup.h"
#include "view/FlameSymbolPopup.h"
#include "view/JackpotPopup.h"
#include "view/JackpotSymbolPopup.h"
#include "view/JigsawNode.h"
#include "view/JigsawSymbolPopup.h"
#include "view/SlotScene.h"
#include "view/bonus/JigsawBonusLayer.h"

namespace {

using namespace slottest;
using testsupport::EventJournal;
using testsupport::SlotHarness;

// Server time at the start of the tests that need it (seconds).
constexpr int64_t kServerNow = 1700000000;

class FeatureTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.reset();
        harness = std::make_unique<SlotHarness>(kMachine3x5, 41);
        game = Game::getInstance();
    }

    SlotScene* start() {
        scene = harness->start();
        return scene;
    }

    // Spins onto a plain grid with these symbols and this result queue.
    void settle(PreparedSpin spin) {
        if (spin.grid.empty()) spin.grid = plainGrid(3, 5);
        spinOnto(*harness, spin);
        ASSERT_TRUE(harness->runUntilStopped());
    }

    // The flying nodes (aura and symbol) in the overlay.
    std::vector<engine::Node*> flights() const {
        std::vector<engine::Node*> found;
        for (engine::Node* child : scene->getOverlay()->getChildren()) {
            if (!child->getChildren().empty()) {
                const auto* aura = dynamic_cast<const engine::Sprite*>(child->getChildren().front());
                if (aura != nullptr && aura->getTexture() != nullptr &&
                    aura->getTexture()->getPath() == "img/ui/slots/aura.png") {
                    found.push_back(child);
                }
            }
        }
        return found;
    }

    std::vector<int> litBulbs() const {
        std::vector<int> lit;
        for (size_t i = 0; i < scene->getHud().bulbsOn.size(); ++i) {
            if (scene->getHud().bulbsOn[i]->isVisible()) lit.push_back(static_cast<int>(i));
        }
        return lit;
    }

    std::unique_ptr<SlotHarness> harness;
    Game* game = nullptr;
    SlotScene* scene = nullptr;
};

// Offline, the flights still play, but no bulb lights, the meter does not move
// and no explanation opens; the labels keep "$0" and "offline".
TEST_F(FeatureTest, OfflineTheFlightsPlayAndTheDisplaysWait) {
    ASSERT_NE(start(), nullptr);
    PreparedSpin spin;
    spin.grid = plainGrid(3, 5);
    spin.grid[1][0] = 3;  // letter 3
    spin.grid[0][2] = kSymbolFlame;
    spin.jackpotCell = {1, 0};
    spin.flameCells = {{2, 2}};
    spin.queue = {kEventTypeJackpotSymbol, kEventTypeFlameSymbol, kEventTypeShowBetResults};
    game->jackpotHintPending = true;
    game->flameHintPending = true;
    EventJournal results({kEventTypeFlameSymbol, kEventTypeShowBetResults});
    settle(spin);
    EXPECT_EQ(flights().size(), 1u);
    harness->playFor(1.6);
    EXPECT_EQ(results.names, (std::vector<std::string>{kEventTypeFlameSymbol}));
    EXPECT_EQ(flights().size(), 1u);
    harness->playFor(1.6);
    EXPECT_EQ(results.names.size(), 2u);
    EXPECT_TRUE(flights().empty());
    EXPECT_TRUE(litBulbs().empty());
    EXPECT_FLOAT_EQ(scene->getHud().flameMeter->getPercentage(), 0.0f);
    EXPECT_EQ(scene->getHud().jackpotLabel->getString(), "$0");
    EXPECT_EQ(scene->getHud().jackpotTimeLabel->getString(), "offline");
    EXPECT_EQ(scene->getHud().flameTimeLabel->getString(), "offline");
    EXPECT_FALSE(harness->popupShows());
    EXPECT_TRUE(scene->isSpinEnabled());
}

// Three flames fly to x = (w - 400) / 2 + 100, + 200 and + 300, the first on top;
// the sequence goes on after the first flame's flight.
TEST_F(FeatureTest, ThreeFlamesSpreadOverTheMeter) {
    testsupport::setServerTime(kServerNow);
    ASSERT_NE(start(), nullptr);
    PreparedSpin spin;
    spin.grid = plainGrid(3, 5);
    for (int col : {0, 2, 4}) spin.grid[1][static_cast<size_t>(col)] = kSymbolFlame;
    spin.flameCells = {{1, 0}, {1, 2}, {1, 4}};
    spin.queue = {kEventTypeFlameSymbol, kEventTypeShowBetResults};
    game->flameProgress = 3;
    game->flameStartTime = kServerNow;
    settle(spin);
    harness->playFor(0.75);  // between the two legs, at the screen's middle height
    const auto flying = flights();
    ASSERT_EQ(flying.size(), 3u);
    std::vector<float> xs;
    std::vector<int> zs;
    for (const engine::Node* flame : flying) {
        xs.push_back(flame->getPositionX());
        zs.push_back(flame->getLocalZOrder());
        EXPECT_FLOAT_EQ(flame->getPositionY(), 160.0f);
    }
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{140.0f, 240.0f, 340.0f}));
    std::sort(zs.begin(), zs.end());
    EXPECT_EQ(zs, (std::vector<int>{1, 2, 3}));
    harness->playFor(0.8);
    // The meter shows three of 25 flames.
    harness->playFor(0.6);
    EXPECT_FLOAT_EQ(scene->getHud().flameMeter->getPercentage(), 12.0f);
    // The clock follows at the next second's tick.
    EventMan::getInstance()->dispatchEvent(kEventTypeUpdateTime);
    EXPECT_EQ(scene->getHud().flameTimeLabel->getString(), "00:20:00");
}

TEST_F(FeatureTest, TheMeterStaysWhenTheProgressIsTheOneShown) {
    testsupport::setServerTime(kServerNow);
    game->flameProgress = 5;
    ASSERT_NE(start(), nullptr);
    engine::ProgressTimer* meter = scene->getHud().flameMeter;
    EXPECT_FLOAT_EQ(meter->getPercentage(), 20.0f);
    scene->showFlameProgress(true, -1);
    EXPECT_EQ(meter->getNumberOfRunningActions(), 0u);
    game->flameProgress = 0;  // the meter's expiry
    LogicMan::getInstance()->checkFlameTime();
    EventMan::getInstance()->dispatchEvent(kEventTypeFlameExpire);
    EXPECT_EQ(meter->getNumberOfRunningActions(), 1u);
    harness->playFor(0.6);
    EXPECT_FLOAT_EQ(meter->getPercentage(), 0.0f);
    scene->showFlameProgress(true, 0);
    EXPECT_EQ(meter->getNumberOfRunningActions(), 0u);
}

// A letter lights its bulb (or darkens it when it was lit); the first letter of
// a collection explains the jackpot, whose OK goes on with the queue.
TEST_F(FeatureTest, ALetterFliesToItsBulb) {
    testsupport::setServerTime(kServerNow);
    game->jackpotFlag = 0b00001;
    game->jackpotStartTime = kServerNow;
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(litBulbs(), (std::vector<int>{0}));
    struct Case {
        int letter;
        int flagAfter;  // as the game core leaves it
        bool hint;
        std::vector<int> lit;
    };
    const Case cases[] = {{3, 0b00101, true, {0, 2}}, {1, 0b00100, false, {2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("letter " + std::to_string(c.letter));
        ASSERT_TRUE(harness->runUntilSpinEnabled());
        PreparedSpin spin;
        spin.grid = plainGrid(3, 5);
        spin.grid[2][1] = c.letter;
        spin.jackpotCell = {0, 1};
        spin.queue = {kEventTypeJackpotSymbol, kEventTypeShowBetResults};
        EventJournal results({kEventTypeShowBetResults});
        spinOnto(*harness, spin);
        game->jackpotFlag = c.flagAfter;
        game->jackpotHintPending = c.hint;
        ASSERT_TRUE(harness->runUntilStopped());
        harness->tester().advance(1.55);
        // The flight ends at its bulb.
        harness->tester().advance(0.6);
        EXPECT_EQ(litBulbs(), c.lit);
        auto* explanation = engine::testing::NodeFinder::findByClass<JackpotSymbolPopup>(scene);
        EXPECT_EQ(explanation != nullptr, c.hint);
        EXPECT_EQ(results.names.empty(), c.hint);
        EXPECT_FALSE(game->jackpotHintPending);
        if (explanation != nullptr) {
            EXPECT_EQ(explanation->desc->getString(), "Collect all five letters within 24 hours to win the jackpot.");
            ASSERT_TRUE(harness->confirmPopup() || (harness->playFor(0.5), harness->confirmPopup()));
            EXPECT_EQ(results.names.size(), 1u);
        }
    }
}

// The fifth letter: its bulb lit by force, the jackpot popup, the bulbs darken
// twice and go out, the pool empties, its coins fly to the coin node, which
// counts to the balance with the pool; then the queue goes on.
TEST_F(FeatureTest, TheFifthLetterPaysThePool) {
    testsupport::setServerTime(kServerNow);
    game->jackpotFlag = 0b01111;
    game->jackpotStartTime = kServerNow;
    game->jackpotCoins = 500000;
    ASSERT_NE(start(), nullptr);
    harness->tester().advance(1.1);
    EXPECT_EQ(scene->getHud().jackpotLabel->getString(), "$5000");
    EXPECT_EQ(litBulbs(), (std::vector<int>{0, 1, 2, 3}));
    PreparedSpin spin;
    spin.grid = plainGrid(3, 5);
    spin.grid[1][4] = 5;
    spin.jackpotCell = {1, 4};
    spin.queue = {kEventTypeJackpotComplete, kEventTypeShowBetResults};
    EventJournal results({kEventTypeShowBetResults});
    spinOnto(*harness, spin);
    // As the game core leaves it: the pool paid, the letters cleared.
    const int64_t paid = game->coins + 500000;
    game->coins = paid;
    game->jackpotShownCoins = paid;
    game->jackpotFlag = 0;
    game->jackpotCoins = 0;
    game->jackpotStartTime = 0;
    ASSERT_TRUE(harness->runUntilStopped());
    harness->tester().advance(1.6 + 0.6);  // the flight, then the last bulb fades in
    EXPECT_EQ(litBulbs(), (std::vector<int>{0, 1, 2, 3, 4}));
    auto* popup = engine::testing::NodeFinder::findByClass<JackpotPopup>(scene);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(results.names.empty());
    harness->tester().advance(4.4);  // the popup goes (4.3 s)
    EXPECT_EQ(engine::testing::NodeFinder::findByClass<JackpotPopup>(scene), nullptr);
    EXPECT_EQ(litBulbs(), (std::vector<int>{0, 1, 2, 3, 4}));  // darkening twice (2 s)
    harness->tester().advance(2.3);
    EXPECT_TRUE(litBulbs().empty());     // out in 0.5 s
    EXPECT_TRUE(results.names.empty());  // while the coins fly (1 s)
    harness->tester().advance(0.6);
    EXPECT_EQ(results.names.size(), 1u);
    EXPECT_EQ(scene->getHud().coinNode->counter.target, paid);
    EXPECT_EQ(scene->getHud().jackpotLabel->getString(), "$0");
    EXPECT_EQ(scene->getHud().jackpotTimeLabel->getString(), "00:00:00");
}

// A jigsaw piece: the panel slides out, the piece shows, the panel closes a
// second later; the first piece of a picture explains the jigsaw first.
TEST_F(FeatureTest, APieceFliesIntoThePanel) {
    ASSERT_NE(start(), nullptr);
    JigsawNode* panel = scene->getHud().jigsawNode;
    ASSERT_NE(panel, nullptr);
    const float closedX = panel->getPositionX();
    struct Case {
        int piecesAfter;
        bool explained;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.piecesAfter);
        ASSERT_TRUE(harness->runUntilSpinEnabled());
        PreparedSpin spin;
        spin.grid = plainGrid(3, 5);
        spin.grid[1][2] = kSymbolJigsaw;
        spin.jigsawCell = {1, 2};
        spin.queue = {kEventTypeJigsawSymbol, kEventTypeShowBetResults};
        EventJournal results({kEventTypeShowBetResults});
        spinOnto(*harness, spin);
        game->jigsawPieces = c.piecesAfter;
        ASSERT_TRUE(harness->runUntilStopped());
        harness->tester().advance(1.6);
        EXPECT_FLOAT_EQ(panel->getPositionX(), closedX - JigsawNode::kSlideDistance);
        EXPECT_EQ(panel->progressLabel->getString(), std::to_string(c.piecesAfter) + "/12");
        EXPECT_EQ(engine::testing::NodeFinder::findByClass<JigsawSymbolPopup>(scene) != nullptr, c.explained);
        if (c.explained) {
            harness->tester().advance(0.5);  // it pops in
            EXPECT_TRUE(harness->confirmPopup());
        } else {
            harness->tester().advance(1.05);
        }
        harness->tester().advance(0.3);
        EXPECT_FLOAT_EQ(panel->getPositionX(), closedX);
        EXPECT_EQ(results.names.size(), 1u);
    }
}

// The twelfth piece: the whole picture, the congratulation, then the jigsaw
// bonus game; its end brings a new scene that plays the rest of the queue.
TEST_F(FeatureTest, TheTwelfthPieceLeadsIntoTheJigsawBonusGame) {
    ASSERT_NE(start(), nullptr);
    PreparedSpin spin;
    spin.grid = plainGrid(3, 5);
    spin.grid[0][0] = kSymbolJigsaw;
    spin.jigsawCell = {2, 0};
    spin.queue = {kEventTypeJigsawCompleted, kEventTypeShowBetResults};
    EventJournal events({kEventTypeJigsawBonusGameEnd, kEventTypeShowBetResults});
    spinOnto(*harness, spin);
    game->jigsawPieces = 0;  // the picture completed
    ASSERT_TRUE(harness->runUntilStopped());
    harness->tester().advance(1.6);
    EXPECT_EQ(scene->getHud().jigsawNode->progressLabel->getString(), "12/12");
    for (const engine::Sprite* piece : scene->getHud().jigsawNode->pieces) EXPECT_TRUE(piece->isVisible());
    auto* congra = engine::testing::NodeFinder::findByClass<CongraPopup>(scene);
    ASSERT_NE(congra, nullptr);
    EXPECT_EQ(congra->content->getString(), "The jigsaw is complete! Play the jigsaw bonus.");
    harness->tester().advance(4.4 + 0.25);
    EXPECT_EQ(harness->scene(), nullptr);  // the jigsaw bonus game comes in
    harness->tester().advance(0.7);
    EXPECT_NE(engine::testing::NodeFinder::findByClass<JigsawBonusLayer>(harness->tester().runningScene()), nullptr);
    EXPECT_TRUE(events.names.empty());
    ASSERT_TRUE(harness->endSideGame());
    harness->playFor(0.1);
    // The new scene hears the end and plays the results from inside it.
    EXPECT_EQ(std::count(events.names.begin(), events.names.end(), kEventTypeJigsawBonusGameEnd), 1);
    EXPECT_EQ(std::count(events.names.begin(), events.names.end(), kEventTypeShowBetResults), 1);
    ASSERT_TRUE(harness->runUntilSpinEnabled());
}

// ---- the jigsaw panel ----------------------------------------------------------------------

TEST_F(FeatureTest, ThePanelShowsItsPiecesAndSlidesOnce) {
    game->jigsawMap = {5, 3, 11, 0, 1, 2, 4, 6, 7, 8, 9, 10};
    game->jigsawPieces = 0;
    ASSERT_NE(start(), nullptr);
    JigsawNode* panel = scene->getHud().jigsawNode;
    EXPECT_EQ(panel->progressLabel->getString(), "0/12");
    for (const engine::Sprite* piece : panel->pieces) EXPECT_FALSE(piece->isVisible());
    game->jigsawPieces = 3;
    panel->showPieces(-1);
    EXPECT_EQ(panel->progressLabel->getString(), "3/12");
    for (int i = 0; i < JigsawNode::kPieces; ++i) {
        EXPECT_EQ(panel->pieces[static_cast<size_t>(i)]->isVisible(), i == 5 || i == 3 || i == 11) << "piece " << i;
    }
    panel->showPieces(12);
    EXPECT_EQ(panel->progressLabel->getString(), "12/12");
    panel->hideAllPieces();
    EXPECT_EQ(panel->progressLabel->getString(), "3/12");
    // Its tab, pressed twice quickly: one slide.
    const float closedX = panel->getPositionX();
    panel->show(false);
    EXPECT_EQ(panel->getNumberOfRunningActions(), 0u);
    const engine::Size& tab = panel->leftItem->getContentSize();
    const engine::Vec2 tabAt = panel->leftItem->convertToWorldSpace(engine::Vec2(tab.width / 2, tab.height / 2));
    harness->tester().tap(tabAt);
    harness->tester().tap(tabAt);
    harness->tester().advance(0.3);
    EXPECT_TRUE(panel->isOpen());
    EXPECT_FLOAT_EQ(panel->getPositionX(), closedX - JigsawNode::kSlideDistance);
    EXPECT_FALSE(panel->leftMenu->isVisible());
    EXPECT_TRUE(panel->rightMenu->isVisible());
    const engine::Size& back = panel->rightItem->getContentSize();
    harness->tester().tap(panel->rightItem->convertToWorldSpace(engine::Vec2(back.width / 2, back.height / 2)));
    harness->tester().advance(0.3);
    EXPECT_FALSE(panel->isOpen());
    EXPECT_FLOAT_EQ(panel->getPositionX(), closedX);
}

// ---- the explanations ----------------------------------------------------------------------

TEST_F(FeatureTest, TheExplanationsNameTheirTimesAndGoOnWhenConfirmed) {
    ConfigMan* config = ConfigMan::getInstance();
    config->flameDuration = 90;
    config->jackpotDuration = 7200;
    ASSERT_NE(start(), nullptr);
    LogicMan* logic = LogicMan::getInstance();
    auto* flame = FlameSymbolPopupLoader::getInstance()->loadNode(FlameSymbolPopup::kSceneFile, nullptr);
    auto* jackpot = JackpotSymbolPopupLoader::getInstance()->loadNode(JackpotSymbolPopup::kSceneFile, nullptr);
    auto* jigsaw = JigsawSymbolPopupLoader::getInstance()->loadNode(JigsawSymbolPopup::kSceneFile, nullptr);
    ASSERT_TRUE(flame != nullptr && jackpot != nullptr && jigsaw != nullptr);
    EXPECT_EQ(flame->desc->getString(), "Collect flames within 1 minutes to fill the meter and start flame mode.");
    EXPECT_EQ(jackpot->desc->getString(), "Collect all five letters within 2 hours to win the jackpot.");
    EXPECT_EQ(jigsaw->desc->getString(), "Collect 12 pieces to play the jigsaw bonus.");
    EXPECT_EQ(flame->labelButton->getString(), "OK");
    EXPECT_EQ(flame->symbol->getTexture()->getPath(), scene->getSlotConfig()->getSymbolImage(kSymbolFlame));
    EXPECT_EQ(jigsaw->symbol->getTexture()->getPath(), scene->getSlotConfig()->getSymbolImage(kSymbolJigsaw));
    // OK: the popup goes, then the click; the next queued result starts from its exit.
    engine::AudioEngine::getInstance()->clearCalls();
    flame->retain();  // looked at after it has gone
    scene->addChild(flame, SlotScene::kPopupZOrder);
    harness->tester().advance(0.5);
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"audio/jackpot_popup.mp3"}));
    const uint64_t checks = logic->getDelayedEventChecks();
    ASSERT_TRUE(harness->confirmPopup());
    EXPECT_EQ(flame->getParent(), nullptr);
    EXPECT_EQ(logic->getDelayedEventChecks(), checks + 1);
    EXPECT_EQ(effectsPlayed().back(), "audio/btn_click.mp3");
    flame->release();
}

}  // namespace

namespace {

// The congratulations' texts are the translator's formats: each takes only the
// number it is given, and a text asking for anything else shows as it stands.
TEST_F(FeatureTest, TheCongratulationsTakeOnlyTheirNumbers) {
    struct Case {
        const char* key;
        const char* text;
        const char* queued;  // the event whose sequence opens it (none: the free-spin welcome)
        const char* shown;
    };
    const Case cases[] = {
        {"congra.freespin", "%d FREE SPINS", nullptr, "4 FREE SPINS"},
        {"congra.freespin", "FREE %s %n", nullptr, "FREE %s %n"},
        {"congra.flame", "%d SECONDS OF FLAMES", kEventTypeFlameComplete, "30 SECONDS OF FLAMES"},
        {"congra.flame", "%s%s%s", kEventTypeFlameComplete, "%s%s%s"},
        {"congra.jigsaw", "100%% DONE", kEventTypeJigsawCompleted, "100% DONE"},
        {"congra.jigsaw", "%d PIECES %s", kEventTypeJigsawCompleted, "%d PIECES %s"},
    };
    testsupport::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SetUp();
        testsupport::setServerTime(kServerNow);
        testsupport::putFile(dir.file("texts.strings"), std::string("\"") + c.key + "\" = \"" + c.text + "\";\n");
        ASSERT_TRUE(kzq::Localization::getInstance()->parseLocalizedStringFile(dir.file("texts.strings")));
        ASSERT_NE(start(), nullptr);
        if (c.queued == nullptr) {
            game->setFreeSpin(game->curSlotId, 4, game->betLevel, game->betLineCount);
            scene->showFreeSpinWelcome();
        } else {
            // Without a symbol to fly, the sequence comes to its congratulation at once.
            LogicMan::getInstance()->clearDelayedEvent();
            LogicMan::getInstance()->delayEvent(new kzq::WEvent(c.queued));
            LogicMan::getInstance()->checkDelayedEvent();
        }
        auto* congra = engine::testing::NodeFinder::findByClass<CongraPopup>(scene);
        ASSERT_NE(congra, nullptr);
        EXPECT_EQ(congra->content->getString(), c.shown);
    }
}

}  // namespace
