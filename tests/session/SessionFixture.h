// The session tests' fixture: a fresh offline player on the built-in tuning, a
// running scene, the game's protocol manager set up by MsgMan, and a reference
// game server whose gateway MsgMan talks to. Frames and the hand-over drain are
// stepped by the test; replies are awaited by counting finished requests.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/testing/EngineTester.h"
#include "logic/MsgMan.h"
#include "support/TempDir.h"
#include "support/refserver/RefServer.h"

namespace kzq {
class WEvent;
}

namespace sessiontest {

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // What start-up does for the session: the first gateway request now and
    // the gateway poll every 10 s.
    void startSession();
    // Drains the hand-over queue (no frames, so no timer fires) until done()
    // holds or 20 s of wall time pass; returns done().
    bool pumpUntil(const std::function<bool()>& done);
    // Runs frames covering that much game time, draining the hand-over queue
    // before each frame.
    void advance(double seconds);
    // Waits until n requests have finished (answered or failed) in all.
    bool waitFinished(size_t n);

    // Requests finished so far, and those that ended as "kEventTypeMsgError".
    size_t finished = 0;
    size_t msgErrors = 0;
    // Exit statuses asked for, in order (the process does not end).
    std::vector<int> exits;

    engine::testing::EngineTester tester;
    testsupport::TempDir dir;
    testsupport::RefServer server;
    MsgMan::ChannelValues channel;

private:
    void onFinished(kzq::WEvent* event);
    void onMsgError(kzq::WEvent* event);
};

}  // namespace sessiontest
