#include <gtest/gtest.h>

#include "RecordingLayer.h"
#include "engine/Engine.h"
#include "engine/testing/EngineTester.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/NodeFinder.h"

namespace {

using namespace engine;
using engine::testing::EngineTester;
using engine::testing::LogCapture;
using enginetest::Journal;
using enginetest::RecordingLayer;

TEST(RefTest, AutoreleasedObjectLivesUntilTheEndOfTheFrame) {
    Journal journal;  // outlives the tester, which ends the scene
    EngineTester tester;
    RecordingLayer* kept = RecordingLayer::create("kept", &journal);
    RecordingLayer* dropped = RecordingLayer::create("dropped", &journal);
    kept->retain();
    EXPECT_EQ(kept->getReferenceCount(), 2u);
    EXPECT_TRUE(AutoreleasePool::getInstance().contains(dropped));

    tester.step();  // the pool is drained once, at the end of the frame
    EXPECT_EQ(journal, Journal({"dropped:deleted"}));
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    EXPECT_EQ(AutoreleasePool::getInstance().size(), 0u);

    kept->release();
    EXPECT_EQ(journal.back(), "kept:deleted");
}

// Hands its reference of another object to the pool when it dies.
class HandOver : public Ref {
public:
    explicit HandOver(Ref* other) : other_(other) {}
    ~HandOver() override { other_->autorelease(); }

private:
    Ref* other_;
};

TEST(RefTest, ObjectsAutoreleasedWhileThePoolDrainsWaitForTheNextFrame) {
    Journal journal;  // outlives the tester, which ends the scene
    EngineTester tester;
    RecordingLayer* layer = RecordingLayer::create("layer", &journal);
    layer->retain();  // this reference goes to the hand-over
    (new HandOver(layer))->autorelease();
    tester.step();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(AutoreleasePool::getInstance().size(), 1u);
    tester.step();
    EXPECT_EQ(journal, Journal({"layer:deleted"}));
}

TEST(RefTest, OverReleaseIsLoggedNotFreedTwice) {
    Journal journal;
    EngineTester tester;
    LogCapture capture;
    RecordingLayer* layer = RecordingLayer::create("layer", &journal);
    // The only reference belongs to the pool; dropping it by hand would let the
    // pool free the object a second time.
    layer->release();
    EXPECT_EQ(journal, Journal({"layer:deleted"}));
    EXPECT_EQ(capture.count("error:Ref::release"), 1u);
    EXPECT_FALSE(AutoreleasePool::getInstance().contains(layer));
    tester.step();  // nothing left in the pool to free again
    EXPECT_EQ(journal.size(), 1u);
}

TEST(RefTest, EveryObjectOfAFinishedSceneIsFreed) {
    EngineTester tester;
    const size_t baseline = Ref::liveCount();
    {
        Scene* scene = Scene::create();
        Layer* layer = Layer::create();
        layer->setTouchEnabled(true);
        scene->addChild(layer);
        for (int i = 0; i < 20; ++i) {
            Node* node = Node::create();
            layer->addChild(node, i % 3);
            node->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)),
                                                                   CallFuncN::create([](Node* n) { n->setTag(7); }),
                                                                   MoveBy::create(0.5f, Vec2(-10, 0)))));
            node->schedule([](float) {}, 0.25f, "tick");
        }
        auto* listener = EventListenerKeyboard::create();
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
        Director::getInstance()->getEventDispatcher()->addCustomEventListener("custom", [](EventCustom*) {});
        tester.runScene(scene);
        tester.touchBegan(Vec2(10, 10));
        tester.advance(2.0);
        Director::getInstance()->replaceScene(TransitionFade::create(0.6f, Scene::create()));
        tester.advance(0.3);
    }
    EXPECT_GT(Ref::liveCount(), baseline);
    Director::getInstance()->reset();
    EXPECT_EQ(Ref::liveCount(), baseline);
}

}  // namespace
