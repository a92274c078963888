// Frames per second of the headless engine: a scene of N nodes, each running an
// endless action of its own (moves, scales, fades and eased turns in turn), stepped
// at 1/60 s. The "fps" counter is frames per second of wall time.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/testing/EngineTester.h"

namespace {

using namespace engine;

ActionInterval* roundTrip(int kind) {
    switch (kind % 4) {
        case 0: return Sequence::create(MoveBy::create(1.0f, Vec2(40, 0)), MoveBy::create(1.0f, Vec2(-40, 0)));
        case 1: return Sequence::create(ScaleTo::create(0.5f, 1.3f), ScaleTo::create(0.5f, 1.0f));
        case 2: return Sequence::create(FadeTo::create(0.5f, 128), FadeIn::create(0.5f), DelayTime::create(0.2f));
        default: return EaseExponentialInOut::create(RotateBy::create(2.0f, 360.0f));
    }
}

void BM_FrameOfActingNodes(benchmark::State& state) {
    testing::EngineTester tester;
    Scene* scene = tester.runScene(Scene::create());
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Node* node = Node::create();
        node->setContentSize(Size(64, 64));
        node->setPosition(Vec2(static_cast<float>(i % 25) * 19.0f, static_cast<float>(i / 25) * 16.0f));
        scene->addChild(node, i % 3);
        node->runAction(RepeatForever::create(roundTrip(i)));
    }
    tester.step();
    Director* director = Director::getInstance();
    for (auto _ : state) director->mainLoop(tester.frameSeconds());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_FrameOfActingNodes)->Arg(500);

}  // namespace
