/*
 * Settles each spin in full before anything is shown: startSpin charges the bet, generates the
 * result, updates the jackpot, jigsaw and flame progress, and queues one event per thing to
 * present. Screens then call checkDelayedEvent once per step, and it dispatches the front event,
 * level-ups coming after the spin's results. State lives in the Game singleton, so the order of
 * writes matters: values are set before the event that announces them. The rest changes bets,
 * unlocks and enters machines, and opens and closes the side games, which return through a rebuilt
 * slot scene followed by an end event.
 */
#include "logic/LogicMan.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <numeric>
#include <set>

#include "engine/AudioEngine.h"
#include "engine/Log.h"
#include "engine/base/Director.h"
#include "engine/transitions/TransitionFade.h"
#include "engine/transitions/TransitionMoveInT.h"
#include "kzq/core/BackgroundSaver.h"
#include "kzq/core/Random.h"
#include "kzq/core/WEvent.h"
#include "kzq/platform/AdLogicMan.h"
#include "kzq/platform/LeaderboardHelper.h"
#include "kzq/platform/RateHelper.h"
#include "kzq/platform/ShopMan.h"
#include "kzq/platform/UMengShareHelper.h"
#include "logic/BetConfig.h"
#include "logic/ConfigMan.h"
#include "logic/EventMan.h"
#include "logic/Game.h"
#include "logic/LevelUpEvent.h"
#include "logic/SaturatingMath.h"
#include "logic/SchemeConfig.h"
#include "logic/TaskMan.h"
#include "logic/TotalBetChangedEvent.h"
#include "logic/Track.h"
#include "view/LobbyScene.h"
#include "view/SlotNode1.h"
#include "view/SlotNode2.h"
#include "view/SlotScene.h"
#include "view/bonus/DoubleWinScene.h"
#include "view/bonus/JigsawBonusLayer.h"

namespace {

// Scene changes take this long, seconds.
constexpr float kSceneTransitionSeconds = 0.6f;
// A win of this many times the total bet (per played line) or more is big.
constexpr int kBigWinLineMultiple = 8;
// Player levels at which the lobby opens its first and its second page.
constexpr int kLobbyThresholds[] = {0, 50};

void playEffect(const char* path) { engine::AudioEngine::getInstance()->playEffect(path); }

// A null scene is ignored and the running one stays, so a caller that must react to a failed build
// has to test the pointer itself. Fading serves entering a machine and returning to the lobby, the
// move-in the side games.
void replaceScene(engine::Scene* scene, bool fade) {
    if (scene == nullptr) return;
    engine::Scene* transition =
        fade ? static_cast<engine::Scene*>(engine::TransitionFade::create(kSceneTransitionSeconds, scene))
             : static_cast<engine::Scene*>(engine::TransitionMoveInT::create(kSceneTransitionSeconds, scene));
    engine::Director::getInstance()->replaceScene(transition);
}

}  // namespace

// Built on the first call. Static objects are destroyed in reverse order of construction, which is
// what the constructor's order relies on.
LogicMan* LogicMan::getInstance() {
    static LogicMan instance;
    return &instance;
}

LogicMan::LogicMan() {
    // The buses are made first so that they outlive this object, whose
    // destructor leaves them.
    EventMan::getInstance();
    kzq::RateHelper::getInstance();
    kzq::LeaderboardHelper::getInstance();
    kzq::UMengShareHelper::getInstance();
}

LogicMan::~LogicMan() {
    EventMan::getInstance()->removeAllForListener(this);
    kzq::RateHelper::getInstance()->removeAllForListener(this);
    kzq::LeaderboardHelper::getInstance()->removeAllForListener(this);
    kzq::UMengShareHelper::getInstance()->removeAllForListener(this);
    // Queued events go through releaseEvent, not a plain delete, because some of them belong to
    // spinEvents_, whose unique_ptr would otherwise delete them a second time.
    for (kzq::WEvent* event : delayedEvents_) releaseEvent(event);
    for (kzq::WEvent* event : delayedLevelUpEvents_) releaseEvent(event);
    delayedEvents_.clear();
    delayedLevelUpEvents_.clear();
}

// ---- the spin -------------------------------------------------------------------------------

int LogicMan::startSpin() {
    Game* game = Game::getInstance();
    ConfigMan* config = ConfigMan::getInstance();
    EventMan* bus = EventMan::getInstance();
    // Shares the result kSpinNoCoins with an empty balance; only the log line tells the two apart.
    if (game->curSlotConfig == nullptr) {
        engine::log("error:LogicMan::startSpin, no machine is being played");
        return kSpinNoCoins;
    }
    // Decided once per spin from the start time; the charge below and the symbols excluded in
    // genSpinResult both follow this one value.
    game->flameMode = game->flameModeStartTime > 0;

    int64_t totalBet = 0;
    // Free spins and flame-mode spins leave totalBet at 0, which also skips the charge further
    // down.
    if (game->freeSpins <= 0 && !game->flameMode) {
        // The least a paid spin can cost is one line at bet level 1. Returning here leaves the
        // balance, the bet and the queue as they were.
        if (game->coins < BetConfig::getBet(1)) return kSpinNoCoins;
        totalBet = static_cast<int64_t>(BetConfig::getBet(game->betLevel)) * game->betLineCount;
        if (totalBet > game->coins) {
            // Fit the bet to the balance.
            const int64_t perLine = game->coins / std::max(1, game->betLineCount);
            // Not even level 1 is affordable on all lines, so lines are given up instead. With a
            // smallest bet of 10, 20 lines and 150 coins, perLine is 7, and the bet becomes level
            // 1 on 150 / 10 = 15 lines. The balance check above guarantees at least one line.
            if (perLine < BetConfig::getBet(1)) {
                changeBetLevelWithoutCheck(1);
                changeBetLineCountWithoutCheck(static_cast<int>(game->coins / BetConfig::getBet(1)));
            } else {
                // The line count is kept and only the level drops. The balance per line is capped
                // at INT32_MAX first, since it is 64-bit and the lookup takes an int.
                changeBetLevelWithoutCheck(
                    BetConfig::getBetLevelNoMoreThanCoin(static_cast<int>(std::min<int64_t>(perLine, INT32_MAX))));
            }
            // Computed again because the calls above have changed the level or the line count; the
            // charge must match the bet now set.
            totalBet = static_cast<int64_t>(BetConfig::getBet(game->betLevel)) * game->betLineCount;
        }
    }

    // The probability group has to be settled before genSpinResult runs. The protected spins are
    // used up by free and flame-mode spins too, since this step does not look at totalBet.
    if (game->purchaseProtectProbTimes >= 1) {
        game->purchaseProtectProbTimes -= 1;
        game->symbolProbGroup = config->purchaseProtectProbGroup;
    } else {
        game->updateSymbolProbGroup();
    }

    if (totalBet > 0) {
        game->setCoins(game->coins - totalBet);
        bus->dispatchEvent(kEventTypeCoinChanged);
    }

    // The pot grows only while a jackpot round is running. Its share comes from the bet level and
    // line count, not from totalBet, so unpaid spins feed it as well. Multiplying before dividing
    // keeps small shares: bet 10, 5 percent and 20 lines give 1000 / 100 = 10 coins.
    if (game->serverTimeReady && game->jackpotStartTime > 0) {
        game->jackpotCoins = SaturatingMath::add(
            game->jackpotCoins, SaturatingMath::mul(BetConfig::getBet(game->betLevel),
                                                    config->getJackpotPercent(game->level), game->betLineCount) /
                                    100);
        bus->dispatchEvent(kEventTypeJackpotCoinChanged);
    }

    // Must come before the first spinEvent call: it drops what is left of the last spin and marks
    // the reused event objects free again.
    clearDelayedEvent();
    // Balance and level are noted before the result is generated, because generating it can change
    // both. The jackpot's shown amount and the level-up check need the earlier values.
    const int64_t balanceAfterCharge = game->coins;
    const int levelBefore = game->level;

    genSpinResult();

    // Jackpot letter.
    if (game->jackpotSymbolCell.first >= 0) {
        // Without the server time the letter is only presented: no letter is collected and no
        // round starts.
        if (!game->serverTimeReady) {
            delayEvent(spinEvent(kSpinEventJackpotSymbol));
        } else {
            // The cell is (row, reel) and reelSymbols is stored row by row: with 5 reels, cell (2,
            // 3) is index 2 * 5 + 3 = 13. The symbol's value serves as the letter number.
            const GridCell cell = game->jackpotSymbolCell;
            const int letter =
                game->reelSymbols[static_cast<size_t>(cell.first * game->curSlotConfig->reels + cell.second)];
            // Letter n owns bit n - 1, so letter 3 flips the value 4. It is a flip, not a set: a
            // letter already held would be taken away again.
            game->jackpotFlag ^= 1 << (letter - 1);
            const int64_t now = game->getGameTime();
            // A start time of 0 means no round is running. The first letter opens one, and since
            // the pot's share was handled earlier in this method, the pot starts growing with the
            // next spin.
            if (game->jackpotStartTime == 0) {
                game->jackpotStartTime = now;
                game->spinsSinceFirstJackpotSymbol = 0;
                game->jackpotHintPending = true;
            }
            // The report and the payout read the pot and the start time, so both come before the
            // resets. The coins are credited here; the queued event only presents them.
            if (game->jackpotFlag == Game::kAllJackpotLetters) {
                Track::jackpot(static_cast<int>(now - game->jackpotStartTime), game->jackpotCoins);
                game->setCoins(SaturatingMath::add(game->coins, game->jackpotCoins));
                // The pot plus the balance right after the charge, leaving out whatever generating
                // the result added to game->coins.
                game->jackpotShownCoins = SaturatingMath::add(game->jackpotCoins, balanceAfterCharge);
                game->jackpotFlag = 0;
                game->jackpotCoins = 0;
                game->jackpotStartTime = 0;
                delayEvent(spinEvent(kSpinEventJackpotComplete));
            } else {
                delayEvent(spinEvent(kSpinEventJackpotSymbol));
            }
        }
    }
    // The spin that opens a round counts as its first, going from 0 to 1; the spin that completes
    // it is not counted, as the start time is 0 again.
    if (game->jackpotStartTime > 0) game->spinsSinceFirstJackpotSymbol += 1;

    // Jigsaw piece: counted also before the server time is known.
    if (game->jigsawSymbolCell.first >= 0) {
        // No pieces yet means a new puzzle, so the order of the pieces is drawn afresh.
        if (game->jigsawPieces == 0) {
            if (game->jigsawMap.size() != static_cast<size_t>(Game::kJigsawPieces)) initJigsawMap();
            // Fisher-Yates through the shared generator, one word per step,
            // drawn as part of the spin's outcome.
            const kzq::Random::OutcomeScope outcome;
            // Relies on the size check above: on an empty map, size() - 1 would wrap to a huge
            // index.
            for (size_t i = game->jigsawMap.size() - 1; i > 0; --i) {
                const size_t j = kzq::Random::i32RandomUniform(static_cast<uint32_t>(i));
                std::swap(game->jigsawMap[i], game->jigsawMap[j]);
            }
        }
        game->jigsawPieces += 1;
        // Back to 0 on completion, so that the next piece found shuffles a new puzzle.
        if (game->jigsawPieces == Game::kJigsawPieces) {
            game->jigsawPieces = 0;
            delayEvent(spinEvent(kSpinEventJigsawCompleted));
        } else {
            delayEvent(spinEvent(kSpinEventJigsawSymbol));
        }
    }

    // Flames.
    if (!game->flameCells.empty()) {
        // As with the jackpot letter, flames are shown but not counted until the server time is
        // known.
        if (!game->serverTimeReady) {
            delayEvent(spinEvent(kSpinEventFlameSymbol));
        } else {
            if (game->flameStartTime == 0) {
                game->flameStartTime = game->getGameTime();
                game->flameHintPending = true;
            }
            // Each flame cell counts, so one spin can add several. Any excess over flameLength is
            // dropped: with a length of 20, progress 19 and 3 new flames make 22, the meter
            // completes and restarts at 0, not 2.
            game->flameProgress += static_cast<int>(game->flameCells.size());
            if (game->flameProgress < config->flameLength) {
                delayEvent(spinEvent(kSpinEventFlameSymbol));
            } else {
                game->flameStartTime = 0;
                game->flameProgress = 0;
                // Only the full meter is announced here; flame mode itself begins when
                // startFlameFreeSpin sets its start time.
                delayEvent(spinEvent(kSpinEventFlameComplete));
            }
        }
    }

    if (isBigWin(game->winMultiple, game->betLineCount)) {
        delayEvent(spinEvent(kSpinEventBigWin));
        Track::bigWin();
    }
    // Queued for every settled spin, win or not, and last of the results, so the queue holds at
    // least this event when startSpin returns kSpinSettled.
    delayEvent(spinEvent(kSpinEventBetResults));
    checkLevelUp(levelBefore);
    TaskMan::getInstance()->taskProgressOnce(kTaskCondSpin);
    return kSpinSettled;
}

// With 20 lines a summed multiplier of 160 is a big win and 159 is not. The product is taken in 64
// bits so that it cannot overflow.
bool LogicMan::isBigWin(int winMultiple, int lineCount) {
    return static_cast<int64_t>(winMultiple) >= static_cast<int64_t>(kBigWinLineMultiple) * lineCount;
}

// Hands out one event per call and does nothing when both queues are empty. The caller has to call
// again to move on, which lets each presentation finish first.
void LogicMan::checkDelayedEvent() {
    ++delayedEventChecks_;
    std::deque<kzq::WEvent*>* queue = nullptr;
    if (!delayedEvents_.empty()) {
        queue = &delayedEvents_;
    } else if (!delayedLevelUpEvents_.empty()) {
        queue = &delayedLevelUpEvents_;
    } else {
        return;
    }
    kzq::WEvent* event = queue->front();
    // Removed before the dispatch, so a listener that calls back into this class does not meet the
    // same event again. It is released only afterwards, because the listeners still use the
    // pointer.
    queue->pop_front();
    EventMan::getInstance()->dispatchEvent(event);
    releaseEvent(event);
}

void LogicMan::clearDelayedEvent() {
    if (delayedEvents_.empty()) return;  // the usual case: the last spin's queue was played
    for (kzq::WEvent* event : delayedEvents_) releaseEvent(event);
    delayedEvents_.clear();
}

// Ownership is decided by address: an object held in spinEvents_ is only marked free, anything
// else was allocated for the queue and is deleted.
void LogicMan::releaseEvent(kzq::WEvent* event) {
    if (event == nullptr) return;
    for (ReusedEvent& reused : spinEvents_) {
        if (event == reused.event.get()) {
            reused.queued = false;
            return;
        }
    }
    delete event;
}

kzq::WEvent* LogicMan::spinEvent(SpinEvent which) {
    // Indexed by SpinEvent, so the order here must match the enumerators; a type added to one
    // needs its entry in the other.
    static constexpr const char* kTypes[kSpinEventCount] = {
        kEventTypeJackpotSymbol, kEventTypeJackpotComplete, kEventTypeJigsawSymbol, kEventTypeJigsawCompleted,
        kEventTypeFlameSymbol,   kEventTypeFlameComplete,   kEventTypeBigWin,       kEventTypeShowBetResults,
    };
    ReusedEvent& reused = spinEvents_[which];
    // The shared object is still queued or being dispatched, for example when a listener starts a
    // spin, so a separate one is made; releaseEvent deletes it later.
    if (reused.queued) return new kzq::WEvent(kTypes[which]);
    // Built once: the type names are longer than a string keeps without the heap.
    if (reused.event == nullptr) reused.event = std::make_unique<kzq::WEvent>(kTypes[which]);
    reused.event->target = nullptr;  // as a new event: set by the dispatch that delivers it
    reused.queued = true;
    return reused.event.get();
}

// Null is dropped here, so checkDelayedEvent can dispatch the front of the queue without testing
// it.
void LogicMan::delayEvent(kzq::WEvent* event) {
    if (event != nullptr) delayedEvents_.push_back(event);
}

void LogicMan::delayLevelUpEvent(kzq::WEvent* event) {
    if (event != nullptr) delayedLevelUpEvents_.push_back(event);
}

void LogicMan::genSpinResult() {
    // Free spins are tested first: when they run during flame mode, only flames are excluded and
    // jigsaw pieces can still appear. Reads game->flameMode, which startSpin must have set before.
    Game* game = Game::getInstance();
    std::set<int> excluded;
    if (game->freeSpins > 0) {
        excluded = {kSymbolFlame};
    } else if (game->flameMode) {
        excluded = {kSymbolFlame, kSymbolJigsaw};
    }
    game->genSpinResult(excluded);
}

void LogicMan::checkLevelUp(int oldLevel) {
    const Game* game = Game::getInstance();
    if (game->level == oldLevel) return;
    // Machines are unlocked at once, not when the level-up is presented, because the event has to
    // carry whether any were added. Going from level 3 to 5 queues a single event with 3 and 5.
    const bool unlocked = calculateUnlockedSlots();
    delayLevelUpEvent(new LevelUpEvent(unlocked, oldLevel, game->level));
}

void LogicMan::gainExp(int64_t amount) {
    Game* game = Game::getInstance();
    const int before = game->level;
    game->gainExp(amount);
    checkLevelUp(before);
}

void LogicMan::onLevelUp() {
    Game* game = Game::getInstance();
    kzq::RateHelper::getInstance()->logEvent(false);
    submitLevel(game->level);
    const int max = BetConfig::getMaxBetLevel(game->level);
    // Each level-up moves the bet to the highest level allowed, whatever the player had chosen. It
    // is set directly, so neither the bet sound nor a TotalBetChangedEvent goes with it.
    if (max != game->betLevel) {
        game->betLevel = max;
        EventMan::getInstance()->dispatchEvent(kEventTypeBetLevelChanged);
    }
    kzq::AdLogicMan::getInstance()->enableAd(game->level >= enableAdLevel_, true);
    Track::achievedLevel(game->level, 0);
    kzq::ShopMan::setPlayerLevel(game->level);
    playEffect("audio/levelup.wav");
    EventMan::getInstance()->dispatchEvent(kEventTypeCoinChanged);
}

void LogicMan::onBigWin() {
    kzq::RateHelper::getInstance()->logEvent(false);
    TaskMan::getInstance()->taskProgressOnce(kTaskCondBigWin);
    playEffect("audio/bigwin.wav");
}

// Bookkeeping for the presentation only; startSpin has already paid the pot.
void LogicMan::onJackpot() {
    kzq::RateHelper::getInstance()->logEvent(false);
    TaskMan::getInstance()->taskProgressOnce(kTaskCondJackpot);
}

// ---- bets -----------------------------------------------------------------------------------

void LogicMan::changeBetLevel(bool up) {
    const Game* game = Game::getInstance();
    const int max = BetConfig::getMaxBetLevel(game->level);
    int next = 0;
    if (up) {
        // With a maximum of 5, up from 5 gives 1 and down from 1 gives 5. When the maximum is 1,
        // the result equals the current level and the call below does nothing.
        next = game->betLevel >= max ? 1 : game->betLevel + 1;
    } else {
        next = game->betLevel < 2 ? max : game->betLevel - 1;
    }
    changeBetLevelWithoutCheck(next);
}

void LogicMan::changeBetLineCount(int count) {
    const Game* game = Game::getInstance();
    if (count == game->betLineCount) return;
    const int lines = game->curSlotConfig != nullptr && game->curSlotConfig->scheme != nullptr
                          ? static_cast<int>(game->curSlotConfig->scheme->lines.size())
                          : 0;
    // On a machine with 20 lines, 21 becomes 1 and 0 becomes 20.
    if (count > lines) {
        count = 1;
    } else if (count <= 0) {
        count = lines;
    }
    changeBetLineCountWithoutCheck(count);
}

void LogicMan::changeBetLevelWithoutCheck(int level) {
    Game* game = Game::getInstance();
    if (level == game->betLevel) return;
    const bool increased = level > game->betLevel;
    playEffect(increased ? "audio/add_bet.mp3" : "audio/dec_bet.mp3");
    // Stored before the dispatches, so that listeners reading Game see the new level.
    game->betLevel = level;
    EventMan::getInstance()->dispatchEvent(kEventTypeBetLevelChanged);
    // Lives on the stack, which works because it is dispatched at once. It must not be given to
    // delayEvent, whose queue deletes its events.
    TotalBetChangedEvent event(increased);
    EventMan::getInstance()->dispatchEvent(&event);
}

void LogicMan::changeBetLineCountWithoutCheck(int count) {
    Game* game = Game::getInstance();
    if (count == game->betLineCount) return;
    const bool increased = count > game->betLineCount;
    game->betLineCount = count;
    playEffect(increased ? "audio/add_bet.mp3" : "audio/dec_bet.mp3");
    EventMan::getInstance()->dispatchEvent(kEventTypeBetLineChanged);
    TotalBetChangedEvent event(increased);
    EventMan::getInstance()->dispatchEvent(&event);
}

// ---- machines and lobby -----------------------------------------------------------------------

bool LogicMan::canChooseSlot(int id) const {
    // An unlocked id alone is not enough: it must also have a configuration in the current tables.
    return Game::getInstance()->unlockedSlots.count(id) != 0 && ConfigMan::getInstance()->getSlotConfig(id) != nullptr;
}

bool LogicMan::enterSlot(int id) {
    Game* game = Game::getInstance();
    if (!canChooseSlot(id)) return false;
    // -1 stands for the lobby. Another machine being open refuses the call, while the one already
    // current may be entered again.
    if (game->curSlotId != -1 && game->curSlotId != id) return false;
    // Read before the machine is switched, so that the decision below rests on the state the
    // player came with.
    const bool flameModeOn = game->flameModeStartTime > 0;
    if (!game->setCurSlotId(id)) return false;
    // Entering a machine ends a flame mode still running (from the lobby): booked as ended.
    if (flameModeOn) endFlameFreeSpin();
    // Built after setCurSlotId, since the scene is given no machine id; a failure therefore has to
    // set the machine back to -1.
    engine::Scene* scene = SlotScene::scene();
    if (scene == nullptr) {
        // The machine cannot be shown (the slot scene said why): the lobby stays.
        engine::log("error:LogicMan::enterSlot, machine %d cannot be shown", id);
        game->setCurSlotId(-1);
        return false;
    }
    replaceScene(scene, true);
    EventMan::getInstance()->dispatchEvent(kEventTypeEnterSlot);
    return true;
}

void LogicMan::returnLobby() {
    Game::getInstance()->setCurSlotId(-1);
    replaceScene(LobbyScene::scene(), true);
    kzq::AdLogicMan::getInstance()->showAd(1);
}

engine::Node* LogicMan::createSlotNode() {
    // Any lobby id other than the second page's gets the first page.
    if (Game::getInstance()->lobbyId == kLobbyIdSecond) return SlotNode2::create();
    return SlotNode1::create();
}

bool LogicMan::calculateUnlockedSlots() {
    Game* game = Game::getInstance();
    bool added = false;
    for (const auto& [id, slot] : ConfigMan::getInstance()->slotConfigs) {
        // Only adds, never locks a machine again. insert reports true just for an id not yet in
        // the set, so a second call at the same level returns false.
        if (slot.unlockLevel <= game->level && game->unlockedSlots.insert(id).second) added = true;
    }
    return added;
}

// Puts the pieces in plain order, 0 upwards; startSpin shuffles them when the first piece of a
// puzzle is found.
void LogicMan::initJigsawMap() {
    std::vector<int>& map = Game::getInstance()->jigsawMap;
    map.resize(static_cast<size_t>(Game::kJigsawPieces));
    std::iota(map.begin(), map.end(), 0);
}

int LogicMan::calculateLobbyId() {
    Game* game = Game::getInstance();
    int id = 0;
    for (int threshold : kLobbyThresholds) {
        // The id is the number of thresholds reached: level 49 reaches only 0 and gives 1, level
        // 50 reaches both and gives 2.
        if (threshold <= game->level) ++id;
    }
    // The old id is kept so that a page change can be noticed. A second call at the same level
    // makes both equal, and the change is no longer visible.
    game->prevLobbyId = game->lobbyId;
    game->lobbyId = id;
    return id;
}

// ---- modes ----------------------------------------------------------------------------------

void LogicMan::startFreeSpin() {
    // Cleared before the start event, so listeners do not see the winnings of the previous free
    // spins.
    Game::getInstance()->freeSpinWinCoins = 0;
    EventMan::getInstance()->dispatchEvent(kEventTypeFreeSpinStart);
    TaskMan::getInstance()->taskProgressOnce(kTaskCondFreeSpin);
}

void LogicMan::endFreeSpin() {
    Game* game = Game::getInstance();
    Track::freeSpin(game->totalFreeSpins, game->freeSpinWinCoins);
    game->lastWinCoins = 0;
    EventMan::getInstance()->dispatchEvent(kEventTypeFreeSpinEnd);
}

void LogicMan::startFlameFreeSpin() {
    Game* game = Game::getInstance();
    // This start time is what turns the mode on: the next startSpin sees it above 0 and charges
    // nothing.
    game->flameModeStartTime = game->getGameTime();
    game->flameWinCoins = 0;
    game->flameSpins = 0;
    TaskMan::getInstance()->taskProgressOnce(kTaskCondFlameFreeSpin);
}

void LogicMan::endFlameFreeSpin() {
    // Comparing this count before and after an event shows whether a listener ended the mode. The
    // method leaves flameModeStartTime untouched.
    ++flameModeEnds_;
    Game* game = Game::getInstance();
    game->lastWinCoins = 0;
    Track::flameFreeSpin(game->flameSpins, game->flameWinCoins);
}

void LogicMan::startBonusGame() {
    Game* game = Game::getInstance();
    TaskMan::getInstance()->taskProgressOnce(kTaskCondBonusGame);
    game->bonusWinCoins = 0;
    if (game->curSlotConfig == nullptr) return;
    engine::Director::getInstance()->purgeCachedData();
    engine::Scene* scene = game->curSlotConfig->createBonusScene();
    if (scene == nullptr) {
        engine::log("error:LogicMan::startBonusGame, machine %d has no bonus game %d to show; the slot scene stays",
                    game->curSlotId, game->curSlotConfig->bonusId);
        // Ended as a game that paid nothing, so the result queue goes on.
        finishBonusGame(false);
        return;
    }
    replaceScene(scene, false);
    playEffect("audio/scene_transition.mp3");
}

bool LogicMan::returnToSlotScene() {
    // False here means nothing happened, while false further down means the lobby was opened. In
    // both cases the callers skip their end event.
    if (Game::getInstance()->curSlotConfig == nullptr) return false;
    engine::Scene* scene = SlotScene::scene();
    if (scene == nullptr) {
        // The machine cannot be shown again (the slot scene said why): back to the lobby.
        engine::log("error:LogicMan::returnToSlotScene, machine %d cannot be shown", Game::getInstance()->curSlotId);
        returnLobby();
        return false;
    }
    replaceScene(scene, false);
    return true;
}

void LogicMan::endBonusGame() { finishBonusGame(true); }

void LogicMan::finishBonusGame(bool freshSlotScene) {
    Game* game = Game::getInstance();
    Track::bonusGame(game->bonusWinCoins);
    game->lastWinCoins = 0;
    if (game->curSlotConfig == nullptr) return;
    // The new slot scene is requested before the end event goes out. When the lobby had to be
    // opened instead, no event is sent.
    if (freshSlotScene && !returnToSlotScene()) return;
    EventMan::getInstance()->dispatchEvent(kEventTypeBonusGameEnd);
}

void LogicMan::startDoubleWinGame() {
    engine::Director::getInstance()->purgeCachedData();
    replaceScene(DoubleWinScene::scene(), false);
    playEffect("audio/scene_transition.mp3");
}

void LogicMan::endDoubleWinGame(int times, int64_t initCoins) {
    // lastWinCoins is reported but not cleared, unlike in endFreeSpin, endFlameFreeSpin and
    // finishBonusGame, so the value outlasts the game.
    Track::doubleWin(times, initCoins, Game::getInstance()->lastWinCoins);
    if (returnToSlotScene()) EventMan::getInstance()->dispatchEvent(kEventTypeDoubleWinGameEnd);
}

void LogicMan::startJigsawBonusGame() {
    engine::Scene* scene = JigsawBonusLayerLoader::getInstance()->loadScene("ccb/JigsawBonusLayer.ccbi", nullptr);
    TaskMan::getInstance()->taskProgressOnce(kTaskCondJigsawBonusGame);
    // The task has already counted the game at this point, shown or not. Ending it goes through
    // returnToSlotScene and so rebuilds the slot scene, whereas a failed bonus game stays on the
    // running one.
    if (scene == nullptr) {
        engine::log("error:LogicMan::startJigsawBonusGame, no jigsaw bonus game to show");
        // Ended as a game that paid nothing, so the result queue goes on.
        endJigsawBonusGame(0);
        return;
    }
    replaceScene(scene, false);
    playEffect("audio/scene_transition.mp3");
}

void LogicMan::endJigsawBonusGame(int64_t winCoins) {
    // winCoins is only reported here; nothing is credited to the balance.
    Track::jigsawBonusGame(winCoins);
    if (returnToSlotScene()) EventMan::getInstance()->dispatchEvent(kEventTypeJigsawBonusGameEnd);
}
