// Support for the lobby's tests: the view fixture (a fresh offline player, the
// game's assets and English texts, stepped frames) with scene swaps, taps on
// nodes and texts of the test's own.
#pragma once

#include <map>
#include <string>

#include "support/TempDir.h"
#include "support/ViewFixture.h"

namespace lobbytest {

// The centre of a node's content on the screen, design points.
engine::Vec2 screenCentre(const engine::Node* node);

class LobbyTest : public testsupport::ViewTest {
protected:
    // Makes the scene the running one (in place of the one before) and runs a frame.
    engine::Scene* show(engine::Scene* scene);
    // A tap on the centre of the node.
    void tapOn(const engine::Node* node) { tapNode(node); }
    // The localized texts become exactly these (key to text).
    void useTexts(const std::map<std::string, std::string>& texts);

    testsupport::TempDir dir;
};

}  // namespace lobbytest
