// The frame around the bonus games: a game that gives no scene, and localized
// texts that are cut to their buffers or used as formats.
#include <string>

#include "bonusview/BonusPlayFixture.h"
#include "engine/AssetManager.h"
#include "engine/FileUtils.h"
#include "engine/base/Director.h"
#include "engine/nodes/Label.h"
#include "kzq/core/Localization.h"
#include "logic/Game.h"
#include "logic/GameEvents.h"
#include "support/TempDir.h"
#include "view/SlotScene.h"
#include "view/bonus/EgyptBonusScene.h"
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

}  // namespace
}  // namespace bonustest
