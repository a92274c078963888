// The game's single door to analytics: one operation per thing worth counting,
// each sent as one named event with the player's situation added (coins, level,
// machine, bet), through kzq::TrackHelper. Keeps no state; game thread only.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

class Track {
public:
    // Events. Coin amounts are hundredths of a coin; each event says whether it
    // reports them as coins with two decimals or as whole coins.
    // "openShop": result 1 when the shop popup opened, 0 when the shop had no products.
    static void openShop(bool result);
    // "nocoin": the balance fell below one coin.
    static void nocoin();
    // "doubleWin": rounds played, the stake and the final amount.
    static void doubleWin(int times, int64_t initCoins, int64_t winCoins);
    // "bigWin": the last spin's multiple and line win.
    static void bigWin();
    // "bonusGame": the bonus game's win.
    static void bonusGame(int64_t win);
    // "freespin": spins of the series and its total win.
    static void freeSpin(int count, int64_t totalWin);
    // "jigsawBonusGame": the win, in whole coins.
    static void jigsawBonusGame(int64_t win);
    // "jackpot": seconds from the collection's start to the win, and the pool paid.
    static void jackpot(int elapse, int64_t win);
    // "flameFreeSpin": spins and total win of the flame mode.
    static void flameFreeSpin(int spinCount, int64_t totalWin);
    // An ad load result under the given event name.
    static void onLoadAd(const std::string& name, int errorCode, int adLocation);

    // Forwarded to kzq::TrackHelper unchanged.
    static void achievedLevel(int level, int score);
    static void purchaseStart(const std::string& orderId, const std::string& paymentMethod, float price,
                              const std::string& currency, const std::string& productType, const std::string& productId,
                              int numItems, float credits);
    static void purchaseCompleted(const std::string& orderId, const std::string& paymentMethod, float price,
                                  const std::string& currency, const std::string& productType,
                                  const std::string& productId, int numItems, float credits);
    static void applicationDidBecomeActive();
    static void signUp(int accountType, const std::string& accountId);
    static void signIn(int accountType, const std::string& accountId);
    // result: 0 market connection failed, 1 agreed, 2 declined, 3 remind later.
    static void rate(int result);
    static void missionBegin(const std::string& missionId);
    static void missionCompleted(const std::string& missionId);
    static void missionFailed(const std::string& missionId, const std::string& reason);

    // The device clock the "wday", "hour" and "minute" parameters are read from
    // (seconds since the epoch, shown in the local time zone); tests replace it.
    // An empty function restores the device's.
    static void setWallClock(std::function<time_t()> clock);
};
