// The example view: the version popup read from its scene file, with its members,
// selectors, loaded step and both cases of its buttons under stepped frames.
#include <string>

#include "engine/AudioEngine.h"
#include "engine/nodes/Label.h"
#include "engine/ui/ControlButton.h"
#include "support/ViewFixture.h"
#include "view/VersionUpdatePopup.h"

namespace viewtest {
namespace {

// Running total of the effect plays the audio engine has recorded, so a test compares it with an
// earlier reading or counts from its own start.
size_t clicks() { return engine::AudioEngine::getInstance()->pathsOf(engine::AudioCall::Op::PLAY_EFFECT).size(); }

using VersionUpdatePopupTest = testsupport::ViewTest;

TEST_F(VersionUpdatePopupTest, ItsFileBindsEveryMemberAndItsTextsComeFromTheLanguageFile) {
    VersionUpdatePopup* popup = open<VersionUpdatePopupLoader>(VersionUpdatePopup::kSceneFile);
    // The message is evaluated only on failure, where the last log line should tell why the load
    // gave null.
    ASSERT_NE(popup, nullptr) << logs.lines().back();
    EXPECT_TRUE(popup->isLoaded());
    EXPECT_EQ(popup->title->getString(), "NEW VERSION");
    EXPECT_EQ(popup->labelUpdate->getString(), "UPDATE");
    EXPECT_EQ(popup->content->getString(), "A new version is available with new machines and fixes.");
    // The dump must come after this, or the golden file would be compared with a half-played
    // entrance.
    advance(0.4);  // the entrance: dim layer in, pop-in over
    testsupport::expectMatchesFile(QUORVANE_VIEW_GOLDEN_DIR "/VersionUpdatePopup.txt", dump());
    EXPECT_EQ(logs.count("error:") + logs.count("assert:"), 0u);
}

TEST_F(VersionUpdatePopupTest, TheOptionalUpdateClosesOnEitherButton) {
    for (bool viaUpdate : {true, false}) {
        SCOPED_TRACE(viaUpdate ? "update" : "close");
        VersionUpdatePopup* popup = open<VersionUpdatePopupLoader>(VersionUpdatePopup::kSceneFile);
        ASSERT_NE(popup, nullptr);
        advance(0.4);
        // Read anew in each pass, since the first pass's click may still be in the total.
        const size_t before = clicks();
        tapNode(viaUpdate ? popup->updateBtn : popup->closeBtn);
        EXPECT_EQ(scene()->getChildrenCount(), 0u);  // the dim layer went with it
        EXPECT_EQ(clicks(), before + 1);
        step();
    }
}

TEST_F(VersionUpdatePopupTest, TheForcedUpdateCannotBeLeft) {
    VersionUpdatePopup* popup = open<VersionUpdatePopupLoader>(VersionUpdatePopup::kSceneFile);
    ASSERT_NE(popup, nullptr);
    popup->setForce(true);
    advance(0.4);
    EXPECT_FALSE(popup->closeBtn->isVisible());
    // The position is taken from the hidden button, so the taps below land where it would be if
    // shown.
    const engine::Vec2 closeAt = centreOf(popup->closeBtn);
    // Each round taps the update button, the hidden close button's place and a point near the
    // corner. Only the update button may sound, so two rounds make six taps but 2 clicks, and the
    // second round shows that the first left the popup working.
    for (int press = 0; press < 2; ++press) {
        tapNode(popup->updateBtn);
        tap(closeAt);
        tap(engine::Vec2(10, 10));
    }
    EXPECT_EQ(popup->getParent(), scene());
    EXPECT_EQ(clicks(), 2u);
}

}  // namespace
}  // namespace viewtest
