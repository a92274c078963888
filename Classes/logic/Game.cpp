/*
 * Holds the player's state and changes it: entering machines, choosing bets, settling spins,
 * gaining levels, and writing and reading the save record. A spin runs through genSpinResult: the
 * current SlotConfig fills the result fields, then the win goes through setCoins, free spins
 * through setFreeSpin and experience through gainExp. These steps share coins, level and the bet
 * fields, so their order matters. A machine has to be entered with setCurSlotId before a spin can
 * be settled. Saving also covers the state of TaskMan, NotificationMan and PurchaseLedger.
 */
#include "logic/Game.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/core/KeyedStream.h"
#include "kzq/core/Random.h"
#include "logic/BetConfig.h"
#include "logic/ConfigMan.h"
#include "logic/LogicMan.h"
#include "logic/NotificationMan.h"
#include "logic/PurchaseLedger.h"
#include "logic/SaturatingMath.h"
#include "logic/SchemeConfig.h"
#include "logic/TaskMan.h"
#include "logic/Track.h"

namespace {

// Below this balance (one coin) the player is out of coins.
constexpr int64_t kNoCoinLimit = 100;
// The balance goes to the leaderboard on every this many setCoins calls.
constexpr int kCoinSubmitEvery = 10;

// A function-local static is built at the first call, so a source can be set at any point of
// start-up. An empty function stands for the device's clock.
std::function<int64_t()>& upTimeSource() {
    static std::function<int64_t()> source;
    return source;
}

int64_t deviceUpTime() { return kzq::ClientUtils::sysUpTime(); }

}  // namespace

// Runs while getInstance is still building its static, so nothing reached from resetState may call
// Game::getInstance.
Game::Game() { resetState(); }

// Clears the fields that clearUserData leaves alone, then calls it for the rest. The up-time
// source and the other managers' saved data are not touched.
void Game::resetState() {
    serverTimeReady = false;
    serverTimeOffset = 0;
    latestEventDate.clear();
    hasBuyCoin2 = false;
    helpState = 0;
    checkDailyBonusTime = 0;
    dailyBonusDay = 0;
    dailyBonusPendingDay = 0;
    lastShareTime = 0;
    symbolProbGroup = 0;
    purchaseProtectProbTimes = 0;
    jigsawMap.clear();
    clearUserData();
}

// Assigns coins directly, so wiping a balance neither reports an empty purse nor counts towards a
// leaderboard submission. symbolProbGroup, jigsawMap and the server clock survive this call.
void Game::clearUserData() {
    coins = 0;
    coinSubmitCounter = 0;
    level = 0;
    shownLevel = 0;
    exp = 0;
    shownExp = 0;
    freespins.clear();
    unlockedSlots.clear();
    reelSymbols.clear();
    lineWins.clear();
    bonusLines.clear();
    scatterCells.clear();
    flameCells.clear();
    expCells.clear();
    jackpotFlag = 0;
    jackpotStartTime = 0;
    jackpotShownCoins = 0;
    jackpotCoins = 0;
    flameStartTime = 0;
    flameProgress = 0;
    flameMode = false;
    flameModeStartTime = 0;
    spinsSinceFirstJackpotSymbol = 0;
    jackpotHintPending = false;
    flameHintPending = false;
    jigsawPieces = 0;
    bonusTime = 0;
    lobbyId = 0;
    prevLobbyId = 0;
    curSlotId = -1;
    prevSlotId = -1;
    curSlotConfig = nullptr;
    betLevel = 0;
    betLineCount = 0;
    winMultiple = 0;
    winCoins = 0;
    wonFreeSpins = 0;
    prevFreeSpins = 0;
    freeSpins = 0;
    totalFreeSpins = 0;
    bonusSymbolCount = 0;
    freeSpinWinCoins = 0;
    bonusWinCoins = 0;
    lastWinCoins = 0;
    flameWinCoins = 0;
    flameSpins = 0;
    jackpotSymbolCell = GridCell(-1, -1);
    jigsawSymbolCell = GridCell(-1, -1);
}

// With an up-time of 500 and an offset of 1000 the game clock reads 1500. The offset is not in the
// save record and has to be set again in each process.
int64_t Game::getGameTime() const { return getUpTime() + serverTimeOffset; }

int64_t Game::getUpTime() {
    const auto& source = upTimeSource();
    // Calling an empty std::function throws, hence the test before the call.
    return source ? source() : deviceUpTime();
}

// serverTimeOffset stays as it was, so swapping the source makes getGameTime jump by the
// difference between the two clocks.
void Game::setUpTimeSource(std::function<int64_t()> source) { upTimeSource() = std::move(source); }

void Game::setCoins(int64_t value) {
    // Has to run before the assignment, because it compares the old balance with the new one. A
    // change from 250 to 50 reports; 50 to 20 does not, as the player was already below the limit.
    if (value < kNoCoinLimit && coins >= kNoCoinLimit) Track::nocoin();
    coins = value;
    const int before = coinSubmitCounter;
    coinSubmitCounter += 1;
    // Nine calls bring the counter from 0 to 9; the tenth finds 9 here, resets it and submits the
    // new balance.
    if (before == kCoinSubmitEvery - 1) {
        coinSubmitCounter = 0;
        LogicMan::getInstance()->submitCoin(coins);
    }
}

// The 0 returned without a machine or scheme is what lets setMaxBetAsPossible stop before dividing
// by the line count.
int Game::payLineCount() const {
    if (curSlotConfig == nullptr || curSlotConfig->scheme == nullptr) return 0;
    return static_cast<int>(curSlotConfig->scheme->lines.size());
}

bool Game::setCurSlotId(int id) {
    // Re-entering the current machine resets nothing: bet, free spins and the last grid stay.
    if (id == curSlotId) return true;
    if (id == -1) {
        prevSlotId = curSlotId;
        curSlotId = -1;
        return true;
    }
    // unlockedSlots is not part of the save record, so it has to be filled before any machine can
    // be entered.
    if (unlockedSlots.count(id) == 0) return false;
    SlotConfig* config = ConfigMan::getInstance()->getSlotConfig(id);
    curSlotConfig = config;
    if (config == nullptr) return false;
    prevSlotId = curSlotId;
    curSlotId = id;
    const int lines = payLineCount();
    const auto stored = freespins.find(id);
    // Free spins left on this machine bring back the bet they were won at, not the present one. An
    // entry of 5 spins, level 3 and 25 lines on a 20-line machine gives freeSpins 5, betLevel 3
    // and betLineCount 20.
    if (stored != freespins.end() && stored->second.freespin >= 1) {
        freeSpins = stored->second.freespin;
        totalFreeSpins = stored->second.freespin;
        betLevel = stored->second.betLevel;
        betLineCount = std::min(stored->second.betLineCount, lines);
    } else {
        freeSpins = 0;
        totalFreeSpins = 0;
        // The bet carries over from the previous machine. Lines are lowered to fit but not raised
        // again: 30 lines become 20 on a 20-line machine and stay 20 on the next 30-line one.
        betLineCount = std::min(betLineCount, lines);
        if (betLevel < 1 || betLineCount <= 0) setMaxBetAsPossible();
    }
    flameModeStartTime = 0;
    // Sizes the grid from curSlotConfig, so it has to follow the switch to the new machine.
    clearSpinResult();
    return true;
}

void Game::setMaxBetAsPossible() {
    // A line count already chosen is kept; only an unset one takes the machine's full count.
    if (betLineCount <= 0) betLineCount = payLineCount();
    if (betLineCount <= 0) {
        engine::log("error:Game::setMaxBetAsPossible, no machine to bet on");
        return;
    }
    // Integer division: 200000 on 20 lines gives a budget of 1000 per line and spin. The line
    // count is known to be positive here.
    const int64_t budget = coins / betLineCount / 10;
    const int max = BetConfig::getMaxBetLevel(level);
    if (budget > BetConfig::getBet(max)) {
        betLevel = max;
    } else if (budget < BetConfig::getBet(1)) {
        // Level 1 is the floor even when the balance cannot cover ten spins at it.
        betLevel = 1;
    } else {
        // The budget lies between the bets of level 1 and the top level here, both included.
        betLevel = BetConfig::getBetLevelNoMoreThanCoin(static_cast<int>(budget));
    }
}

// The index can come from the save record while the table comes from ConfigMan, so the two may
// disagree. With 5 groups, 7 and -1 both become 4. An empty table leaves the index unchanged.
void Game::clampSymbolProbGroup() {
    const size_t count = ConfigMan::getInstance()->symbolProbGroups.size();
    if (count == 0) return;
    // Compared unsigned: a negative group counts as too large.
    if (static_cast<size_t>(static_cast<unsigned int>(symbolProbGroup)) >= count) {
        symbolProbGroup = static_cast<int>(count) - 1;
    }
}

// Walks from the present group instead of searching from the start, so a balance still inside its
// group does not move. If group 0 were 0 to 1000 and group 1 were 800 to 5000, a balance of 900
// would stay in whichever it was. The walk relies on groups in ascending order; low is inclusive,
// high exclusive.
void Game::updateSymbolProbGroup() {
    const std::vector<CoinRange>& groups = ConfigMan::getInstance()->symbolProbGroups;
    if (groups.empty()) {
        engine::log("error:Game::updateSymbolProbGroup, no probability groups");
        return;
    }
    clampSymbolProbGroup();
    const int last = static_cast<int>(groups.size()) - 1;
    int g = symbolProbGroup;
    if (coins < groups[static_cast<size_t>(g)].low) {
        while (g > 0 && coins < groups[static_cast<size_t>(g)].low) --g;
    } else if (coins >= groups[static_cast<size_t>(g)].high) {
        while (g < last && coins >= groups[static_cast<size_t>(g)].high) ++g;
    }
    symbolProbGroup = g;
}

// Adds winnings but does not take the stake, which is the caller's part. Without a machine nothing
// changes.
void Game::genSpinResult(const std::set<int>& excluded) {
    if (curSlotConfig == nullptr) {
        engine::log("error:Game::genSpinResult, no machine is being played");
        return;
    }
    // What the spin settles is drawn apart from the screens' looks.
    const kzq::Random::OutcomeScope outcome;
    curSlotConfig->spin(symbolProbGroup, betLineCount, reelSymbols, winMultiple, lineWins, bonusSymbolCount, bonusLines,
                        wonFreeSpins, scatterCells, jackpotSymbolCell, jigsawSymbolCell, flameCells, expCells,
                        excluded);
    const int64_t perLine = BetConfig::getBet(betLevel);
    if (winMultiple >= 1) {
        // The multiple applies to the bet of one line, not the total stake: 12 at 50 per line wins
        // 600.
        winCoins = SaturatingMath::mul(winMultiple, perLine);
        lastWinCoins = winCoins;
        setCoins(SaturatingMath::add(coins, winCoins));
    } else {
        winCoins = 0;
        lastWinCoins = 0;
    }
    // freeSpins still holds the count before this spin, so 1 or more means this spin was a free
    // one. setFreeSpin overwrites it, so the test has to come first.
    if (freeSpins >= 1) {
        freeSpinWinCoins += winCoins;
        totalFreeSpins += wonFreeSpins;
        // The minus one is the spin just played: with 5 left and 3 won, 7 remain.
        setFreeSpin(curSlotId, freeSpins + wonFreeSpins - 1, betLevel, betLineCount);
    } else {
        setFreeSpin(curSlotId, wonFreeSpins, betLevel, betLineCount);
        totalFreeSpins = wonFreeSpins;
    }
    if (flameMode) {
        flameSpins += 1;
        // A running tally only; the win has already been added to the balance above.
        flameWinCoins += winCoins;
    }
    // The bet's experience may raise the level, and the symbol percentage has to be that of the
    // level the spin started at.
    const int levelBefore = level;
    gainExp(SaturatingMath::mul(perLine, betLineCount));
    // Copied between the two gains, so the gap between shown and real values is what the
    // experience symbols added.
    shownExp = exp;
    shownLevel = level;
    if (!expCells.empty()) {
        const int64_t percent = ConfigMan::getInstance()->getExpSymbolPercent(levelBefore);
        // Divides last to avoid losing fractions early: 20 percent of 50 per line on 20 lines with
        // 3 symbols is 60000 / 100 = 600.
        gainExp(SaturatingMath::mul(percent, perLine, betLineCount, static_cast<int64_t>(expCells.size())) / 100);
    }
}

// Entries written here hold at least one spin; a count below 1 is expressed by having no entry.
void Game::setFreeSpin(int slotId, int count, int betLevelOfSpins, int lineCount) {
    if (count < 1) {
        freespins.erase(slotId);
    } else {
        freespins[slotId] = SlotFreeSpin(count, betLevelOfSpins, lineCount);
    }
    // Spins booked for another machine must not disturb the current one's counters. prevFreeSpins
    // keeps the old count, so 1 followed by 0 marks the last free spin.
    if (slotId == curSlotId) {
        prevFreeSpins = freeSpins;
        freeSpins = count;
    }
}

// exp counts within the current level, and levelExps[level] is what leaving that level costs. With
// costs 100 and 250, gaining 400 at level 0 leaves 300 at level 1, then reaches level 2, the end
// of the table, where exp becomes 0. Further gains there are ignored.
void Game::gainExp(int64_t amount) {
    const std::vector<int64_t>& exps = ConfigMan::getInstance()->levelExps;
    const auto size = static_cast<int64_t>(exps.size());
    if (level < 0 || level >= size) return;
    exp = SaturatingMath::add(exp, amount);
    int64_t need = exps[static_cast<size_t>(level)];
    if (exp < need) return;
    while (true) {
        level += 1;
        // Bypasses setCoins, so a level reward does not advance the submission counter.
        coins = SaturatingMath::add(coins, ConfigMan::getInstance()->getRewardCoin(level));
        // Has to precede the next table read, which would otherwise run past the end.
        if (level >= size) {
            exp = 0;
            return;
        }
        // Subtracts the cost of the level just left, so it must run before need is replaced.
        exp = SaturatingMath::add(exp, -need);
        need = exps[static_cast<size_t>(level)];
        if (exp < need) return;
    }
}

// Replaces only the grid; the win fields still describe the last settled spin. The draw happens
// outside the OutcomeScope that genSpinResult opens.
void Game::genRandomResult() {
    clampSymbolProbGroup();
    if (curSlotConfig == nullptr) return;
    curSlotConfig->genSymbols(symbolProbGroup, reelSymbols, std::set<int>());
}

// A machine of 3 rows and 5 reels gets 30 zeros; without a machine the grid becomes empty.
void Game::clearSpinResult() {
    const int cells = curSlotConfig != nullptr ? 2 * curSlotConfig->rows * curSlotConfig->reels : 0;
    reelSymbols.assign(static_cast<size_t>(cells), 0);
}

// The current machine, the bet and the last spin's result are not written, so they do not survive
// a restart. A key added here needs its counterpart in decode.
void Game::encode(kzq::KeyedStream& stream) const {
    const TaskMan* tasks = TaskMan::getInstance();
    stream.push("coins", coins)
        .push("level", level)
        .push("exp", exp)
        .push("freespins", freespins)
        .push("bonusTime", bonusTime)
        .push("latestEventDate", latestEventDate)
        .push("hasBuyCoin2", static_cast<signed char>(hasBuyCoin2 ? 1 : 0))
        .push("helpState", helpState)
        .push("checkDailyBonusTime", checkDailyBonusTime)
        .push("dailyBonusDay", dailyBonusDay)
        .push("lastShareTime", lastShareTime)
        .push("symbolProbGroup", symbolProbGroup)
        .push("purchaseProtectProbTimes", purchaseProtectProbTimes)
        .push("jackpotFlag", jackpotFlag)
        .push("jackpotStartTime", jackpotStartTime)
        .push("jackpotCoins", jackpotCoins)
        .push("flameStartTime", flameStartTime)
        .push("flameProgress", flameProgress)
        .push("taskDatas", tasks->taskDatas)
        .push("checkTaskTime", tasks->checkTaskTime)
        .push("spinsSinceFirstJackpotSymbol", spinsSinceFirstJackpotSymbol)
        .push("notification", NotificationMan::getInstance()->notificationDatas)
        .push("dailyBonusPendingDay", dailyBonusPendingDay)
        .push("purchaseLedger", *PurchaseLedger::getInstance());
}

// Reads over the present state without clearing it, so values from before remain wherever the
// record lacks a key.
void Game::decode(const kzq::KeyedStream& stream) {
    TaskMan* tasks = TaskMan::getInstance();
    // Starts from the present flag, so a missing key keeps it.
    signed char boughtCoins = hasBuyCoin2 ? 1 : 0;
    // Strings are read by appending: start from an empty one.
    std::string eventDate;
    // An empty string alone could not tell a missing key from a date saved as empty.
    const bool hasEventDate = stream.children().count("latestEventDate") != 0;
    stream.pop("coins", coins)
        .pop("level", level)
        .pop("exp", exp)
        .pop("freespins", freespins)
        .pop("bonusTime", bonusTime)
        .pop("latestEventDate", eventDate)
        .pop("hasBuyCoin2", boughtCoins)
        .pop("helpState", helpState)
        .pop("checkDailyBonusTime", checkDailyBonusTime)
        .pop("dailyBonusDay", dailyBonusDay)
        .pop("lastShareTime", lastShareTime)
        .pop("symbolProbGroup", symbolProbGroup)
        .pop("purchaseProtectProbTimes", purchaseProtectProbTimes)
        .pop("jackpotFlag", jackpotFlag)
        .pop("jackpotStartTime", jackpotStartTime)
        .pop("jackpotCoins", jackpotCoins)
        .pop("flameStartTime", flameStartTime)
        .pop("flameProgress", flameProgress)
        .pop("taskDatas", tasks->taskDatas)
        .pop("checkTaskTime", tasks->checkTaskTime)
        .pop("spinsSinceFirstJackpotSymbol", spinsSinceFirstJackpotSymbol)
        .pop("notification", NotificationMan::getInstance()->notificationDatas)
        .pop("dailyBonusPendingDay", dailyBonusPendingDay)
        .pop("purchaseLedger", *PurchaseLedger::getInstance());
    if (hasEventDate) latestEventDate = eventDate;
    hasBuyCoin2 = boughtCoins != 0;
}
