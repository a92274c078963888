// Support for the lobby's tests: a fresh offline player, the engine stepped in
// 1/60 s frames at the game's content scale, placeholder art of known sizes, and
// taps on nodes by their place on the screen.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/testing/EngineTester.h"
#include "support/TempDir.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace lobbytest {

// Points of the tile art in these tests (its placeholder is this size).
constexpr float kTileWidth = 180.0f;
// Points of the lobby background's width.
constexpr float kBackgroundWidth = 720.0f;

// The centre of a node's content on the screen, design points.
engine::Vec2 screenCentre(const engine::Node* node);

class LobbyTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A tap on the centre of the node.
    void tapOn(const engine::Node* node);
    // Makes the scene the running one (in place of the one before) and runs a frame.
    engine::Scene* show(engine::Scene* scene);
    // The localized texts become exactly these (key to text).
    void useTexts(const std::map<std::string, std::string>& texts);

    testsupport::TempDir dir;
    engine::testing::EngineTester tester;
};

}  // namespace lobbytest
