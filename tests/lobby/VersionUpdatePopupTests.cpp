// The version popup as the game core opens it: forced by the server's error 2,
// it has no close button and stays whatever is pressed.
#include <gtest/gtest.h>

#include "LobbyFixture.h"
#include "engine/ui/ControlButton.h"
#include "logic/LogicMan.h"
#include "logic/S2CError.h"
#include "view/VersionUpdatePopup.h"

namespace {

using VersionUpdatePopupOpeningTest = lobbytest::LobbyTest;

TEST_F(VersionUpdatePopupOpeningTest, TheServersForcedUpdateCannotBeLeft) {
    S2CError reply;
    reply.error = S2CError::kForceUpdate;
    LogicMan::getInstance()->msgError(&reply);
    advance(0.4);
    auto* popup = popupOnScene<VersionUpdatePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isForce());
    EXPECT_FALSE(popup->closeBtn->isVisible());
    const engine::Vec2 closeAt = centreOf(popup->closeBtn);
    for (int press = 0; press < 3; ++press) {
        tapNode(popup->updateBtn);
        tap(closeAt);
        tap(engine::Vec2(5, 5));
        step();
    }
    EXPECT_EQ(popup->getParent(), scene());
    EXPECT_EQ(clicks(), 3u);
    // Any other error opens nothing.
    reply.error = 7;
    LogicMan::getInstance()->msgError(&reply);
    step();
    EXPECT_EQ(scene()->getChildrenCount(), 2u);  // the popup and its dim layer
}

}  // namespace
