// The game's central operations: the spin and its result queue, bets, machines
// and lobby, free spins, flame mode and side games, the save file, the tuning
// table, the timed rewards and the service hooks. The screens call these and
// listen to EventMan; they never settle anything themselves. Game thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {
class Node;
}
namespace kzq {
class BackgroundSaver;
class ShopMan;
class WEvent;
}  // namespace kzq

class S2CError;
class S2CGetServerInfo;
class S2CGetServerList;
class ServerConfig;

class LogicMan : public engine::Ref {
public:
    // Results of startSpin.
    static constexpr int kSpinSettled = 0;
    static constexpr int kSpinNoCoins = 1;
    // The first notification waits at least this long, seconds.
    static constexpr int64_t kMinNotificationDelay = 1800;

    // The process-wide instance; lives until the process ends.
    static LogicMan* getInstance();

    // --- start-up, its timers and the lifecycle ---
    // Timer periods, seconds of game time.
    static constexpr float kSavePeriodSeconds = 10.0f;
    static constexpr float kSceneCheckSeconds = 0.5f;
    // The whole start-up (the argument is not used): the game's initialisation
    // (a failure ends the process with status 1), the session, the built-in
    // tuning, the default coin packages, the volumes, the save file, machines,
    // jigsaw map and lobby page, the sign-in report, the lobby as first scene;
    // then the error listener, the save timer and the gateway poll.
    void startGame(float unused);
    // startGame, as the application delegate calls it.
    void debugStartGame();
    // The gateway the session asks first: the build's (kGatewayUrl) unless
    // replaced before start-up (the runner's --gateway, tests).
    void setGatewayUrl(const std::string& url);
    std::string getGatewayUrl() const;
    // The save timer: the save file every 10 s (the poll timers are the
    // session's, below). The record is encoded here and written by the
    // background writer, so the game thread never waits for the disk; a newer
    // record replaces one not yet written.
    void periodSaveData(float dt);
    // Waits (0.5 s at a time) until the first scene runs.
    void delayCheckSomething(float dt);
    // The listener of "kEventTypeMsgError"; nothing reacts to a failed request.
    void onMsgError(kzq::WEvent* event);
    // Going to the background: save, schedule the reminders, submit the coins.
    void applicationEnterBackground();
    // Coming back: the rating prompt's check, then the ads' check.
    void applicationEnterForeground();
    // Became active: the analytics report, then the reminders are cancelled.
    void applicationDidBecomeActive();

    // --- the save file ---
    // The save file's name in the app's internal documents directory.
    static constexpr const char* kSaveFileName = "save.data";
    // internal documents directory + "/save.data", built once; empty while the
    // directory is unknown (then nothing is loaded or saved).
    const std::string& getDataPath();
    // Replaces the path (tests and tools that keep the player elsewhere).
    void setDataPath(const std::string& path);
    // A new player: the new-player balance and the sign-up report.
    void initData();
    // The save file into Game, TaskMan and NotificationMan; a new player when
    // there is none. A file that cannot be read is moved aside (its name gets
    // ".bad-" and the time) and the player starts new; false then. First removes
    // the temporary files that killed saves left beside it.
    bool loadData();
    // Whether the last loadData found a save file it could not read, so that a
    // new player started.
    bool saveFileUnreadable() const { return saveFileUnreadable_; }
    // Writes the save file (atomically) before it returns, after a periodic
    // save being written and instead of one still waiting; false, with an
    // "error:" line, when it was not written. Going to the background, quitting
    // and purchases use it.
    bool saveData();
    // Blocks until the periodic saves handed to the background writer are on
    // disk (tests, tools).
    void waitForSaves();

    // --- the spin and its result queue ---
    // kSpinSettled when a spin was settled and its events queued; kSpinNoCoins
    // (nothing changed) when the balance cannot pay the smallest bet.
    int startSpin();
    // Dispatches (and deletes) the next queued event: the results first, then level-ups.
    void checkDelayedEvent();
    // Deletes every event of the result queue; level-ups stay.
    void clearDelayedEvent();
    // Append an event (ownership passes).
    void delayEvent(kzq::WEvent* event);
    void delayLevelUpEvent(kzq::WEvent* event);
    // Chooses the excluded symbols and runs Game::genSpinResult.
    void genSpinResult();
    // A win of eight times the total bet or more: winMultiple (line multipliers
    // summed) at least 8 per played line.
    static bool isBigWin(int winMultiple, int lineCount);
    // Queues one level-up when the level is no longer oldLevel.
    void checkLevelUp(int oldLevel);
    // Experience outside a spin (tasks, daily bonus), with its level-up queued.
    void gainExp(int64_t amount);
    // Bookkeeping the screens run when they present a level-up, a big win, a jackpot.
    void onLevelUp();
    void onBigWin();
    void onJackpot();
    const std::deque<kzq::WEvent*>& getDelayedEvents() const { return delayedEvents_; }
    // How often checkDelayedEvent has run (tests count the result queue's hand-overs).
    uint64_t getDelayedEventChecks() const { return delayedEventChecks_; }
    const std::deque<kzq::WEvent*>& getDelayedLevelUpEvents() const { return delayedLevelUpEvents_; }

    // --- bets ---
    // One bet level up or down, wrapping within the levels the player's level allows.
    void changeBetLevel(bool up);
    // A line count, wrapping above the machine's lines to 1 and below 1 to all lines.
    void changeBetLineCount(int count);
    // Unchecked: set, play the sound and announce when it changes.
    void changeBetLevelWithoutCheck(int level);
    void changeBetLineCountWithoutCheck(int count);

    // --- machines and lobby ---
    bool canChooseSlot(int id) const;
    // Enters an unlocked machine from the lobby (a new slot scene); false, with
    // nothing changed, for a machine that is locked, unknown or not the one
    // open, or whose slot scene cannot be built (the lobby then stays).
    bool enterSlot(int id);
    void returnLobby();
    // The lobby page node of Game's lobbyId, or null.
    engine::Node* createSlotNode();
    // Unlocks the machines the level reaches; whether any was added.
    bool calculateUnlockedSlots();
    void initJigsawMap();
    // 1 below level 50, 2 from level 50 on; returns the new id.
    int calculateLobbyId();

    // --- modes ---
    void startFreeSpin();
    void endFreeSpin();
    void startFlameFreeSpin();
    // Books the end of flame mode: the stake cleared, the mode's spins reported.
    void endFlameFreeSpin();
    void startBonusGame();
    void endBonusGame();
    void startDoubleWinGame();
    void endDoubleWinGame(int times, int64_t initCoins);
    void startJigsawBonusGame();
    void endJigsawBonusGame(int64_t winCoins);

    // --- the tuning table ---
    // Builds the built-in table and applies it.
    void initDefaultConfigs();
    // The built-in table.
    static void buildDefaultConfig(ServerConfig& config);
    // Applies a table to ConfigMan, BetConfig, TaskMan, NotificationMan and the
    // rating prompt. A value that would break the game later keeps its
    // built-in value, with an "error:" line; the rest applies.
    void setServerConfig(const ServerConfig& config);

    // --- the server session ---
    // z-order of the version popup on the running scene.
    static constexpr int kVersionPopupZOrder = 999;
    // The gateway's reply: quits (saving first) when asked to; a non-zero
    // retcode ends the session; otherwise the first valid logic-server address
    // is kept and the logic server asked at once and every 5 s. An address that
    // is not an http or https URL counts as no answer: the gateway poll goes on.
    void onGetServerList(const S2CGetServerList* reply);
    // The logic server's info, applied once per run: the game clock, the
    // tuning table, the unlocked machines, the version check, the clock ticks,
    // "kEventTypeGetServerInfo", the rating prompt and the shop's level.
    void onGetServerInfo(const S2CGetServerInfo* reply);
    // The server's error: 1 shows "server.msgerror" on a showing busy
    // indicator for a second; 2 stops the info poll and opens the forced
    // version popup; other values nothing.
    void msgError(const S2CError* reply);
    // The logic server's URL from the gateway's "logicServer": that text, then
    // "/quorvane_", the channel's app word and store word, "_", the client
    // version and "/api.php".
    std::string getLogicServerUrl(const std::string& logicServer) const;
    // Whether a gateway's "logicServer" may be used: a bare host with an
    // optional port and path (used as plain HTTP), or the same behind "http://"
    // or "https://"; no other scheme, no empty host, no spaces, control or
    // non-ASCII characters.
    static bool isValidLogicServer(const std::string& logicServer);
    // The version popup's update button: the app's store page.
    void updateVersionOnSuggestion();
    void updateVersionOnForce();
    // Poll timers: the gateway request and the server-info request.
    void periodGetServerList(float dt);
    void periodGetServerInfo(float dt);
    // After the server info: the daily bonus and the launch notifications once
    // a scene runs, tried again every 0.5 s until one does.
    void delayCheckSomethingAfterServerConfig(float dt);
    // Ends the process with status (the engine's end; tests replace it). An
    // empty function restores the real end.
    static void setProcessExit(std::function<void(int status)> exit);
    static void exitProcess(int status);

    // --- leaderboard scores and the coin shop ---
    // Whole coins under the channel's coin leaderboard.
    void submitCoin(int64_t coins);
    void submitLevel(int level);
    // Opens the shop when exactly one shop manager is active.
    void chooseAndOpenShop();
    void openShop(kzq::ShopMan* shop);
    // The six built-in coin packages, given to the Google Play shop as if the
    // server had sent them (start-up calls it when that shop is supported).
    void initGooglePlayShopConfigs();

    // --- timed rewards and service hooks ---
    void collectBonus();
    // Counts the day and opens the daily-bonus popup once per calendar day; later
    // the same day it opens the popup again while that day's reward is not
    // collected (and no such popup shows). 0 when it did nothing, else the day.
    int checkDailyBonus();
    // The 1 s tick: expiries, then "kEventTypeUpdateTime".
    void updateTimeInSeconds(float dt);
    void checkJackpotTime();
    // The flame meter's and flame mode's expiries; an expired flame mode that no
    // slot scene ends on hearing it (the lobby or a side game shows) is ended here.
    void checkFlameTime();
    // The 60 s tick: the daily tasks.
    void updateTimeInMinutes(float dt);
    // The twelve reminders, scheduled when the app goes to the background.
    void scheduleLocalNotifcation();
    // Seconds from now of the twelve reminders: the first when the timed bonus
    // is full (at least kMinNotificationDelay), the others fixed times after it.
    std::vector<int64_t> localNotificationDelays() const;
    const char* getRandomNotifyMsg();
    void onRateConnectMarketFailed(kzq::WEvent* event);
    void onRateDidAttemptToRateApp(kzq::WEvent* event);
    void onRateDidDeclineToRateApp(kzq::WEvent* event);
    void onRateDidRequestReminderToRateApp(kzq::WEvent* event);
    void onLeaderboardUnavail();
    void onLeaderboardAuthSuccess(kzq::WEvent* event);
    void onLeaderboardAuthFailed(kzq::WEvent* event);
    void openLeaderboard();
    void onShareSuccess(kzq::WEvent* event);
    void onCompleteRewardedVideo(kzq::WEvent* event);
    void setEnableAdLevel(int level);
    int getEnableAdLevel() const { return enableAdLevel_; }

    // The logic server's info has been applied once.
    bool serverInfoReceived = false;

private:
    LogicMan();
    ~LogicMan() override;
    void applyRateMessage();
    // The daily-bonus popup again for the counted day whose reward was not
    // collected; 0 when there is none or it shows already, else the day.
    int offerUncollectedDailyBonus();
    // The daily-bonus popup on the running scene; false when none could be shown.
    bool showDailyBonusPopup();
    // Back to the slot scene after a side game, when a machine is current;
    // to the lobby (false) when its slot scene cannot be built.
    bool returnToSlotScene();
    // The end of a bonus game: reported, the stake cleared and, with a
    // machine current, "kEventTypeBonusGameEnd" after a fresh slot scene
    // (or on the running one).
    void finishBonusGame(bool freshSlotScene);

    // The plain events of a spin's result queue, in queue order.
    enum SpinEvent {
        kSpinEventJackpotSymbol,
        kSpinEventJackpotComplete,
        kSpinEventJigsawSymbol,
        kSpinEventJigsawCompleted,
        kSpinEventFlameSymbol,
        kSpinEventFlameComplete,
        kSpinEventBigWin,
        kSpinEventBetResults,
        kSpinEventCount
    };
    // One reused object per plain event of a spin.
    struct ReusedEvent {
        std::unique_ptr<kzq::WEvent> event;
        bool queued = false;
    };

    // Deletes a queued event once it is dispatched or dropped; a reused
    // spin event is kept for the next spin.
    void releaseEvent(kzq::WEvent* event);
    // A plain event of the result queue: one object per type, queued again by
    // each spin while it is free (a new one while it is queued or dispatching),
    // so a spin allocates no event and no long type name.
    kzq::WEvent* spinEvent(SpinEvent which);

    std::deque<kzq::WEvent*> delayedEvents_;
    std::deque<kzq::WEvent*> delayedLevelUpEvents_;
    ReusedEvent spinEvents_[kSpinEventCount];
    int enableAdLevel_ = 0;
    uint64_t delayedEventChecks_ = 0;
    // endFlameFreeSpin calls since start: whether a slot scene ended an expired flame mode.
    uint64_t flameModeEnds_ = 0;
    std::string dataPath_;
    std::string gatewayUrl_;
    // Set when an unreadable save file could not be moved aside: it is never
    // written over.
    bool saveBlocked_ = false;
    bool saveFileUnreadable_ = false;
    // Writes the periodic saves; made on first use.
    std::unique_ptr<kzq::BackgroundSaver> saver_;
    kzq::BackgroundSaver& saver();
};
