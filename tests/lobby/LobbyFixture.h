// Support for the lobby's tests: the view fixture (a fresh offline player, the
// game's assets and English texts, stepped frames) with scene swaps, taps on
// nodes and texts of the test's own.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/nodes/Node.h"
#include "support/TempDir.h"
#include "support/ViewFixture.h"

namespace lobbytest {

// The centre of a node's content on the screen, design points.
engine::Vec2 screenCentre(const engine::Node* node);

// The parent's first child of class T, or null.
template <class T>
T* childOf(const engine::Node* parent) {
    for (engine::Node* child : parent->getChildren()) {
        if (auto* found = dynamic_cast<T*>(child)) return found;
    }
    return nullptr;
}

class LobbyTest : public testsupport::ViewTest {
protected:
    // The view fixture, with the user defaults in a folder of the test's own.
    void SetUp() override;
    void TearDown() override;

    // Makes the scene the running one (in place of the one before) and runs a frame.
    engine::Scene* show(engine::Scene* scene);
    // A tap on the centre of the node.
    void tapOn(const engine::Node* node) { tapNode(node); }
    // The number of sounds played so far.
    static size_t clicks();
    // The running scene's child of class T (a popup), or null.
    template <class T>
    T* popupOnScene() const {
        return childOf<T>(scene());
    }
    // A task of TaskMan: its condition (type, count), rewards (type, amount) and, when
    // status is not negative, its progress.
    static void addTask(int id, int condType, int times, const std::vector<std::pair<int, int>>& rewards,
                        int status = -1, int progress = 0);
    // The localized texts become exactly these (key to text).
    void useTexts(const std::map<std::string, std::string>& texts);

    testsupport::TempDir dir;
};

}  // namespace lobbytest
