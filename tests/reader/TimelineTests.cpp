/*
 * Writes small JSON scene files, reads them with SceneReader and checks how keyed timelines drive
 * the nodes of the resulting tree. The manager of a tree is fetched from its root, and time passes
 * as the tester steps frames of 1/60 s. A timeline advances only while its root is on the running
 * scene, so most tests read, attach and listen before the first step. Node values, the list of
 * completed names and the log are then compared with what the file's keys call for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReaderFixture.h"
#include "engine/base/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/reader/SceneReader.h"
#include "engine/reader/TimelineManager.h"

namespace readertest {
namespace {

using engine::Node;
using engine::SceneReader;
using engine::TimelineManager;

// The static values differ from the keys on purpose. Rotation 5 is not the first "Fall" key (0)
// and opacity 200 is neither "Glow" key, so a test can tell a value put back from the file from
// one set by a key.
const char* const kCoinFile = R"({
  "version": 1,
  "timelines": [
    {"name": "Fall", "length": 1.0, "autoplay": true},
    {"name": "Glow", "length": 0.5}
  ],
  "root": {"class": "Node", "properties": {"name": "root"}, "children": [
    {"class": "Node", "properties": {"name": "coin", "position": [10, 300], "opacity": 200, "rotation": 5},
     "keyframes": {
       "Fall": {
         "position": [{"time": 0, "value": [10, 300]}, {"time": 1.0, "value": [10, 0]}],
         "rotation": [{"time": 0, "value": 0}, {"time": 0.5, "value": 180, "easing": "instant"},
                      {"time": 1.0, "value": 360}]
       },
       "Glow": {"opacity": [{"time": 0, "value": 0}, {"time": 0.5, "value": 255}]}
     }}
  ]}
})";

class TimelineTest : public ReaderTest {
protected:
    // Reads the file and puts its root on the running stage.
    Node* readOnStage(const std::string& file) {
        // A scene the test already runs is kept, so several roots can share one stage.
        if (!tester.runningScene()) tester.runScene(engine::Scene::create());
        SceneReader reader(library);
        Node* root = reader.readNodeGraph(file);
        // A failed read comes back as null, for the ASSERT_NE in the calling test to report.
        if (!root) return nullptr;
        tester.runningScene()->addChild(root);
        return root;
    }
    // Records the completions of the root's manager.
    void listen(TimelineManager* manager) {
        // The callback captures the fixture, so it must not be called after the test ends. Set
        // before the first step, it misses no completion, although an autoplay timeline is already
        // running by then.
        manager->setCompletedCallback([this](const std::string& name) { completed.push_back(name); });
    }
    // Names in order of completion. The fixture is built anew for each test, so the list starts
    // empty.
    std::vector<std::string> completed;
};

TEST_F(TimelineTest, AutoplayTimelineReachesItsKeysAtTheirTimesAndCompletesOnce) {
    writeScene("ccb/SpinCoinAnim.ccbi", kCoinFile);
    Node* root = readOnStage("ccb/SpinCoinAnim.ccbi");
    ASSERT_NE(root, nullptr);
    TimelineManager* manager = TimelineManager::getFor(root);
    ASSERT_NE(manager, nullptr);
    listen(manager);
    // Autoplay has taken effect during the read, before a frame has run.
    EXPECT_EQ(manager->getRunningTimelineName(), "Fall");
    EXPECT_EQ(manager->getTimelineNames(), (std::vector<std::string>{"Fall", "Glow"}));
    EXPECT_EQ(manager->getAutoplayTimelineName(), "Fall");
    EXPECT_DOUBLE_EQ(manager->getTimelineLength("Glow"), 0.5);
    // An unknown name gives -1, which no real timeline can have because negative lengths are
    // rejected on reading.
    EXPECT_DOUBLE_EQ(manager->getTimelineLength("None"), -1.0);
    Node* coin = root->getChildByName("coin");

    struct Case {
        int frames;  // frames of 1/60 s run since the start
        float y;
        float rotation;
    };
    // Height falls evenly from 300 to 0 in 60 frames: after 15 frames 300 - 300 * 15/60 = 225,
    // after 59 it is 5. Rotation goes from 0 to 180 in the first 30 frames, so it is 90 at frame
    // 15.
    const Case cases[] = {
        {0, 300, 0},                   // the first keys apply at once
        {15, 225, 90},                 // a quarter of the way
        {30, 150, 180},                // the instant key holds from here ...
        {45, 75, 180},  {59, 5, 180},  // ... until the next key's time
        {60, 0, 360},                  // exact end values
    };
    int ran = 0;
    for (const Case& c : cases) {
        // The table counts frames from the start, so only the difference is stepped; the first row
        // steps none and sees the state right after the read.
        tester.step(c.frames - ran);
        ran = c.frames;
        EXPECT_NEAR(coin->getPositionY(), c.y, 1e-3) << c.frames;
        EXPECT_EQ(coin->getPositionX(), 10.0f) << c.frames;
        EXPECT_NEAR(coin->getRotation(), c.rotation, 1e-3) << c.frames;
        // Completion comes in frame 60 itself, not one frame early or late.
        EXPECT_EQ(completed.size(), c.frames == 60 ? 1u : 0u) << c.frames;
    }
    // Exact comparison, unlike the tolerance in the loop: the end must land on the last key's
    // value without rounding left over.
    EXPECT_EQ(coin->getPositionY(), 0.0f);
    EXPECT_EQ(coin->getRotation(), 360.0f);
    EXPECT_EQ(completed, (std::vector<std::string>{"Fall"}));
    EXPECT_EQ(manager->getRunningTimelineName(), "");
    EXPECT_EQ(coin->getOpacity(), 200);  // not animated by "Fall"

    // Two more seconds would reveal a second completion or a coin that keeps moving, as "Fall"
    // names no next timeline.
    tester.advance(2.0);
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_EQ(coin->getPositionY(), 0.0f);
}

TEST_F(TimelineTest, RunningByNameRestartsAndPutsBackWhatTheTimelineDoesNotAnimate) {
    writeScene("ccb/SpinCoinAnim.ccbi", kCoinFile);
    Node* root = readOnStage("ccb/SpinCoinAnim.ccbi");
    ASSERT_NE(root, nullptr);
    TimelineManager* manager = TimelineManager::getFor(root);
    listen(manager);
    Node* coin = root->getChildByName("coin");
    // Half of "Fall" leaves the coin at height 150 and rotation 180, so the values put back below
    // are real changes.
    tester.advance(0.5);

    ASSERT_TRUE(manager->runTimeline("Glow"));
    // The file's values for what "Glow" does not animate, its first key for the rest.
    EXPECT_EQ(coin->getPosition(), engine::Vec2(10, 300));
    EXPECT_EQ(coin->getRotation(), 5.0f);
    // The first key applies within runTimeline, with no frame stepped in between.
    EXPECT_EQ(coin->getOpacity(), 0);
    tester.step(15);
    // Halfway from 0 to 255 is 127.5, so either way of rounding passes.
    EXPECT_NEAR(coin->getOpacity(), 128, 1);
    EXPECT_EQ(coin->getPosition(), engine::Vec2(10, 300));  // "Fall" was stopped
    tester.step(15);
    EXPECT_EQ(coin->getOpacity(), 255);
    // "Fall" was cut off at 0.5 s and does not report a completion.
    EXPECT_EQ(completed, (std::vector<std::string>{"Glow"}));

    EXPECT_FALSE(manager->runTimeline("NoSuchTimeline"));
    EXPECT_TRUE(logs.contains("error:TimelineManager::runTimeline, no timeline, name=NoSuchTimeline"));

    // Running a timeline again starts it over; its unanimated opacity goes back.
    ASSERT_TRUE(manager->runTimeline("Fall"));
    EXPECT_EQ(coin->getOpacity(), 200);
    tester.advance(1.0);
    EXPECT_EQ(coin->getPositionY(), 0.0f);
    EXPECT_EQ(completed, (std::vector<std::string>{"Glow", "Fall"}));
}

TEST_F(TimelineTest, KeysHoldSwitchAndEaseAsTheFileSays) {
    // The tracks start at different times: color and scale at 0, position at 0.25 s, visible at
    // 0.5 s with a single key.
    writeScene("ccb/Keys.ccbi", R"({
      "timelines": [{"name": "Show", "length": 1.0, "autoplay": true}],
      "root": {"class": "Node", "children": [
        {"class": "Node", "properties": {"name": "a", "visible": true, "position": [1, 2], "color": [9, 9, 9]},
         "keyframes": {"Show": {
           "visible": [{"time": 0.5, "value": false}],
           "position": [{"time": 0.25, "value": [100, 2]}, {"time": 0.75, "value": [200, 2]}],
           "color": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [255, 128, 0]}],
           "scale": [{"time": 0, "value": 0, "easing": "backOut"}, {"time": 1, "value": [1, 2]}]
         }}}]}})");
    Node* root = readOnStage("ccb/Keys.ccbi");
    ASSERT_NE(root, nullptr);
    Node* a = root->getChildByName("a");
    EXPECT_EQ(a->getPosition(), engine::Vec2(1, 2));  // the file's value until the first key
    // A key at time 0 replaces the file's color 9, 9, 9 at once.
    EXPECT_EQ(a->getColor(), engine::Color3B(0, 0, 0));
    float highestScale = 0.0f;
    for (int frame = 1; frame <= 60; ++frame) {
        tester.step(1);
        // The peak is gathered every frame because the overshoot is gone again by the last one.
        highestScale = std::max(highestScale, a->getScaleX());
        // Frame 14 is just short of the first position key at 0.25 s, so there is no drift from
        // the file's value towards it; frame 15 lands on the key.
        if (frame == 14) {
            EXPECT_EQ(a->getPosition(), engine::Vec2(1, 2));
        }
        if (frame == 15) {
            EXPECT_EQ(a->getPositionX(), 100.0f);
        }
        if (frame == 29) {
            EXPECT_TRUE(a->isVisible());
        }
        // Frame 30 is 0.5 s, midway between the position keys at 0.25 and 0.75 s, hence 150. Color
        // is halfway too: 127.5 and 64.
        if (frame == 30) {
            EXPECT_FALSE(a->isVisible());
            EXPECT_NEAR(a->getPositionX(), 150.0f, 1e-2);
            EXPECT_NEAR(a->getColor().r, 128, 1);
            EXPECT_NEAR(a->getColor().g, 64, 1);
        }
        if (frame == 45) {
            EXPECT_EQ(a->getPositionX(), 200.0f);
        }
    }
    EXPECT_GT(highestScale, 1.0f);  // back-out overshoots on the way
    EXPECT_EQ(a->getScaleX(), 1.0f);
    EXPECT_EQ(a->getScaleY(), 2.0f);
    EXPECT_EQ(a->getColor(), engine::Color3B(255, 128, 0));
    EXPECT_EQ(a->getPositionX(), 200.0f);
    EXPECT_EQ(logs.count("error:"), 0u);
}

TEST_F(TimelineTest, ChainedTimelineLoopsUnlessTheCallbackRunsAnother) {
    // "Spin" names itself as next, which makes it loop.
    writeScene("ccb/BonusCoinAnim.ccbi", R"({
      "timelines": [{"name": "Spin", "length": 0.5, "autoplay": true, "next": "Spin"},
                    {"name": "Rest", "length": 0.25}],
      "root": {"class": "Node", "keyframes": {"Spin": {
          "rotation": [{"time": 0, "value": 0}, {"time": 0.5, "value": 360}]}}}})");
    Node* root = readOnStage("ccb/BonusCoinAnim.ccbi");
    ASSERT_NE(root, nullptr);
    TimelineManager* manager = TimelineManager::getFor(root);
    listen(manager);
    tester.advance(0.25);
    EXPECT_NEAR(root->getRotation(), 180.0f, 1e-2);
    tester.advance(0.25);
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_EQ(manager->getRunningTimelineName(), "Spin");  // again
    // The restart applies the first key in the same frame, so the end value 360 is already
    // replaced by 0.
    EXPECT_EQ(root->getRotation(), 0.0f);
    tester.advance(1.0);
    // One second holds two more rounds of 0.5 s, on top of the first completion.
    EXPECT_EQ(completed.size(), 3u);
    EXPECT_EQ(manager->getRunningTimelineName(), "Spin");

    manager->setCompletedCallback([&](const std::string& name) {
        completed.push_back(name);
        // Starting a timeline from inside the completion callback takes precedence over the file's
        // "next", so "Spin" does not start again.
        if (name == "Spin") manager->runTimeline("Rest");
    });
    tester.advance(0.5);
    EXPECT_EQ(manager->getRunningTimelineName(), "Rest");
    tester.advance(0.25);
    EXPECT_EQ(completed.back(), "Rest");
    // "Rest" has no next timeline, so nothing runs after it.
    EXPECT_EQ(manager->getRunningTimelineName(), "");
}

TEST_F(TimelineTest, TimelineWaitsWhileItsRootIsOffStage) {
    writeScene("ccb/SpinCoinAnim.ccbi", kCoinFile);
    tester.runScene(engine::Scene::create());
    SceneReader reader(library);
    Node* root = reader.readNodeGraph("ccb/SpinCoinAnim.ccbi");
    ASSERT_NE(root, nullptr);
    // No parent holds the root while frames run off stage, so the test keeps its own reference
    // until the release at the end.
    root->retain();
    listen(TimelineManager::getFor(root));
    // Twice the length of "Fall", enough to finish it if time counted off stage.
    tester.advance(2.0);
    Node* coin = root->getChildByName("coin");
    EXPECT_EQ(coin->getPositionY(), 300.0f);
    EXPECT_TRUE(completed.empty());

    tester.runningScene()->addChild(root);
    tester.advance(0.5);
    // Half a second on stage gives half the fall: the two seconds before were not counted.
    EXPECT_NEAR(coin->getPositionY(), 150.0f, 1e-3);
    tester.advance(0.5);
    EXPECT_EQ(completed, (std::vector<std::string>{"Fall"}));
    root->release();
}

TEST_F(TimelineTest, RootRemovedWhileItsTimelineRunsFreesEverything) {
    writeScene("ccb/SpinCoinAnim.ccbi", kCoinFile);
    tester.runScene(engine::Scene::create());
    tester.step(1);
    // Counted after one frame with the empty scene running, so the scene itself belongs to the
    // baseline.
    const size_t baseline = engine::Ref::liveCount();
    for (int i = 0; i < 3; ++i) {
        Node* root = readOnStage("ccb/SpinCoinAnim.ccbi");
        ASSERT_NE(root, nullptr);
        // The waits of 0, 0.2 and 0.4 s put the roots at different points of "Fall". The second is
        // removed at 0.2 s in mid-run, the other two by their own completion during the final
        // advance.
        tester.advance(0.2 * i);
        // The coin fountain's way out: removed from its own completion.
        TimelineManager::getFor(root)->setCompletedCallback([root](const std::string&) { root->removeFromParent(); });
        if (i == 1) root->removeFromParent();
    }
    tester.advance(1.5);
    EXPECT_EQ(tester.runningScene()->getChildrenCount(), 0u);
    EXPECT_EQ(engine::Ref::liveCount(), baseline);
}

TEST_F(TimelineTest, FilesWithoutTimelinesStillHaveAManager) {
    writeScene("ccb/Plain.ccbi", R"({"root": {"class": "Layer"}})");
    SceneReader reader(library);
    Node* root = reader.readNodeGraph("ccb/Plain.ccbi");
    ASSERT_NE(root, nullptr);
    TimelineManager* manager = TimelineManager::getFor(root);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->getRootNode(), root);
    EXPECT_TRUE(manager->getTimelineNames().empty());
    EXPECT_EQ(manager->getRunningTimelineName(), "");
    EXPECT_FALSE(manager->runTimeline("CoinVerticalFall"));
    // The root has no children, so this asks for the manager of null and expects null back.
    EXPECT_EQ(TimelineManager::getFor(root->getChildren().empty() ? nullptr : root->getChildren()[0]), nullptr);
    // A node that did not come from the reader has no manager.
    EXPECT_EQ(TimelineManager::getFor(Node::create()), nullptr);
}

TEST_F(TimelineTest, FaultyTimelineEntriesAreLoggedAndSkipped) {
    struct Case {
        const char* timelines;
        const char* keyframes;
        const char* message;
    };
    // Each row holds one fault. Among them, "visible" takes true or false but not 1, and "out" is
    // refused as an easing although "instant" and "backOut" are accepted elsewhere.
    const Case cases[] = {
        {R"([{"name": "A", "length": 1}, {"name": "A", "length": 2}])", "{}", "timeline named twice"},
        {R"([{"name": "A", "length": -1}])", "{}", "bad timeline entry"},
        {R"([{"length": 1}])", "{}", "bad timeline entry"},
        {R"({"name": "A"})", "{}", "timelines is not a list"},
        {R"([{"name": "A", "length": 1, "next": "B"}])", "{}", "next timeline unknown"},
        {R"([{"name": "A", "length": 1, "autoplay": true}, {"name": "B", "length": 1, "autoplay": true}])", "{}",
         "second autoplay timeline"},
        {R"([{"name": "A", "length": 1, "speed": 2}])", "{}", "unknown key"},
        {R"([{"name": "A", "length": 1}])", R"({"B": {"rotation": [{"time": 0, "value": 1}]}})",
         "unknown timeline or bad tracks"},
        {R"([{"name": "A", "length": 1}])", R"({"A": {"skew": [{"time": 0, "value": 1}]}})", "bad track"},
        {R"([{"name": "A", "length": 1}])", R"({"A": {"rotation": []}})", "bad track"},
        {R"([{"name": "A", "length": 1}])", R"({"A": {"rotation": [{"time": -1, "value": 1}]}})", "bad track"},
        {R"([{"name": "A", "length": 1}])", R"({"A": {"rotation": [{"time": 0, "value": 1, "easing": "out"}]}})",
         "bad track"},
        {R"([{"name": "A", "length": 1}])", R"({"A": {"rotation": [{"time": 0, "value": 1, "easing": "wobble"}]}})",
         "bad track"},
        {R"([{"name": "A", "length": 1}])", R"({"A": {"visible": [{"time": 0, "value": 1}]}})", "bad track"},
        {R"([{"name": "A", "length": 1}])", R"([1])", "keyframes is not an object"},
    };
    for (const Case& c : cases) {
        // Without clearing, errors of earlier rows would add to the count of exactly one.
        logs.clear();
        // Both columns are pasted in as raw JSON, so a row can also give a value of the wrong
        // kind, such as an object for the list of timelines.
        writeScene("ccb/Faulty.ccbi", std::string(R"({"timelines": )") + c.timelines +
                                          R"(, "root": {"class": "Node", "keyframes": )" + c.keyframes + "}}");
        SceneReader reader(library);
        Node* root = reader.readNodeGraph("ccb/Faulty.ccbi");
        ASSERT_NE(root, nullptr) << c.message;
        EXPECT_TRUE(logs.contains(c.message)) << c.message;
        // One fault gives one error, with no follow-up errors from the entry that was dropped.
        EXPECT_EQ(logs.count("error:"), 1u) << c.message;
        ASSERT_NE(TimelineManager::getFor(root), nullptr);
    }
}

}  // namespace
}  // namespace readertest
