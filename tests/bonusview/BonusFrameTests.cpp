// The frame around the bonus games: a game that gives no scene, and localized
// texts that are cut to their buffers or used as formats.
#include <functional>
#include <string>
#include <vector>

#include "bonusview/BonusPlayFixture.h"
#include "engine/AssetManager.h"
#include "engine/FileUtils.h"
#include "engine/base/Director.h"
#include "engine/nodes/Label.h"
#include "engine/transitions/TransitionMoveInT.h"
#include "kzq/core/Localization.h"
#include "logic/Game.h"
#include "logic/GameEvents.h"
#include "support/TempDir.h"
#include "view/SlotScene.h"
#include "view/bonus/AerospaceBonusScene.h"
#include "view/bonus/CandyBonusScene.h"
#include "view/bonus/EgyptBonusScene.h"
#include "view/bonus/ForestBonusScene.h"
#include "view/bonus/FruitBonusScene.h"
#include "view/bonus/JigsawBonusLayer.h"
#include "view/bonus/PirateBonusScene.h"

namespace bonustest {
namespace {

using BonusFrameTest = BonusPlayTest;

// A scene file that cannot be read gives no scene: an "error:" line, the slot
// scene stays, and the game ends as one that paid nothing, so the slot scene
// hears the end and the result queue goes on.
TEST_F(BonusFrameTest, AMissingSceneFileKeepsTheSlotSceneAndEndsTheGame) {
    enterMachine(1);
    testsupport::TempDir empty;
    engine::AssetManager::setRoot(empty.path());
    engine::FileUtils::destroyInstance();
    Game::getInstance()->bonusWinCoins = 300;
    startBonusScene();
    testsupport::useGameAssets();
    EXPECT_TRUE(
        logs.contains("error:SceneReader::readNodeGraph, missing or empty file, file=ccb/PirateBonusScene.ccbi"));
    EXPECT_TRUE(logs.contains("error:LogicMan::startBonusGame, machine 1 has no bonus game 1 to show"));
    EXPECT_EQ(engine::testing::NodeFinder::findByClass<SlotScene>(scene()), slot);
    EXPECT_EQ(eventCount(kEventTypeBonusGameEnd), 1u);
    EXPECT_EQ(Game::getInstance()->bonusWinCoins, 0);
    EXPECT_EQ(Game::getInstance()->coins, kStartCoins);
}

// A localized text cut to a fixed buffer keeps whole characters, and texts
// used as formats go through the safe formatter: a translation that asks for
// what it is not given shows as it stands.
TEST_F(BonusFrameTest, LocalizedTextsAreCutOnCharactersAndFormattedSafely) {
    testsupport::TempDir dir;
    // "é" is two bytes, "关" three: the quoted text passes 31 bytes inside a character.
    testsupport::putFile(dir.file("Localized.strings"),
                         "\"matchtwo.nextlevel2\" = \"\xc3\xa9\xe5\x85\xb3\xe5\x85\xb3\xe5\x85\xb3\xe5\x85\xb3\xe5\x85"
                         "\xb3\xe5\x85\xb3\xe5\x85\xb3\xe5\x85\xb3\xe5\x85\xb3\xe5\x85\xb3\";\n"
                         "\"matchtwo.desc\" = \"%d|%s|%s|%s\";\n"
                         "\"choose.rule\" = \"%s takes %n of %d\";\n");
    ASSERT_TRUE(kzq::Localization::getInstance()->parseLocalizedStringFile(dir.file("Localized.strings")));
    enterMachine(5);
    EgyptBonusScene* egypt = startBonusGame<EgyptBonusScene>();
    ASSERT_NE(egypt, nullptr);
    const std::string desc = egypt->descLabel->getString();
    const std::string quoted = desc.substr(desc.rfind('|') + 1);
    // The opening quote, "é" and nine of the ten "关": 30 of the 31 bytes.
    EXPECT_EQ(quoted, "\"\xc3\xa9" + std::string("\xe5\x85\xb3\xe5\x85\xb3\xe5\x85\xb3\xe5\x85\xb3\xe5\x85\xb3"
                                                 "\xe5\x85\xb3\xe5\x85\xb3\xe5\x85\xb3\xe5\x85\xb3"));
    EXPECT_EQ(desc.substr(0, 2), "1|");

    enterMachine(1);
    PirateBonusScene* pirate = startBonusGame<PirateBonusScene>();
    ASSERT_NE(pirate, nullptr);
    EXPECT_EQ(pirate->titleLabel->getString(), "%s takes %n of %d");
}

// A view made without its members (a damaged file read by the reader alone)
// enters and takes its buttons' calls without touching a member it lacks.
TEST_F(BonusFrameTest, AViewWithoutItsMembersEntersAndPlaysNothing) {
    enterMachine(9);
    const std::vector<std::function<engine::Layer*()>> makers = {
        [] { return FruitBonusScene::create(); },     [] { return ForestBonusScene::create(); },
        [] { return PirateBonusScene::create(); },    [] { return EgyptBonusScene::create(); },
        [] { return AerospaceBonusScene::create(); }, [] { return CandyBonusScene::create(); },
        [] { return JigsawBonusLayer::create(); }};
    for (size_t i = 0; i < makers.size(); ++i) {
        SCOPED_TRACE(i);
        engine::Layer* layer = makers[i]();
        ASSERT_NE(layer, nullptr);
        engine::Scene* holder = engine::Scene::create();
        holder->addChild(layer);
        engine::Director::getInstance()->replaceScene(engine::TransitionMoveInT::create(0.6f, holder));
        advance(2.0);
        if (auto* fruit = dynamic_cast<FruitBonusScene*>(layer)) fruit->openSymbolCallBack(nullptr, {});
        if (auto* forest = dynamic_cast<ForestBonusScene*>(layer)) forest->higherBtnCallBack(nullptr, {});
        if (auto* pirate = dynamic_cast<PirateBonusScene*>(layer)) pirate->openSymbolCallBack(nullptr, {});
        if (auto* egypt = dynamic_cast<EgyptBonusScene*>(layer)) egypt->symbolBtnCallBack(nullptr, {});
        if (auto* aerospace = dynamic_cast<AerospaceBonusScene*>(layer)) {
            aerospace->riskBtnCallBack(nullptr, {});
            aerospace->takeBtnCallBack(nullptr, {});
        }
        if (auto* candy = dynamic_cast<CandyBonusScene*>(layer)) candy->spinBtnCallBack(nullptr, {});
        if (auto* jigsaw = dynamic_cast<JigsawBonusLayer*>(layer)) jigsaw->pieceBtnCallBack(nullptr, {});
        advance(1.0);
    }
    EXPECT_EQ(eventCount(kEventTypeBonusGameEnd), 0u);
    EXPECT_EQ(Game::getInstance()->coins, kStartCoins);
}

}  // namespace
}  // namespace bonustest
