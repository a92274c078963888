// The player's state: balance, level and experience, the machine and bet being
// played, the last spin's result, the feature progress and the times of the
// timed rewards, with the settlement of a spin and the save record. Scenes read
// its fields directly and keep no state of their own. Game thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kzq/core/KeyedStreamObj.h"
#include "logic/SlotConfig.h"
#include "logic/SlotFreeSpin.h"

// Lobby pages.
enum LobbyId {
    kLobbyIdFirst = 1,
    kLobbyIdSecond = 2,
};

class Game : public kzq::KeyedStreamObj {
public:
    // The balance of a new player, hundredths of a coin.
    static constexpr int64_t kNewPlayerCoins = 200000;
    // jackpotFlag with all five letters lit.
    static constexpr int kAllJackpotLetters = 31;
    // Pieces of one jigsaw picture.
    static constexpr int kJigsawPieces = 12;

    // The process-wide instance; the first call constructs it. Inline: the
    // game core asks for it many times a spin.
    static Game* getInstance() {
        static Game instance;
        return &instance;
    }

    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Sets the balance; a fall from one coin or more to below one coin reports
    // it, and every tenth call submits the balance to the leaderboard.
    void setCoins(int64_t value);
    // Enters machine id (or the lobby for -1); false, changing nothing, for a
    // machine that is not unlocked or has no configuration.
    bool setCurSlotId(int id);
    // Picks the bet level for the balance: what ten spins on the played lines can pay.
    void setMaxBetAsPossible();
    // Moves symbolProbGroup to the probability group of the balance.
    void updateSymbolProbGroup();
    // Runs and settles one spin of the current machine without the excluded
    // symbols: win, free spins, flame-mode count and experience.
    void genSpinResult(const std::set<int>& excluded);
    // Books count free spins of a machine at a bet; below 1 removes its entry.
    void setFreeSpin(int slotId, int count, int betLevel, int lineCount);
    // Adds experience, passing any number of levels and paying their reward coins.
    void gainExp(int64_t amount);
    // Fills reelSymbols with an unsettled grid for display (nothing is counted).
    void genRandomResult();
    // reelSymbols back to 2 x rows x reels zeros.
    void clearSpinResult();
    // The player part of the constructed state (see the fields).
    void clearUserData();
    // Every field back to its constructed value: a new player before the
    // new-player balance.
    void resetState();

    // The game clock, seconds: the device's up-time plus serverTimeOffset.
    // Meaningful once serverTimeReady is set.
    int64_t getGameTime() const;
    // The device's up-time clock the game clock is read from, seconds.
    static int64_t getUpTime();
    // Seconds of the device's up-time clock the game clock is read from; tests
    // replace it. An empty function restores the device's.
    static void setUpTimeSource(std::function<int64_t()> source);

    // The save record: the 24 keys, in their fixed order; "purchaseLedger"
    // holds the orders sent and credited (PurchaseLedger). A build that does
    // not know a key ignores it.
    void encode(kzq::KeyedStream& stream) const override;
    // Reads the same keys; a missing key leaves its field as it is.
    void decode(const kzq::KeyedStream& stream) override;

    // Fields, in order. All times are game-clock seconds, all coin amounts
    // hundredths of a coin; "saved" marks the save record's fields.
    bool serverTimeReady = false;
    // Server time minus the device's up-time, seconds.
    int64_t serverTimeOffset = 0;
    std::string latestEventDate;  // saved
    bool hasBuyCoin2 = false;     // saved
    int64_t coins = 0;            // saved
    // setCoins calls since the balance was last submitted, 0 to 9.
    int coinSubmitCounter = 0;
    int level = 0;  // saved
    // The level and experience right after the last spin's bet experience.
    int shownLevel = 0;
    int64_t exp = 0;  // saved
    int64_t shownExp = 0;
    // Per machine id, free spins left there with their bet. Saved.
    std::map<int, SlotFreeSpin> freespins;
    int helpState = 0;                // saved
    int64_t checkDailyBonusTime = 0;  // saved
    int dailyBonusDay = 0;            // saved
    // The streak day counted whose reward is not collected yet (offered again at
    // the next lobby entry that day); 0 when none. Saved, after the keys older
    // builds read, which skip it.
    int dailyBonusPendingDay = 0;
    int64_t lastShareTime = 0;         // saved
    int symbolProbGroup = 0;           // saved
    int purchaseProtectProbTimes = 0;  // saved
    // Lit jackpot letters, bit k - 1 for letter k. Saved.
    int jackpotFlag = 0;
    // The first letter of the running collection; 0 when none runs. Saved.
    int64_t jackpotStartTime = 0;
    // After a jackpot: the balance after that spin's charge plus the pool.
    int64_t jackpotShownCoins = 0;
    int64_t jackpotCoins = 0;    // saved: the pool
    int64_t flameStartTime = 0;  // saved: the first flame on the meter, 0 when empty
    int flameProgress = 0;       // saved: flames on the meter
    // The current spin is a flame free spin (recomputed at each spin).
    bool flameMode = false;
    // When flame free-spin mode began; 0 when it is off.
    int64_t flameModeStartTime = 0;
    // Spins since the running letter collection began. Saved.
    int64_t spinsSinceFirstJackpotSymbol = 0;
    bool jackpotHintPending = false;
    // The order in which the twelve pieces appear: a permutation of 0 to 11.
    std::vector<int> jigsawMap;
    int jigsawPieces = 0;
    bool flameHintPending = false;
    int64_t bonusTime = 0;  // saved: the last collection of the timed lobby bonus
    std::set<int> unlockedSlots;
    int lobbyId = 0;
    int prevLobbyId = 0;
    // The machine being played; -1 in the lobby.
    int curSlotId = -1;
    int prevSlotId = -1;
    // Owned by ConfigMan; null in the lobby.
    SlotConfig* curSlotConfig = nullptr;
    // 1-based; per-line bet BetConfig::getBet(betLevel).
    int betLevel = 0;
    int betLineCount = 0;
    std::vector<int> reelSymbols;
    int winMultiple = 0;
    int64_t winCoins = 0;
    int wonFreeSpins = 0;
    int prevFreeSpins = 0;
    int freeSpins = 0;
    int totalFreeSpins = 0;
    std::map<int, int> lineWins;
    int bonusSymbolCount = 0;
    std::map<int, std::vector<int>> bonusLines;
    std::vector<GridCell> scatterCells;
    GridCell jackpotSymbolCell{-1, -1};
    GridCell jigsawSymbolCell{-1, -1};
    std::vector<GridCell> flameCells;
    std::vector<GridCell> expCells;
    int64_t freeSpinWinCoins = 0;
    int64_t bonusWinCoins = 0;
    // The stake the double-up game offers; 0 after a series, bonus game or flame mode ends.
    int64_t lastWinCoins = 0;
    int64_t flameWinCoins = 0;
    int flameSpins = 0;

private:
    Game();
    // The current machine's number of pay lines; 0 without a machine.
    int payLineCount() const;
    // symbolProbGroup brought into the range of the groups (the last one when outside).
    void clampSymbolProbGroup();
};
