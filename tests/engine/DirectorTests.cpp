/*
 * Drives the Director frame by frame through an EngineTester and checks scene changes, refused
 * calls, sizes, frame control and purge hooks. Scenes under test can carry a recording layer that
 * writes lifecycle and touch events into a Journal, and comparing the whole journal pins the order
 * of the events as well as their presence. replaceScene and runWithScene merely queue a scene; the
 * change happens in the next step, so the expectations follow a step. Transition lengths are
 * counted in frames of 1/60 s, which makes 0.6 s equal to 36 steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingLayer.h"
#include "engine/Engine.h"
#include "engine/testing/EngineTester.h"
#include "engine/testing/LogCapture.h"

namespace {

using namespace engine;
using engine::testing::EngineTester;
using engine::testing::LogCapture;
using enginetest::Journal;
using enginetest::RecordingLayer;

// A scene holding a recording layer that claims every touch and notes it.
Scene* recordedScene(const std::string& label, Journal* journal) {
    Scene* scene = Scene::create();
    RecordingLayer* layer = RecordingLayer::create(label, journal);
    auto* listener = EventListenerTouchOneByOne::create();
    // The lambdas copy the label but keep the raw journal pointer, so the journal has to live as
    // long as the layer and its listener.
    listener->onTouchBegan = [label, journal](Touch*, Event*) {
        journal->push_back(label + ":touch");
        // Returning true claims the touch, and a claimed touch is what produces the touchCancelled
        // entry when a transition starts.
        return true;
    };
    listener->onTouchCancelled = [label, journal](Touch*, Event*) { journal->push_back(label + ":touchCancelled"); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
    scene->addChild(layer);
    return scene;
}

TEST(DirectorTest, FadeThroughBlackSwapsScenesAfterItsTimeAndBlocksTouches) {
    Journal journal;  // outlives the tester, which ends the scene
    EngineTester tester;
    tester.runScene(recordedScene("lobby", &journal));
    tester.touchBegan(Vec2(5, 5));  // a finger is down when the change comes
    // Drops the entries of the lobby's entry and of the touch, so that the comparisons below begin
    // with the change itself.
    journal.clear();

    Scene* slot = recordedScene("slot", &journal);
    auto* fade = TransitionFade::create(0.6f, slot);
    Director::getInstance()->replaceScene(fade);
    // Frame 1 of 36. The open touch is cancelled before the lobby starts to exit and the slot
    // enters. From here on the running scene is the incoming one, and the transition is reported
    // separately.
    tester.step();
    EXPECT_EQ(journal, Journal({"lobby:touchCancelled", "lobby:exitStart", "slot:enter"}));
    EXPECT_EQ(Director::getInstance()->getRunningTransition(), fade);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), slot);
    EXPECT_TRUE(Director::getInstance()->getEventDispatcher()->areTouchesBlocked());
    // This tap falls into the blocked period; the journal size of 3 checked further down shows
    // that it left no entry.
    tester.tap(Vec2(5, 5));

    // 1 + 17 = 18 frames are 0.3 s, where the cover is opaque and hides the switch to the incoming
    // scene.
    tester.step(17);  // half way: black
    EXPECT_EQ(fade->getCover()->getOpacity(), 255);
    EXPECT_TRUE(fade->isShowingInScene());
    tester.step(17);  // the frame before 0.6 s
    EXPECT_GT(fade->getCover()->getOpacity(), 0);
    EXPECT_EQ(journal.size(), 3u) << "no touch went through, nothing finished";

    // Frame 36 ends the transition: the lobby exits and is cleaned up before the slot hears
    // didFinish, and its deletion comes last.
    tester.step();
    EXPECT_EQ(journal, Journal({"lobby:touchCancelled", "lobby:exitStart", "slot:enter", "lobby:exit", "lobby:cleanup",
                                "slot:didFinish", "lobby:deleted"}));
    EXPECT_EQ(Director::getInstance()->getRunningTransition(), nullptr);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), slot);
    EXPECT_FALSE(Director::getInstance()->getEventDispatcher()->areTouchesBlocked());
    tester.tap(Vec2(5, 5));
    EXPECT_EQ(journal.back(), "slot:touch");
}

TEST(DirectorTest, MoveInFromTheTopLandsTheSceneInPlace) {
    EngineTester tester;
    tester.runScene(Scene::create());
    Scene* bonus = Scene::create();
    Director::getInstance()->replaceScene(TransitionMoveInT::create(0.6f, bonus));
    tester.step();
    float lastY = bonus->getPositionY();
    EXPECT_GT(lastY, 0.0f);
    EXPECT_LT(lastY, 320.0f);
    // The step above was frame 1, so the loop covers frames 2 to 35 and y must fall strictly in
    // each. The step after the loop is frame 36, which has to land exactly on zero.
    for (int frame = 2; frame < 36; ++frame) {
        tester.step();
        EXPECT_LT(bonus->getPositionY(), lastY) << "frame " << frame;
        lastY = bonus->getPositionY();
    }
    EXPECT_NE(Director::getInstance()->getRunningTransition(), nullptr);
    tester.step();
    EXPECT_EQ(bonus->getPosition(), Vec2::ZERO);
    EXPECT_EQ(Director::getInstance()->getRunningTransition(), nullptr);
    EXPECT_TRUE(bonus->isTransitionFinished());
}

TEST(DirectorTest, AChangeDuringATransitionFinishesItFirst) {
    Journal journal;  // outlives the tester, which ends the scene
    EngineTester tester;
    tester.runScene(recordedScene("lobby", &journal));
    Director::getInstance()->replaceScene(TransitionMoveInT::create(0.6f, recordedScene("bonus", &journal)));
    // After 10 of the 36 frames both lobby and bonus have entered and neither has finished.
    tester.step(10);
    journal.clear();
    Director::getInstance()->replaceScene(recordedScene("slot", &journal));
    // One step does the entire work: the pending move is completed, bonus then leaves as an
    // ordinary running scene, and slot enters. Slot comes without a transition, so its didFinish
    // follows at once.
    tester.step();
    EXPECT_EQ(journal, Journal({"lobby:exit", "lobby:cleanup", "bonus:didFinish", "lobby:deleted", "bonus:exitStart",
                                "bonus:exit", "bonus:cleanup", "bonus:deleted", "slot:enter", "slot:didFinish"}));
    EXPECT_FALSE(Director::getInstance()->getEventDispatcher()->areTouchesBlocked());
}

TEST(DirectorTest, PlainReplacementAndRefusedCalls) {
    Journal journal;
    EngineTester tester;
    LogCapture capture;
    Scene* first = recordedScene("first", &journal);
    Director::getInstance()->runWithScene(first);
    // The scene queued first stays. This call, the null replacement below and the later
    // replacement of first by itself make up the three errors counted.
    Director::getInstance()->runWithScene(Scene::create());  // one is waiting already
    Director::getInstance()->replaceScene(nullptr);
    tester.step();
    EXPECT_EQ(Director::getInstance()->getRunningScene(), first);
    Director::getInstance()->replaceScene(first);  // runs already
    EXPECT_EQ(capture.count("error:Director::"), 3u);
    EXPECT_EQ(TransitionFade::create(0.6f, nullptr), nullptr);

    journal.clear();
    // Both replacements fall into the same frame, so dropped never enters and its sole entry is
    // its deletion.
    Director::getInstance()->replaceScene(recordedScene("dropped", &journal));
    Director::getInstance()->replaceScene(recordedScene("second", &journal));  // the last one wins
    tester.step();
    EXPECT_EQ(journal, Journal({"first:exitStart", "first:exit", "first:cleanup", "first:deleted", "second:enter",
                                "second:didFinish", "dropped:deleted"}));
}

TEST(DirectorTest, SizesScaleAndFrameControl) {
    EngineTester tester;
    Director* director = Director::getInstance();
    EXPECT_EQ(director->getWinSize(), Size(480, 320));
    EXPECT_EQ(director->getVisibleSize(), Size(480, 320));
    EXPECT_EQ(director->getVisibleOrigin(), Vec2::ZERO);
    // The factor changes the size in pixels, not in points: 480 x 320 times 2 gives 960 x 640.
    director->setContentScaleFactor(2.0f);
    EXPECT_EQ(director->getWinSizeInPixels(), Size(960, 640));
    director->getOpenGLView()->setFrameSize(Size(1280, 720));
    EXPECT_EQ(director->getWinSize(), Size(480, 320)) << "the design size does not follow the screen";
    EXPECT_NEAR(director->getAnimationInterval(), 1.0 / 60.0, 1e-7);

    Scene* scene = tester.runScene(Scene::create());
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    // Steps taken while stopped neither advance the action nor count as frames; the total stays at
    // the one frame that runScene took.
    director->stopAnimation();
    tester.step(30);
    EXPECT_EQ(node->getPositionX(), 0.0f) << "no frames run in the background";
    EXPECT_EQ(director->getTotalFrames(), 1u);
    director->startAnimation();
    // MoveBy covers 60 points in 1 s, so 30 frames give 30 points. Elapsed time counts 1 + 30
    // frames and leaves out the 30 stopped steps.
    tester.step(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30.0f);
    EXPECT_NEAR(director->getElapsedTime(), 31.0 / 60.0, 1e-6);
}

TEST(DirectorTest, PurgeRunsTheCachesHooksInOrder) {
    EngineTester tester;
    std::vector<std::string> calls;
    Director* director = Director::getInstance();
    director->addPurgeHook("textures", [&calls]() { calls.push_back("textures"); });
    director->addPurgeHook("frames", [&calls]() { calls.push_back("frames"); });
    // Adding a hook under a name already in use replaces its function but keeps its place, so the
    // new textures hook still runs before frames.
    director->addPurgeHook("textures", [&calls]() { calls.push_back("textures v2"); });
    director->purgeCachedData();
    EXPECT_EQ(calls, (std::vector<std::string>{"textures v2", "frames"}));
    // The hooks hold a reference to the local vector, so they are taken out while it still exists.
    director->removePurgeHook("textures");
    director->removePurgeHook("frames");
    calls.clear();
    director->purgeCachedData();
    EXPECT_TRUE(calls.empty());
}

}  // namespace
