// The application delegate: the engine calls it when launching has finished
// and when the app goes to the background and comes back; it starts the game
// and hands the lifecycle on to LogicMan. Exactly one exists.
#pragma once

#include <memory>

#include "engine/platform/Application.h"

class GameApp : public engine::Application {
public:
    // Frames per second of the game.
    static constexpr double kFramesPerSecond = 60.0;

    GameApp();
    // Shuts the audio engine down.
    ~GameApp() override;

    // 60 frames a second, the whole start-up, then the became-active reports.
    // Returns true (a failed start-up ends the process instead).
    bool onLaunched() override;
    // Stops the frames, pauses the music, then saves, schedules the reminders
    // and submits the coins.
    void onEnterBackground() override;
    // Restarts the frames, resumes the music, then the rating check, the ad
    // check and the became-active reports.
    void onEnterForeground() override;
    // 8-8-8-8 colour, depth 24, stencil 8.
    engine::GLContextAttrs requestGLContextAttrs() override;
};

// The library's entry hook, called by the engine's start-up: logs one line
// under the tag "main" and creates the delegate, which registers itself as the
// engine's application. The caller keeps it for the life of the process.
std::unique_ptr<GameApp> gameAppInit();
