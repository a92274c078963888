// Leaderboard scores and opening the coin shop.
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "kzq/platform/LeaderboardHelper.h"
#include "kzq/platform/ShopMan.h"
#include "logic/LogicMan.h"
#include "logic/NotificationMan.h"
#include "logic/Track.h"
#include "view/ShopPopup.h"

namespace {

constexpr int kPopupZOrder = 999;

}  // namespace

void LogicMan::submitCoin(int64_t coins) {
    // TODO(start-up): not built yet; the coin leaderboard's id ("leaderboardRich")
    // comes with the channel configuration. Until then the score goes under an
    // empty id, which the disabled leaderboard ignores.
    kzq::LeaderboardHelper::getInstance()->submitScore(std::string(), coins / 100);
}

void LogicMan::submitLevel(int level) {
    // TODO(start-up): not built yet; the level leaderboard's id ("leaderboardLevel")
    // comes with the channel configuration.
    kzq::LeaderboardHelper::getInstance()->submitScore(std::string(), level);
}

void LogicMan::chooseAndOpenShop() {
    if (kzq::ShopMan::_activeShopMans.size() != 1) return;
    openShop(kzq::ShopMan::_activeShopMans.begin()->second);
}

void LogicMan::openShop(kzq::ShopMan* shop) {
    if (shop == nullptr) return;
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
