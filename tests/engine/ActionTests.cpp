#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/testing/EngineTester.h"
#include "engine/testing/LogCapture.h"

namespace {

using namespace engine;
using engine::testing::EngineTester;
using engine::testing::LogCapture;

// A progress bar stand-in for ProgressFromTo.
class Bar : public Node, public ProgressTarget {
public:
    static Bar* create() {
        auto* bar = new Bar();
        bar->autorelease();
        return bar;
    }
    float getPercentage() const override { return percent_; }
    void setPercentage(float percent) override { percent_ = percent; }

private:
    float percent_ = 0.0f;
};

// A sprite stand-in for Animate: remembers every frame it was told to show and when.
class FrameNode : public Node, public FrameTarget {
public:
    static FrameNode* create(Ref* original) {
        auto* node = new FrameNode(original);
        node->autorelease();
        return node;
    }
    Ref* getDisplayedFrame() const override { return shown_; }
    void setDisplayedFrame(Ref* frame) override {
        shown_ = frame;
        history.push_back(frame);
        frames.push_back(Director::getInstance()->getTotalFrames());
    }
    std::vector<Ref*> history;
    std::vector<unsigned long long> frames;

private:
    explicit FrameNode(Ref* original) : shown_(original) {}
    Ref* shown_;
};

class Frame : public Ref {
public:
    static Frame* create() {
        auto* frame = new Frame();
        frame->autorelease();
        return frame;
    }
};

class Frames : public FrameSequence {
public:
    static Frames* create(std::vector<Ref*> frames, std::vector<float> units, float delay, unsigned loops) {
        auto* sequence = new Frames(std::move(frames), std::move(units), delay, loops);
        sequence->autorelease();
        return sequence;
    }
    size_t getFrameCount() const override { return frames_.size(); }
    Ref* getFrameAt(size_t index) const override { return index < frames_.size() ? frames_[index] : nullptr; }
    float getFrameDelayUnits(size_t index) const override { return units_[index]; }
    float getDelayPerUnit() const override { return delay_; }
    unsigned int getLoops() const override { return loops_; }
    bool getRestoreOriginalFrame() const override { return true; }

private:
    Frames(std::vector<Ref*> frames, std::vector<float> units, float delay, unsigned loops)
        : frames_(std::move(frames)), units_(std::move(units)), delay_(delay), loops_(loops) {}
    std::vector<Ref*> frames_;
    std::vector<float> units_;
    float delay_;
    unsigned loops_;
};

Node* stagedNode(Scene* scene) {
    Node* node = Node::create();
    node->setPosition(Vec2(10, 20));
    scene->addChild(node);
    return node;
}

TEST(ActionTest, EveryActionEndsOnItsExactValueOnTheFrameItsTimeIsUp) {
    EngineTester tester;  // 60 frames a second
    Scene* scene = tester.runScene(Scene::create());
    struct Case {
        const char* name;
        float seconds;
        std::function<Action*(Node*)> make;
        std::function<bool(const Node*)> atEnd;
    };
    const Case cases[] = {
        {"MoveTo", 0.5f, [](Node*) { return MoveTo::create(0.5f, Vec2(100, 50)); },
         [](const Node* n) { return n->getPosition() == Vec2(100, 50); }},
        {"MoveBy", 0.4f, [](Node*) { return MoveBy::create(0.4f, Vec2(30, -20)); },
         [](const Node* n) { return n->getPosition() == Vec2(40, 0); }},
        {"ScaleTo", 0.4f, [](Node*) { return ScaleTo::create(0.4f, 0.3f); },
         [](const Node* n) { return n->getScaleX() == 0.3f && n->getScaleY() == 0.3f; }},
        {"ScaleTo x y", 0.5f, [](Node*) { return ScaleTo::create(0.5f, -1.2f, 1.2f); },
         [](const Node* n) { return n->getScaleX() == -1.2f && n->getScaleY() == 1.2f; }},
        {"RotateTo", 0.5f, [](Node*) { return RotateTo::create(0.5f, 270.0f); },
         [](const Node* n) { return n->getRotation() == 270.0f; }},
        {"RotateBy", 1.0f, [](Node*) { return RotateBy::create(1.0f, 360.0f); },
         [](const Node* n) { return n->getRotation() == 360.0f; }},
        {"FadeTo", 0.4f, [](Node*) { return FadeTo::create(0.4f, 120); },
         [](const Node* n) { return n->getOpacity() == 120; }},
        {"FadeIn", 1.0f,
         [](Node* n) {
             n->setOpacity(0);
             return FadeIn::create(1.0f);
         },
         [](const Node* n) { return n->getOpacity() == 255; }},
        {"FadeOut", 0.3f, [](Node*) { return FadeOut::create(0.3f); },
         [](const Node* n) { return n->getOpacity() == 0; }},
        {"TintTo", 0.5f, [](Node*) { return TintTo::create(0.5f, 10, 20, 30); },
         [](const Node* n) { return n->getColor() == Color3B(10, 20, 30); }},
        {"TintBy", 0.5f, [](Node*) { return TintBy::create(0.5f, -150, -150, -120); },
         [](const Node* n) { return n->getColor() == Color3B(105, 105, 135); }},
        {"BezierTo", 1.0f, [](Node*) { return BezierTo::create(1.0f, Vec2(50, 300), Vec2(300, 300), Vec2(400, 300)); },
         [](const Node* n) { return n->getPosition() == Vec2(400, 300); }},
        {"OrbitCamera", 0.5f, [](Node*) { return OrbitCamera::create(0.5f, 40, 0, 0, 90, 0, 0); },
         [](const Node* n) { return n->getCameraOrbitAngleZ() == 90.0f && n->getCameraOrbitRadius() == 40.0f; }},
        {"Sequence", 0.5f,
         [](Node*) { return Sequence::create(MoveTo::create(0.2f, Vec2(1, 2)), ScaleTo::create(0.3f, 2.0f)); },
         [](const Node* n) { return n->getPosition() == Vec2(1, 2) && n->getScale() == 2.0f; }},
        {"Spawn", 0.5f,
         [](Node*) { return Spawn::create(MoveTo::create(0.5f, Vec2(1, 2)), FadeTo::create(0.25f, 10)); },
         [](const Node* n) { return n->getPosition() == Vec2(1, 2) && n->getOpacity() == 10; }},
        {"Repeat", 1.0f, [](Node*) { return Repeat::create(RotateBy::create(0.25f, 90.0f), 4); },
         [](const Node* n) { return n->getRotation() == 360.0f; }},
        {"EaseBackOut", 0.4f,
         [](Node* n) {
             n->setScale(0.3f);
             return EaseBackOut::create(ScaleTo::create(0.4f, 1.0f));
         },
         [](const Node* n) { return n->getScale() == 1.0f; }},
        {"EaseOut", 1.0f, [](Node*) { return EaseOut::create(ScaleTo::create(1.0f, 0.97f), 1.0f); },
         [](const Node* n) { return n->getScale() == 0.97f; }},
        {"EaseExponentialOut", 0.4f, [](Node*) { return EaseExponentialOut::create(MoveTo::create(0.4f, Vec2::ZERO)); },
         [](const Node* n) { return n->getPosition() == Vec2::ZERO; }},
        {"EaseExponentialInOut", 5.0f,
         [](Node*) { return EaseExponentialInOut::create(RotateBy::create(5.0f, 2160.0f + 45.0f)); },
         [](const Node* n) { return n->getRotation() == 2205.0f; }},
        {"EaseElasticOut", 2.0f,
         [](Node* n) {
             n->setScale(2.0f);
             return EaseElasticOut::create(ScaleTo::create(2.0f, 1.0f), 0.3f);
         },
         [](const Node* n) { return n->getScale() == 1.0f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = stagedNode(scene);
        node->runAction(c.make(node));
        const int frames = static_cast<int>(std::lround(c.seconds * 60.0f));
        tester.step(frames - 1);
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        EXPECT_FALSE(c.atEnd(node)) << "not at the end a frame early";
        tester.step();
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        EXPECT_TRUE(c.atEnd(node));
        tester.step();
        EXPECT_TRUE(c.atEnd(node)) << "and stays there";
        node->removeFromParent();
    }
}

TEST(ActionTest, EasingCurvesAtSamplePoints) {
    EngineTester tester;
    struct Case {
        const char* name;
        ActionEase* ease;
        double t;
        double expected;
    };
    auto inner = [] { return DelayTime::create(1.0f); };
    const Case cases[] = {
        {"back out overshoots", EaseBackOut::create(inner()), 0.5, 1.0876975},
        {"back out at 0.9", EaseBackOut::create(inner()), 0.9, 1.0143142},
        {"rate 1 is linear", EaseOut::create(inner(), 1.0f), 0.3, 0.3},
        {"rate 2", EaseOut::create(inner(), 2.0f), 0.25, 0.5},
        {"exponential out", EaseExponentialOut::create(inner()), 0.5, 0.96875},
        {"exponential in-out early", EaseExponentialInOut::create(inner()), 0.25, 0.015625},
        {"exponential in-out middle", EaseExponentialInOut::create(inner()), 0.5, 0.5},
        {"exponential in-out late", EaseExponentialInOut::create(inner()), 0.75, 0.984375},
        {"elastic out swings past", EaseElasticOut::create(inner(), 0.3f), 0.5, 1.015625},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.ease->ease(c.t), c.expected, 1e-6);
        EXPECT_NEAR(c.ease->ease(0.0), 0.0, 1e-12);
        EXPECT_EQ(c.ease->ease(1.0), 1.0);
    }
    LogCapture capture;
    EXPECT_EQ(EaseBackOut::create(nullptr), nullptr);
    EXPECT_EQ(capture.count("error:EaseBackOut::create"), 1u);
}

TEST(ActionTest, CallbacksComeInSequenceOrderAndInTheOrderActionsStarted) {
    EngineTester tester;
    Scene* scene = tester.runScene(Scene::create());
    std::vector<std::string> calls;
    auto note = [&calls](const char* what) { return CallFunc::create([&calls, what]() { calls.push_back(what); }); };
    Node* second = stagedNode(scene);
    Node* first = stagedNode(scene);
    second->runAction(Sequence::create(DelayTime::create(0.1f), note("second.a"), note("second.b")));
    first->runAction(
        Sequence::create(DelayTime::create(0.1f), note("first.a"), DelayTime::create(0.0f), note("first.b")));
    tester.step(5);
    EXPECT_TRUE(calls.empty());
    tester.step();
    EXPECT_EQ(calls, (std::vector<std::string>{"second.a", "second.b", "first.a", "first.b"}));
}

TEST(ActionTest, BlinkCyclesShowFadeHideAndCallBackAfterTheLastRound) {
    EngineTester tester;
    Scene* scene = tester.runScene(Scene::create());
    Node* line = stagedNode(scene);
    line->setVisible(false);
    int done = 0;
    auto cycle = Sequence::create(Show::create(), FadeTo::create(0.3f, 128), FadeTo::create(0.3f, 255),
                                  DelayTime::create(0.2f), Hide::create(), DelayTime::create(0.2f));
    line->runAction(Sequence::create(Repeat::create(cycle, 2), CallFunc::create([&done]() { ++done; })));
    struct Check {
        int frames;  // since the start
        bool visible;
        uint8_t opacity;
    };
    int run = 0;
    for (const Check& c : {Check{1, true, 248}, Check{18, true, 128}, Check{36, true, 255}, Check{47, true, 255},
                           Check{48, false, 255}, Check{61, true, 248}, Check{108, false, 255}}) {
        tester.step(c.frames - run);
        run = c.frames;
        SCOPED_TRACE(c.frames);
        EXPECT_EQ(line->isVisible(), c.visible);
        EXPECT_EQ(line->getOpacity(), c.opacity);
    }
    EXPECT_EQ(done, 0);
    tester.step(11);
    EXPECT_EQ(done, 0) << "the last wait ends at 2.0 s";
    tester.step();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(line->getNumberOfRunningActions(), 0u);
}

TEST(ActionTest, ALongFrameRunsEveryStepItCovers) {
    EngineTester tester(0.5f);
    Scene* scene = tester.runScene(Scene::create());
    std::vector<std::string> calls;
    Node* node = stagedNode(scene);
    node->runAction(Sequence::create(
        MoveTo::create(0.1f, Vec2(5, 5)),
        CallFunc::create([&calls, node]() { calls.push_back("moved x=" + std::to_string(int(node->getPositionX()))); }),
        MoveTo::create(0.1f, Vec2(9, 9)), CallFunc::create([&calls]() { calls.push_back("end"); })));
    tester.step();
    EXPECT_EQ(calls, (std::vector<std::string>{"moved x=5", "end"}));
    EXPECT_EQ(node->getPosition(), Vec2(9, 9));
}

TEST(ActionTest, FlashPopupPulseAndZoomOutTheLaterActionWins) {
    EngineTester tester;
    Scene* scene = tester.runScene(Scene::create());
    Node* popup = stagedNode(scene);
    popup->retain();  // to look at it after it removed itself
    popup->setScale(5.0f);
    auto pulse = [](float to) { return EaseOut::create(ScaleTo::create(1.0f, to), 1.0f); };
    popup->runAction(Sequence::create(ScaleTo::create(0.3f, 1.0f),
                                      Repeat::create(Sequence::create(pulse(0.97f), pulse(1.03f)), 9999)));
    popup->scheduleOnce(
        [popup](float) {
            popup->runAction(Sequence::create(ScaleTo::create(0.3f, 5.0f),
                                              CallFunc::create([popup]() { popup->removeFromParent(); })));
        },
        4.0f, "disappear");
    tester.step(18);
    EXPECT_EQ(popup->getScale(), 1.0f);
    tester.step(60);
    EXPECT_EQ(popup->getScale(), 0.97f);
    tester.step(60);
    EXPECT_EQ(popup->getScale(), 1.03f);
    tester.step(258 - 139);  // to the frame before 4.3 s after the popup was shown
    ASSERT_EQ(popup->getParent(), scene);
    EXPECT_GT(popup->getScale(), 4.0f) << "the zoom-out, started last, sets the scale last";
    EXPECT_EQ(popup->getNumberOfRunningActions(), 2u);
    tester.step();
    EXPECT_EQ(popup->getScale(), 5.0f);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(popup->getNumberOfRunningActions(), 0u) << "removal with clean-up ended the pulse too";
    popup->release();
}

TEST(ActionTest, RepeatForeverCarriesLeftoverTimeIntoTheNextRound) {
    EngineTester tester(0.1f);
    Scene* scene = tester.runScene(Scene::create());
    Node* node = stagedNode(scene);
    node->setPosition(Vec2::ZERO);
    int rounds = 0;
    node->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(0.25f, Vec2(10, 0)), CallFunc::create([&rounds]() { ++rounds; }))));
    tester.step(10);
    EXPECT_EQ(rounds, 4);
    EXPECT_FLOAT_EQ(node->getPositionX(), 40.0f);
    tester.step(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 44.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST(ActionTest, StoppingAndCountingActions) {
    EngineTester tester;
    LogCapture capture;
    Scene* scene = tester.runScene(Scene::create());
    Node* node = stagedNode(scene);
    Action* move = node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    move->retain();  // to look at it after it stopped
    Action* fade = FadeOut::create(1.0f);
    fade->setTag(7);
    node->runAction(fade);
    Action* spin = RepeatForever::create(RotateBy::create(1.0f, 360.0f));
    spin->setTag(7);
    node->runAction(spin);
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
    EXPECT_EQ(node->getActionByTag(7), fade) << "the first with the tag";

    Node* other = stagedNode(scene);
    other->runAction(move);  // already running on the first node
    EXPECT_EQ(capture.count("error:ActionManager::addAction"), 1u);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);

    tester.step(30);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    EXPECT_EQ(node->getActionByTag(7), spin);
    const uint8_t opacity = node->getOpacity();
    node->stopAction(move);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    tester.step(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 40.0f) << "stopped half way";
    EXPECT_EQ(node->getOpacity(), opacity);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(move->getTarget(), nullptr);
    move->release();
}

TEST(ActionTest, AnimateShowsEachFrameForItsUnitsAndRestoresTheOriginal) {
    EngineTester tester;
    Scene* scene = tester.runScene(Scene::create());
    Frame* original = Frame::create();
    Frame* f0 = Frame::create();
    Frame* f1 = Frame::create();
    Frame* f2 = Frame::create();
    FrameNode* sprite = FrameNode::create(original);
    scene->addChild(sprite);
    // Units 1, 2, 1 of 0.1 s, twice: 0.8 s.
    Frames* frames = Frames::create({f0, f1, f2}, {1, 2, 1}, 0.1f, 2);
    // What a sprite-frame cache and an animation cache would hold.
    const std::vector<Ref*> cached = {original, f0, f1, f2, frames};
    for (Ref* ref : cached) ref->retain();
    Animate* animate = Animate::create(frames);
    EXPECT_NEAR(animate->getDuration(), 0.8, 1e-6);
    sprite->runAction(animate);
    tester.advance(0.8);
    EXPECT_EQ(sprite->history, (std::vector<Ref*>{f0, f1, f2, f0, f1, f2, original}));
    EXPECT_EQ(sprite->frames, (std::vector<unsigned long long>{2, 7, 19, 25, 31, 43, 49}));
    EXPECT_EQ(sprite->getDisplayedFrame(), original);

    LogCapture capture;
    Node* plain = stagedNode(scene);
    plain->runAction(Animate::create(frames));
    tester.advance(0.8);
    EXPECT_EQ(capture.count("error:Animate::startWithTarget"), 1u);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0u) << "it still takes its time and ends";
    for (Ref* ref : cached) ref->release();
}

TEST(ActionTest, ProgressFromToDrivesAProgressNode) {
    EngineTester tester;
    Scene* scene = tester.runScene(Scene::create());
    Bar* bar = Bar::create();
    scene->addChild(bar);
    bar->runAction(ProgressFromTo::create(0.5f, 20.0f, 100.0f));
    tester.step(15);
    EXPECT_NEAR(bar->getPercentage(), 60.0f, 1e-3f);
    tester.step(15);
    EXPECT_EQ(bar->getPercentage(), 100.0f);
}

}  // namespace
