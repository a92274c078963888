// The fixture of view tests: the game core reset to a new offline player, the game's
// packaged assets (resources/: scene files, texts, image sizes), English texts,
// stepped frames of 1/60 s, a stepped game clock, a counter clock that moves with the
// frames, every game event recorded, touches at design points, and the scene as text
// or as a picture. Derive a test fixture from it (or use it as is):
//
//     using VersionUpdatePopupTest = testsupport::ViewTest;
//     TEST_F(VersionUpdatePopupTest, ...) {
//         auto* popup = open<VersionUpdatePopupLoader>(VersionUpdatePopup::kSceneFile);
//         tapNode(popup->closeBtn);
//     }
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/nodes/Scene.h"
#include "engine/testing/EngineTester.h"
#include "engine/testing/LogCapture.h"
#include "support/GameFixture.h"

namespace engine {
class Node;
}

namespace testsupport {

// The packaged assets become the game's resources/ folder (with its image manifest).
void useGameAssets();

// Set (to anything) to write the golden files instead of comparing with them.
constexpr const char* kUpdateGoldenVariable = "QUORVANE_UPDATE_GOLDEN";
// Expects the text to equal the file's; with kUpdateGoldenVariable set, writes it.
void expectMatchesFile(const std::string& path, const std::string& text);

class ViewTest : public ::testing::Test {
protected:
    // z of the popups the game opens.
    static constexpr int kPopupZOrder = 999;
    // The game clock's up-time at the start (seconds).
    static constexpr int64_t kUpTimeStart = 1000;
    // The counters' clock at the start (milliseconds of the wall clock).
    static constexpr int64_t kWallClockStartMs = 1700000000000;
    // Pixels per point of the game's art.
    static constexpr float kContentScale = 2.0f;

    void SetUp() override;
    void TearDown() override;

    // Reads a view through its loader, adds it to the running scene at z and runs one
    // frame, so it has entered. Null (the test goes on to fail) when it cannot be read.
    template <class Loader>
    auto* open(const char* file, int z = kPopupZOrder) {
        auto* view = Loader::getInstance()->loadNode(file, nullptr);
        if (view != nullptr) {
            scene()->addChild(view, z);
            tester.step();
        }
        return view;
    }

    // The running scene.
    engine::Scene* scene() const { return tester.runningScene(); }
    // Whole frames of 1/60 s covering the game time.
    void advance(double seconds) { tester.advance(seconds); }
    void step(int frames = 1) { tester.step(frames); }
    // A tap at a design point (480 x 320, origin bottom left).
    void tap(const engine::Vec2& point) { tester.tap(point); }
    // A tap at the middle of a node's content rectangle.
    void tapNode(const engine::Node* node);
    // The middle of a node's content rectangle in design points.
    static engine::Vec2 centreOf(const engine::Node* node);
    // The game clock (Game's up-time, seconds) moves on; frames do not move it.
    static void advanceGameClock(int64_t seconds) { SteppedClock::advance(seconds); }
    // The counters' clock (milliseconds): the start plus the frames' game time.
    int64_t wallClockMs() const;

    // The tree under root (the running scene when null) as indented text.
    std::string dump(const engine::Node* root = nullptr) const;
    // The running scene as a PNG at an absolute path, with the names of its named
    // nodes written on it (engine/testing/SceneShot); false when it cannot be written.
    bool screenshot(const std::string& path) const;

    // Declared before the tester, so they outlive the scene it ends.
    engine::testing::LogCapture logs;
    std::unique_ptr<EventJournal> events;  // every game event, by name
    engine::testing::EngineTester tester;
};

}  // namespace testsupport
