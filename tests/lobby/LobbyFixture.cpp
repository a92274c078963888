#include "LobbyFixture.h"

#include "engine/AudioEngine.h"
#include "engine/ImageManifest.h"
#include "engine/base/Director.h"
#include "engine/nodes/Node.h"
#include "kzq/core/Localization.h"
#include "support/GameFixture.h"

namespace lobbytest {

namespace {

constexpr float kContentScale = 2.0f;
// Pixel sizes at the content scale: the tile 180 x 220 points, the background
// 720 x 245 points.
constexpr const char* kManifest = R"({
  "default": [64, 64],
  "images": {
    "img/ui/lobby/slot_bg.png": [360, 440],
    "img/ui/lobby/lobby_bg1.jpg": [1440, 490],
    "img/ui/lobby/lobby_bg2.jpg": [1440, 490]
  }
})";

}  // namespace

engine::Vec2 screenCentre(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

void LobbyTest::SetUp() {
    testsupport::resetGameCore();
    engine::AudioEngine::end();
    engine::ImageManifest::loadFromText(kManifest);
    engine::Director::getInstance()->setContentScaleFactor(kContentScale);
    useTexts({});
}

void LobbyTest::TearDown() { engine::ImageManifest::reset(); }

void LobbyTest::useTexts(const std::map<std::string, std::string>& texts) {
    // A table that has one entry at least replaces the one loaded before.
    std::string lines = "\"lobbytest.empty\" = \"\";\n";
    for (const auto& [key, text] : texts) lines += "\"" + key + "\" = \"" + text + "\";\n";
    const std::string path = dir.file("texts.strings");
    testsupport::putFile(path, lines);
    ASSERT_TRUE(kzq::Localization::getInstance()->parseLocalizedStringFile(path));
}

engine::Scene* LobbyTest::show(engine::Scene* scene) {
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene() == nullptr) return tester.runScene(scene);
    director->replaceScene(scene);
    tester.step();
    return scene;
}

void LobbyTest::tapOn(const engine::Node* node) { tester.tap(screenCentre(node)); }

}  // namespace lobbytest
