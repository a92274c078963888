/*
 * Tells the player that the coins have run out and offers ways to get more. onLoaded picks one of
 * two layouts: with a share on offer, both buttons stay and the texts name the reward; otherwise
 * the share button goes and the shop button moves to the middle. That choice is made once, when
 * the view loads, from the server time and the last share time held by Game. The shop and close
 * buttons remove the popup, while sharing leaves it open.
 */
#include "view/OutOfMoneyPopup.h"

#include <string>

#include "engine/nodes/Label.h"
#include "engine/ui/ControlButton.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/core/Localization.h"
#include "kzq/core/SafeFormat.h"
#include "kzq/platform/UMengShareHelper.h"
#include "logic/ConfigMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "logic/NotificationMan.h"
#include "view/NodeFactory.h"
#include "view/ShowUtils.h"

OutOfMoneyPopup::OutOfMoneyPopup() : ViewBinder(this, kClassName) {
    popIn_ = true;
    bindMember("shopBtn", shopBtn);
    bindMember("shareBtn", shareBtn);
    bindMember("closeBtn", closeBtn);
    bindMember("labelShop", labelShop);
    bindMember("labelShare", labelShare);
    bindMember("title", title);
    bindMember("content", content);
    bindSelector("shopBtnCallBack", &OutOfMoneyPopup::shopBtnCallBack);
    bindSelector("shareBtnCallBack", &OutOfMoneyPopup::shareBtnCallBack);
    bindSelector("closeBtnCallBack", &OutOfMoneyPopup::closeBtnCallBack);
}

OutOfMoneyPopup* OutOfMoneyPopup::create() { return createPopup<OutOfMoneyPopup>(); }

namespace {

// The buffers the texts were sized for.
constexpr size_t kMessageMax = 255;
constexpr size_t kShareTextMax = 1023;

// Looks the key up at each call, so texts follow the localization in force when the popup loads.
std::string text(const char* key) { return kzq::Localization::getInstance()->getLocalizedString(key); }

// Counts bytes, not characters. A value of 300 bytes comes back as its first 255 when max is 255;
// one of 255 or fewer is returned unchanged.
std::string clipped(std::string value, size_t max) {
    if (value.size() > max) value.resize(max);
    return value;
}

engine::Vec2 midpoint(const engine::Node* a, const engine::Node* b) {
    return engine::Vec2((a->getPositionX() + b->getPositionX()) / 2, (a->getPositionY() + b->getPositionY()) / 2);
}

// The share is rewarded once per calendar day, and only on the server's clock.
bool shareIsOffered() {
    const Game* game = Game::getInstance();
    // Without the server's time there is no day to compare, so the layout without a share is used.
    if (!game->serverTimeReady) return false;
    // Any day difference other than zero counts, so a last share on an earlier day brings the
    // offer back, while one from today withholds it.
    return kzq::CommonUtils::datediff(static_cast<long>(game->getGameTime()), static_cast<long>(game->lastShareTime)) !=
           0;
}

}  // namespace

void OutOfMoneyPopup::onLoaded() {
    labelShop->setString(text("nocoin.shop"));
    title->setString(text("nocoin.title"));
    if (shareIsOffered()) {
        const std::string reward =
            ShowUtils::showCoin(ConfigMan::getInstance()->dailyFirstShareRewardCoins, "", false, 0);
        content->setString(clipped(kzq::SafeFormat::format(text("nocoin.share_msg"), {reward}), kMessageMax));
        labelShare->setString(clipped(kzq::SafeFormat::format(text("nocoin.share"), {reward}), kMessageMax));
        return;
    }
    // No share today: the coin offer in force, or the plain message, and one centred button.
    NotificationMan* notifications = NotificationMan::getInstance();
    // Runs before discountConfig is read, so that the choice of message below rests on the state
    // the check leaves behind.
    notifications->checkDiscount();
    const NotificationConfig* offer = notifications->discountConfig;
    content->setString(offer != nullptr ? offer->displayMsg : text("nocoin.content"));
    labelShare->setVisible(false);
    shareBtn->setVisible(false);
    // The share button is hidden but keeps its position, so it can still serve as the other end.
    // With the shop at x 100 and the share at x 300, the shop button lands at 200; its caption is
    // centred the same way from the two labels.
    shopBtn->setPosition(midpoint(shopBtn, shareBtn));
    labelShop->setPosition(midpoint(labelShop, labelShare));
}

void OutOfMoneyPopup::shopBtnCallBack(engine::Ref*, engine::Control::EventType) {
    removeFromParent();
    LogicMan::getInstance()->chooseAndOpenShop();
    playClick();
}

void OutOfMoneyPopup::shareBtnCallBack(engine::Ref*, engine::Control::EventType) {
    playClick();
    // The reward is the game core's, when the share has succeeded.
    const std::string message =
        clipped(kzq::SafeFormat::format(text("share.text"), {kzq::ClientUtils::getLocalizedAppName()}), kShareTextMax);
    kzq::UMengShareHelper::getInstance()->share("nocoin", message, kzq::ClientUtils::getMarketAppUrlOnMobile(),
                                                nullptr);
}

void OutOfMoneyPopup::closeBtnCallBack(engine::Ref*, engine::Control::EventType) {
    removeFromParent();
    playClick();
}
