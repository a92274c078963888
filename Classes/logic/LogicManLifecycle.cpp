// The game's side of the lifecycle, leaderboard scores and opening the coin shop.
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "kzq/platform/AdLogicMan.h"
#include "kzq/platform/LeaderboardHelper.h"
#include "kzq/platform/LocalNotification.h"
#include "kzq/platform/RateHelper.h"
#include "kzq/platform/ShopMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "logic/NotificationMan.h"
#include "logic/QuorvaneKZQConfig.h"
#include "logic/Track.h"
#include "view/ShopPopup.h"

namespace {

constexpr int kPopupZOrder = 999;

}  // namespace

// Integer division drops the last two digits, so 12345 is submitted as 123 and anything from 0 to
// 99 as 0.
void LogicMan::submitCoin(int64_t coins) {
    const QuorvaneKZQConfig* channel = QuorvaneKZQConfig::getInstance();
    if (channel == nullptr) return;
    kzq::LeaderboardHelper::getInstance()->submitScore(channel->leaderboardRich, coins / 100);
}

void LogicMan::submitLevel(int level) {
    const QuorvaneKZQConfig* channel = QuorvaneKZQConfig::getInstance();
    if (channel == nullptr) return;
    kzq::LeaderboardHelper::getInstance()->submitScore(channel->leaderboardLevel, level);
}

void LogicMan::chooseAndOpenShop() {
    // Opens a shop only when exactly one is active. With several there is no rule for choosing,
    // and with none begin() has no element to read.
    if (kzq::ShopMan::_activeShopMans.size() != 1) return;
    openShop(kzq::ShopMan::_activeShopMans.begin()->second);
}

void LogicMan::openShop(kzq::ShopMan* shop) {
    if (shop == nullptr) return;
    // A shop without products shows no popup; the attempt is still tracked, with false.
    if (shop->getProducts().empty()) {
        Track::openShop(false);
        return;
    }
    NotificationMan::getInstance()->checkDiscount();
    ShopPopup* popup = ShopPopup::createPopup(shop);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (popup != nullptr && scene != nullptr) scene->addChild(popup, kPopupZOrder);
    Track::openShop(true);
}

// The reminder delays count from the moment they are computed, so they are worked out here, as the
// player leaves, from the bonus time as it then stands. The score sent last is the coin total at
// that same moment.
void LogicMan::applicationEnterBackground() {
    saveData();
    scheduleLocalNotifcation();
    submitCoin(Game::getInstance()->coins);
}

void LogicMan::applicationEnterForeground() {
    kzq::RateHelper::getInstance()->checkPrompt();
    kzq::AdLogicMan::getInstance()->onAppEnterForeground();
}

void LogicMan::applicationDidBecomeActive() {
    Track::applicationDidBecomeActive();
    kzq::LocalNotification::onAppDidBecomeActive();
}
