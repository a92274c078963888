// Frames per second of the headless engine: a scene of N sprites (placeholder art),
// each running an endless action of its own (moves, scales, fades and eased turns in
// turn), stepped at 1/60 s; once without drawing, once drawn by the software renderer
// into the 960 x 640 window every frame. The "fps" counter is frames per second of
// wall time.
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

Scene* actingSprites(testing::EngineTester& tester, int count) {
    Scene* scene = tester.runScene(Scene::create());
    for (int i = 0; i < count; ++i) {
        Sprite* sprite = Sprite::create("img/bench/symbol" + std::to_string(i % 12) + ".png");
        sprite->setScale(0.5f);
        const int column = i % 25;
        const int row = i / 25;
        sprite->setPosition(Vec2(static_cast<float>(column) * 19.0f, static_cast<float>(row) * 16.0f));
        scene->addChild(sprite, i % 3);
        sprite->runAction(RepeatForever::create(roundTrip(i)));
    }
    tester.step();
    return scene;
}

void BM_FrameOfActingSprites(benchmark::State& state) {
    testing::EngineTester tester;
    const int count = static_cast<int>(state.range(0));
    actingSprites(tester, count);
    Director* director = Director::getInstance();
    for (auto _ : state) director->mainLoop(tester.frameSeconds());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_DrawnFrameOfActingSprites(benchmark::State& state) {
    testing::EngineTester tester;
    const int count = static_cast<int>(state.range(0));
    Director* director = Director::getInstance();
    director->setContentScaleFactor(2.0f);
    actingSprites(tester, count);
    Image frame;
    const Size pixels = director->getWinSizeInPixels();
    frame.initWithColor(static_cast<int>(pixels.width), static_cast<int>(pixels.height), 0, 0, 0, 255);
    for (auto _ : state) {
        director->mainLoop(tester.frameSeconds());
        SoftwareRenderer renderer(frame, director->getContentScaleFactor());
        renderer.clear(Color4B::BLACK);
        director->drawScene(renderer);
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_FrameOfActingSprites)->Arg(500);
BENCHMARK(BM_DrawnFrameOfActingSprites)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
