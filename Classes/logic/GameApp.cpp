/*
 * Turns the engine's lifecycle calls into frame, music and LogicMan calls. Launching and returning
 * to the foreground both end in applicationDidBecomeActive, while going to the background undoes
 * the frames and music first.
 */
#include "logic/GameApp.h"

#include "engine/AudioEngine.h"
#include "engine/Log.h"
#include "engine/base/Director.h"
#include "logic/LogicMan.h"

namespace {

constexpr int kColourBits = 8;
constexpr int kDepthBits = 24;
constexpr int kStencilBits = 8;

}  // namespace

GameApp::GameApp() = default;

// Audio ends with the delegate, so releasing the delegate early would silence the game.
GameApp::~GameApp() { engine::AudioEngine::end(); }

bool GameApp::onLaunched() {
    setAnimationInterval(1.0 / kFramesPerSecond);
    LogicMan* logic = LogicMan::getInstance();
    // Start-up has to finish before the became-active call, which works on the started game.
    logic->debugStartGame();
    logic->applicationDidBecomeActive();
    return true;
}

void GameApp::onEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    engine::AudioEngine::getInstance()->pauseBackgroundMusic();
    // Runs after the frames are stopped.
    LogicMan::getInstance()->applicationEnterBackground();
}

void GameApp::onEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    engine::AudioEngine::getInstance()->resumeBackgroundMusic();
    LogicMan* logic = LogicMan::getInstance();
    logic->applicationEnterForeground();
    logic->applicationDidBecomeActive();
}

engine::GLContextAttrs GameApp::requestGLContextAttrs() {
    engine::GLContextAttrs attrs;
    attrs.redBits = kColourBits;
    attrs.greenBits = kColourBits;
    attrs.blueBits = kColourBits;
    attrs.alphaBits = kColourBits;
    attrs.depthBits = kDepthBits;
    attrs.stencilBits = kStencilBits;
    return attrs;
}

// Ownership passes to the caller through the unique_ptr.
std::unique_ptr<GameApp> gameAppInit() {
    engine::log("main: creating the application");
    return std::make_unique<GameApp>();
}
