/*
 * Checks when nodes enter, finish entering, exit, are cleaned up and are deleted, and what happens
 * to their actions and timers meanwhile. Recording layers write these events into a Journal shared
 * by the nodes of a test, and exact comparisons fix the order: each phase runs through parent and
 * children before the next phase begins. Nodes are reference counted, with a pool that lets go at
 * the end of a frame, so tests that look at a node after its removal retain it first. The journal
 * is declared before the tester because locals are destroyed in reverse order and ending the scene
 * still writes to it.
 */
#include <gtest/gtest.h>

#include "RecordingLayer.h"
#include "engine/Engine.h"
#include "engine/testing/EngineTester.h"

namespace {

using namespace engine;
using engine::testing::EngineTester;
using enginetest::Journal;
using enginetest::RecordingLayer;

TEST(NodeLifecycleTest, FirstSceneAndItsChildrenEnterOnTheFirstFrame) {
    Journal journal;  // outlives the tester, which ends the scene
    EngineTester tester;
    // Despite its name this variable is the layer; the Scene is root, which has no entries of its
    // own in the journal.
    RecordingLayer* scene = RecordingLayer::create("layer", &journal);
    Scene* root = Scene::create();
    root->addChild(scene);
    scene->addChild(RecordingLayer::create("child", &journal));
    Director::getInstance()->runWithScene(root);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr) << "the scene starts with the next frame";
    EXPECT_TRUE(journal.empty());
    tester.step();
    EXPECT_EQ(Director::getInstance()->getRunningScene(), root);
    EXPECT_EQ(journal, Journal({"layer:enter", "child:enter", "layer:didFinish", "child:didFinish"}));
}

TEST(NodeLifecycleTest, PopupAddedToARunningSceneEntersAtOnce) {
    Journal journal;  // outlives the tester, which ends the scene
    EngineTester tester;
    Scene* scene = tester.runScene(Scene::create());
    RecordingLayer* popup = RecordingLayer::create("popup", &journal);
    popup->addChild(RecordingLayer::create("button", &journal));
    // The parent is already running, so both entry phases happen inside addChild, without a step
    // in between.
    scene->addChild(popup, 999);
    EXPECT_EQ(journal, Journal({"popup:enter", "button:enter", "popup:didFinish", "button:didFinish"}));
    EXPECT_TRUE(popup->isRunning());

    journal.clear();
    // Removal runs exitStart, exit and cleanup within the call, but nothing is deleted yet: the
    // comparison finds no such entry until the next step has emptied the pool.
    popup->removeFromParent();
    EXPECT_EQ(journal, Journal({"popup:exitStart", "button:exitStart", "popup:exit", "button:exit", "popup:cleanup",
                                "button:cleanup"}));
    tester.step();
    EXPECT_EQ(journal.back(), "button:deleted");
}

// Puts a companion into its parent when it has entered, at its own z, and moves
// itself above it: the way a modal popup places its dim layer.
class CompanionLayer : public RecordingLayer {
public:
    static CompanionLayer* create(Journal* journal) {
        auto* layer = new CompanionLayer(journal);
        layer->init();
        layer->autorelease();
        return layer;
    }
    void onEnterTransitionDidFinish() override {
        // The base call comes first so that popup:didFinish is recorded before the companion's own
        // entries.
        RecordingLayer::onEnterTransitionDidFinish();
        // A second entry finds the companion already placed. Without this check it would be added
        // again although it has a parent.
        if (companion_->getParent()) return;
        // At an equal z the newcomer lands above this layer, so reordering this layer to its own z
        // makes it the latest arrival and puts it back on top.
        getParent()->addChild(companion_, getLocalZOrder());
        getParent()->reorderChild(this, getLocalZOrder());
    }

private:
    explicit CompanionLayer(Journal* journal)
        : RecordingLayer("popup", journal), companion_(RecordingLayer::create("dim", journal)) {
        // The companion has no parent until this layer has entered, so this reference keeps it
        // alive until then. The destructor gives it back.
        companion_->retain();
    }
    ~CompanionLayer() override { companion_->release(); }

    RecordingLayer* companion_;
};

TEST(NodeLifecycleTest, SiblingAddedDuringEntryEntersExactlyOnce) {
    Journal journal;  // outlives the tester, which ends the scene
    EngineTester tester;
    // Added before the scene runs, so the siblings are added while the scene walks its children.
    Scene* scene = Scene::create();
    CompanionLayer* popup = CompanionLayer::create(&journal);
    scene->addChild(popup, 999);
    tester.runScene(scene);
    // The exact comparison would show a second dim:enter if the scene's walk over its children
    // also reached the sibling added during it.
    EXPECT_EQ(journal, Journal({"popup:enter", "popup:didFinish", "dim:enter", "dim:didFinish"}));
    ASSERT_EQ(scene->getChildrenCount(), 2u);
    EXPECT_EQ(scene->getChildren().back(), popup) << "the popup is drawn above its companion";

    // Entering again while the companion is still placed adds nothing.
    journal.clear();
    // The scene's reference goes away with removeChild, so the popup needs one of its own until it
    // is added again.
    popup->retain();
    // Passing false leaves out the cleanup phase, which is why no popup:cleanup appears below.
    scene->removeChild(popup, false);
    scene->addChild(popup, 999);
    popup->release();
    EXPECT_EQ(scene->getChildrenCount(), 2u);
    EXPECT_EQ(journal, Journal({"popup:exitStart", "popup:exit", "popup:enter", "popup:didFinish"}));
}

TEST(NodeLifecycleTest, RemovalWithCleanupStopsActionsAndTimersWithoutItTheyResume) {
    EngineTester tester;
    Scene* scene = tester.runScene(Scene::create());
    // With clean-up the action and the timer are gone after removal; without it both remain
    // registered but stand still.
    struct Case {
        bool cleanup;
        size_t actionsAfterRemoval;
        bool timerAfterRemoval;
    };
    for (const Case c : {Case{true, 0, false}, Case{false, 1, true}}) {
        SCOPED_TRACE(c.cleanup ? "with clean-up" : "without clean-up");
        Node* node = Node::create();
        node->retain();
        scene->addChild(node);
        int ticks = 0;
        node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
        node->schedule([&ticks](float) { ++ticks; }, 0.0f, "tick");
        // At 60 points a second the node moves 1 point a frame, and an interval of 0 makes the
        // timer tick once a frame, so both values read 30.
        tester.step(30);
        EXPECT_EQ(ticks, 30);
        EXPECT_FLOAT_EQ(node->getPositionX(), 30.0f);

        node->removeFromParentAndCleanup(c.cleanup);
        EXPECT_EQ(node->getNumberOfRunningActions(), c.actionsAfterRemoval);
        EXPECT_EQ(node->isScheduled("tick"), c.timerAfterRemoval);
        tester.step(10);  // off the stage nothing runs
        EXPECT_EQ(ticks, 30);
        EXPECT_FLOAT_EQ(node->getPositionX(), 30.0f);

        scene->addChild(node);
        // Without clean-up both go on where they stopped: 30 + 30 = 60 ticks and 60 points. After
        // clean-up the node returns with nothing to run and stays at 30.
        tester.step(30);
        EXPECT_EQ(ticks, c.cleanup ? 30 : 60);
        EXPECT_FLOAT_EQ(node->getPositionX(), c.cleanup ? 30.0f : 60.0f);
        node->removeFromParent();
        node->release();
    }
}

TEST(NodeLifecycleTest, ActionsOfANodeNotYetOnStageWaitForIt) {
    EngineTester tester;
    Scene* scene = tester.runScene(Scene::create());
    Node* node = Node::create();
    node->retain();  // kept by its owner until it is shown
    node->setScale(0.3f);
    node->runAction(ScaleTo::create(0.4f, 1.0f));
    // Five frames pass while the node has no parent, and the action must not use up any of its 0.4
    // s.
    tester.step(5);
    EXPECT_FLOAT_EQ(node->getScale(), 0.3f);
    scene->addChild(node);
    // The scene holds its own reference now, so the owner can let go.
    node->release();
    // The full 0.4 s run from the moment the node is added, and the scale ends exactly on the
    // target.
    tester.advance(0.4);
    EXPECT_EQ(node->getScale(), 1.0f);
}

// Frees itself into a flag so a test can see when the node really dies.
class Probe : public Node {
public:
    static Probe* create(bool* destroyed) {
        auto* probe = new Probe(destroyed);
        probe->autorelease();
        return probe;
    }
    bool* destroyed_;

private:
    explicit Probe(bool* destroyed) : destroyed_(destroyed) {}
    // The destructor is private, so the node can end through release alone. It writes through the
    // pointer, and the flag must therefore outlive the node.
    ~Probe() override { *destroyed_ = true; }
};

TEST(NodeLifecycleTest, NodeRemovingItselfFromItsOwnCallbackLivesThroughTheCall) {
    EngineTester tester;
    Scene* scene = tester.runScene(Scene::create());
    enum class Route { ActionCallback, RemoveSelfAction, Timer, TouchHandler };
    for (Route route : {Route::ActionCallback, Route::RemoveSelfAction, Route::Timer, Route::TouchHandler}) {
        SCOPED_TRACE(static_cast<int>(route));
        bool destroyed = false;
        bool aliveInCallback = false;
        Probe* probe = Probe::create(&destroyed);
        probe->setContentSize(Size(480, 320));
        scene->addChild(probe);
        // Captures the flags by reference, so it is valid within one round of the loop. The check
        // after removeFromParent is what fails if the removal frees the node while its callback is
        // still running.
        auto removeMe = [&](Node* node) {
            node->removeFromParent();
            aliveInCallback = !destroyed && node->getParent() == nullptr;
            node->setPosition(Vec2(1, 1));  // still safe to use
        };
        switch (route) {
            case Route::ActionCallback:
                // The 0.1 s delay lets the pool drop its reference first, so that the removal
                // takes away the scene's reference and the running call itself has to keep the
                // node alive.
                probe->runAction(Sequence::create(DelayTime::create(0.1f), CallFuncN::create(removeMe),
                                                  MoveBy::create(1.0f, Vec2(5, 5))));
                break;
            case Route::RemoveSelfAction:
                // Here the flag works the other way round: it starts as true below, and a callback
                // that still ran after RemoveSelf would set it to false.
                probe->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(),
                                                  CallFunc::create([&]() { aliveInCallback = false; })));
                aliveInCallback = true;  // the callback after the removal must not run
                break;
            case Route::Timer: probe->scheduleOnce([&, probe](float) { removeMe(probe); }, 0.1f, "close"); break;
            case Route::TouchHandler: {
                auto* listener = EventListenerTouchOneByOne::create();
                listener->onTouchBegan = [](Touch*, Event*) { return true; };
                listener->onTouchEnded = [&](Touch*, Event* event) { removeMe(event->getCurrentTarget()); };
                Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, probe);
                // One frame passes before the tap, so the pool no longer holds the probe when the
                // handler removes it.
                tester.step(1);
                tester.tap(Vec2(5, 5));
                break;
            }
        }
        // 0.2 s outlasts the 0.1 s delays, and by then the probe must be deleted, not merely
        // detached.
        tester.advance(0.2);
        EXPECT_TRUE(aliveInCallback);
        EXPECT_TRUE(destroyed);
        EXPECT_EQ(scene->getChildrenCount(), 0u);
    }
}

TEST(NodeLifecycleTest, PopupOnTheIncomingSceneFinishesEnteringWithTheTransition) {
    Journal journal;  // outlives the tester, which ends the scene
    EngineTester tester;
    tester.runScene(Scene::create());
    Scene* next = Scene::create();
    Director::getInstance()->replaceScene(TransitionMoveInT::create(0.6f, next));
    tester.step();
    ASSERT_EQ(Director::getInstance()->getRunningScene(), next);
    // The incoming scene is already the running one during the move, so the popup enters at once,
    // but its didFinish waits for the scene's own at frame 1 + 34 + 1 = 36.
    Director::getInstance()->getRunningScene()->addChild(RecordingLayer::create("popup", &journal), 999);
    EXPECT_EQ(journal, Journal({"popup:enter"}));
    tester.step(34);  // 35 of the 36 frames of 0.6 s
    EXPECT_EQ(journal.size(), 1u);
    tester.step();
    EXPECT_EQ(journal, Journal({"popup:enter", "popup:didFinish"}));
    EXPECT_EQ(next->getChildrenCount(), 1u) << "the popup stays on the scene after the transition";
}

}  // namespace
