// Plays the game through its screens the way a player does: by touch, under the
// engine's frames stepped at 60 a second of game time, with a fixed policy for
// whatever a spin brings. From the lobby it collects the timed bonus and the
// daily bonus when they are offered, taps the machine's tile, keeps the stake by
// the bet and line buttons, swipes the reels for each spin, closes or confirms
// every popup by its button, lets free spins play out, plays the bonus games,
// the jigsaw bonus game and (when asked) the double-up game to their ends, then
// goes back to the lobby through the menu. It prints a line per spin, per scene
// change and per popup, takes the pictures of ScreenShots, and watches that the
// play never stalls: a screen that waits for ever ends the play with the frame,
// the scene and what it waited for named.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SpinRunner.h"

namespace engine {
class Node;
class Scene;
class Vec2;
}  // namespace engine
class LobbyScene;
class ScreenShots;
class SlotScene;

class ScreenPlayer {
public:
    // Game time of one frame, seconds.
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    // The frame the run should fit in, milliseconds.
    static constexpr double kFrameBudgetMs = 1000.0 / 60.0;

    struct Options {
        int machine = 1;
        // Spins swiped; the free spins they bring are played on top.
        int64_t spins = 100;
        SpinRunner::Stake stake;
        // Plays the double-up game after every paid spin that leaves a stake.
        bool doubleUp = false;
        // A line per spin (the other lines are always printed), and a progress
        // line on standard error.
        bool transcript = true;
        bool progress = false;
        // Pictures: a folder (none when empty), and every n-th spin (0: none).
        std::string screenshotDir;
        int64_t screenshotEvery = 0;
        // Game time without any change on the screens after which the play
        // counts as stalled, and the longest the reels of one spin may turn.
        double stallSeconds = 120.0;
        double reelSeconds = 30.0;
    };

    // The frames the play stepped and their step times (wall clock), milliseconds.
    struct FrameTimes {
        int64_t frames = 0;
        double meanMs = 0.0;
        double worstMs = 0.0;
        int64_t worstFrame = 0;
        std::string worstScene;
    };

    // Prints to out; the game must be started with the lobby running or coming.
    // The game clock and the counters' clock follow the frames from here on.
    ScreenPlayer(FILE* out, const Options& options);
    ~ScreenPlayer();
    ScreenPlayer(const ScreenPlayer&) = delete;
    ScreenPlayer& operator=(const ScreenPlayer&) = delete;

    // Plays from the lobby into the machine, the spins, and back to the lobby.
    // True when it ended in the lobby; false after a stall (its report printed)
    // or when the machine cannot be played.
    bool play();
    // Runs for each spin as its reels stop, before its results play.
    void setSpinObserver(SpinRunner::SpinObserver observer) { spinObserver_ = std::move(observer); }

    const FrameTimes& frameTimes() const { return times_; }
    // Spins whose reels stopped, swiped and free, and the swiped ones.
    int64_t spinsPlayed() const { return spinsStopped_; }
    int64_t spinsSwiped() const { return swipes_; }
    // The stall report's first line; empty while the play did not stall.
    const std::string& stall() const { return stall_; }
    // The summary: spins, coins, what the spins brought and the frame times.
    void printSummary() const;

private:
    enum class Phase { Lobby, Spinning, Leaving, Done };
    // What runs on the screen.
    struct View {
        engine::Scene* scene = nullptr;
        engine::Node* main = nullptr;  // the scene's layer: lobby, slot scene, game
        std::string name;
        std::vector<engine::Node*> popups;  // oldest first
    };

    View look() const;
    // One frame: stepped, timed, watched.
    void frame();
    // Notes scene changes, popups, spins and pictures from what the frame left.
    void observe(const View& view);
    // At most one touch, by the policy of what is on the screen.
    void act(const View& view);
    void actOnPopup(engine::Node* popup);
    void actInLobby(LobbyScene* lobby);
    void actInSlot(SlotScene* slot);
    void actInBonusGame(engine::Node* game);
    void actInDoubleUp(engine::Node* game);
    // Keeps the stake and the balance for the next paid spin; whether they are
    // right (false: a button was tapped, or the stake cannot be set now).
    bool keepStake(SlotScene* slot);
    void checkStall(const View& view);
    void reportStall(const std::string& what, const View& view);
    std::string describe(const View& view) const;

    // Touches at design points; each counts as the player's action.
    void tap(const engine::Node* node);
    void tapAt(const engine::Vec2& point);
    void drag(const engine::Vec2& from, const engine::Vec2& to);
    bool canTap(const engine::Node* node) const;
    void wait(const std::string& what) { waitingFor_ = what; }
    void note(const std::string& text);
    void picture(const std::string& caption);
    // Takes the picture of the scene that came in, when one is due.
    void takeScenePicture();
    double gameSeconds() const;

    FILE* out_;
    Options options_;
    std::unique_ptr<ScreenShots> shots_;
    SpinRunner::SpinObserver spinObserver_;
    Phase phase_ = Phase::Lobby;
    FrameTimes times_;
    double totalMs_ = 0.0;
    int64_t frame_ = 0;
    // The frame of the last touch and of the last change on the screens.
    int64_t lastTouch_ = -1000;
    int64_t lastChange_ = 0;
    std::string waitingFor_;
    std::string stall_;
    // What the last frame showed.
    engine::Scene* shownScene_ = nullptr;
    uint64_t shownArrival_ = 0;
    std::set<const engine::Node*> shownPopups_;
    // Popups that opened, waiting for their picture once they have popped in.
    std::vector<std::pair<const engine::Node*, int64_t>> pendingPictures_;
    // The scene that came in: its entrance running (its arrival) until the frame after
    // it ended, and from its end its picture due at a frame (-1: none due).
    uint64_t sceneArrivalPending_ = 0;
    int64_t entranceFrame_ = -1;
    int64_t scenePictureFrame_ = -1;
    std::string sceneCaption_;
    // The side game running (a bonus game, the jigsaw or double-up game) and its win so far.
    std::string sideGame_;
    int64_t sideGameWin_ = 0;
    // The slot scene whose spins are counted, and its stops seen.
    uint64_t slotArrival_ = 0;
    int slotStopsSeen_ = 0;
    bool reelsTurning_ = false;
    int64_t reelsSince_ = 0;
    bool spinWasFree_ = false;
    int64_t spinBet_ = 0;
    int64_t spinsStopped_ = 0;
    int64_t swipes_ = 0;
    uint64_t checksSeen_ = 0;
    int64_t coinsSeen_ = 0;
    // The lobby: a bonus collected, the pause before the tile, a lobby rebuilt.
    int64_t lobbySince_ = -1;
    bool lobbyRebuilt_ = false;
    bool tileTapped_ = false;
    // A swipe that started no spin was noted (once until one does).
    bool swipeRefused_ = false;
    // The daily bonus collected at that frame (closed a while after).
    int64_t dailyCollected_ = -1;
    // The double-up game was played for the stake of the last spin.
    int64_t doubledSpin_ = -1;
    bool doubleUpGuessed_ = false;
    // What the spins brought.
    int64_t topUps_ = 0;
    int64_t bonusGames_ = 0;
    int64_t jigsawGames_ = 0;
    int64_t doubleUps_ = 0;
    int64_t levelUps_ = 0;
    int64_t popupsSeen_ = 0;
    int64_t coinsAtStart_ = 0;
    int levelAtStart_ = 0;
};
