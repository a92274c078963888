// The server session: the gateway's and the logic server's replies, the server
// errors, the version check and the poll timers.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/Log.h"
#include "engine/base/Color3B.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Scene.h"
#include "kzq/BuildSettings.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/core/Localization.h"
#include "kzq/platform/RateHelper.h"
#include "kzq/platform/ReleasePlatform.h"
#include "kzq/platform/ShopMan.h"
#include "logic/EventMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "logic/MsgMan.h"
#include "logic/NotificationMan.h"
#include "logic/S2CError.h"
#include "logic/S2CGetServerInfo.h"
#include "logic/S2CGetServerList.h"
#include "view/IndicatorHelper.h"
#include "view/VersionUpdatePopup.h"

namespace {

constexpr float kClockTickSeconds = 1.0f;
constexpr float kMinuteTickSeconds = 60.0f;
constexpr float kSceneWaitSeconds = 0.5f;
constexpr float kMessageSeconds = 1.0f;
constexpr const char* kVersionPopupFile = "ccb/VersionUpdatePopup.ccbi";

// The hook lives in a function-local static, so it exists from its first use, even if that use
// comes during static initialisation. While it is empty, exitProcess ends the process itself.
std::function<void(int)>& processExit() {
    static std::function<void(int)> exit;
    return exit;
}

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

// An unknown id yields an empty word rather than an error, so the URL is still built, only with
// nothing in that place. storeWord treats other platforms the same way.
const char* appWord(int appId) {
    switch (appId) {
        case 0: return "quorvane";
        case 1: return "velmoric";
        case 2: return "tarnquil";
        case 3: return "ostrevar";
        default: return "";
    }
}

const char* storeWord(int releasePlatform) {
    switch (releasePlatform) {
        case kzq::ReleasePlatform::kGooglePlay: return "_googleplay";
        case kzq::ReleasePlatform::kAppStore: return "_appstore";
        default: return "";
    }
}

constexpr const char* kSchemeChars = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-.";
constexpr const char* kHostChars = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._";
constexpr long kMaxPort = 65535;

// "host" or "host:port": a name or IPv4 address of letters, digits, "-", "."
// and "_", or an IPv6 address in brackets; the port 1 to 65535.
bool isHostAndPort(const std::string& authority) {
    size_t hostEnd = 0;
    // For "[::1]:8080" the bracket closes at index 4 and hostEnd moves on to 5, the colon before
    // the port. A bracket closing at index 1 means an empty address and is refused.
    if (!authority.empty() && authority[0] == '[') {
        hostEnd = authority.find(']');
        if (hostEnd == std::string::npos || hostEnd == 1) return false;
        // The first character outside the address set must be the closing bracket itself; anything
        // earlier, such as a "%" or a letter past f, fails here.
        if (authority.find_first_not_of("0123456789abcdefABCDEF:.", 1) != hostEnd) return false;
        ++hostEnd;
    } else {
        // When every character is a host character the search gives npos; the minimum turns that
        // into the text's length, which then counts as a host without a port.
        hostEnd = std::min(authority.find_first_not_of(kHostChars), authority.size());
        if (hostEnd == 0) return false;
    }
    if (hostEnd == authority.size()) return true;
    if (authority[hostEnd] != ':') return false;
    const std::string port = authority.substr(hostEnd + 1);
    // Checked before the conversion because strtol would also accept a sign or leading blanks and
    // stop quietly at a stray letter. Five digits at most keep the number far from overflow; 70000
    // passes here and fails the range test below.
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return false;
    const long number = std::strtol(port.c_str(), nullptr, 10);
    return number >= 1 && number <= kMaxPort;
}

// Only the text is folded to lower case, so the prefix has to be given in lower case. A text
// shorter than the prefix does not match.
bool startsWithNoCase(const std::string& text, const char* prefix) {
    size_t i = 0;
    for (; prefix[i] != '\0'; ++i) {
        if (i >= text.size()) return false;
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != prefix[i]) return false;
    }
    return true;
}

// The version popup on the running scene at the popup z-order; nothing when
// there is no scene or the popup cannot be built.
void showVersionPopup(bool force) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    VersionUpdatePopup* popup = VersionUpdatePopupLoader::getInstance()->loadNode(kVersionPopupFile, nullptr);
    if (scene == nullptr || popup == nullptr) {
        engine::log("error:LogicMan, version popup not shown");
        return;
    }
    popup->setForce(force);
    scene->addChild(popup, LogicMan::kVersionPopupZOrder);
}

}  // namespace

void LogicMan::setProcessExit(std::function<void(int status)> exit) { processExit() = std::move(exit); }

// An installed hook replaces the exit and may return, so callers must return straight after this
// call and not rely on the process being gone.
void LogicMan::exitProcess(int status) {
    if (processExit()) {
        processExit()(status);
        return;
    }
    // At once: worker threads may still be handing replies over, so no static
    // destructor runs under them.
    std::fflush(nullptr);
    // _Exit runs no exit handlers and need not write out buffered streams, which is why the flush
    // has to come first.
    std::_Exit(status);
}

// Decides whether a gateway reply may become the base of the logic-server URL. Blanks, control
// characters and bytes outside ASCII are refused anywhere in the text; an empty text passes the
// loop and fails later for want of a host.
bool LogicMan::isValidLogicServer(const std::string& logicServer) {
    for (const char c : logicServer) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7F) return false;
    }
    // "scheme://" only when the text opens with a scheme's characters; a bare
    // "host:port/path" has none and is used as plain HTTP.
    size_t start = 0;
    const size_t separator = logicServer.find("://");
    const size_t schemeEnd = logicServer.find_first_not_of(kSchemeChars);
    if (separator != std::string::npos && separator == schemeEnd && separator > 0) {
        if (!startsWithNoCase(logicServer, "http://") && !startsWithNoCase(logicServer, "https://")) return false;
        start = separator + 3;
    }
    const size_t authorityEnd = std::min(logicServer.find_first_of("/?#", start), logicServer.size());
    return isHostAndPort(logicServer.substr(start, authorityEnd - start));
}

std::string LogicMan::getLogicServerUrl(const std::string& logicServer) const {
    const MsgMan::ChannelValues channel = MsgMan::getInstance()->getChannel();
    std::string url = logicServer;
    url += "/quorvane_";
    url += appWord(channel.appId);
    url += storeWord(channel.releasePlatform);
    url += "_";
    url += kzq::settings::kGameVersion;
    url += "/api.php";
    return url;
}

void LogicMan::onGetServerList(const S2CGetServerList* reply) {
    if (reply == nullptr) return;
    // A quit order is obeyed whatever the retcode says. The poll is stopped first because an exit
    // hook may return and leave the scheduler running.
    if (reply->quit != 0) {
        scheduler()->unschedule(&LogicMan::periodGetServerList, this);
        saveData();
        exitProcess(0);
        return;
    }
    MsgMan* msg = MsgMan::getInstance();
    if (reply->retcode == 0 && msg->getLogicServerUrl().empty() && !isValidLogicServer(reply->logicServer)) {
        // No usable answer: the gateway is asked again at the next poll.
        engine::log("error:LogicMan::onGetServerList, logic server refused, length=%zu", reply->logicServer.size());
        return;
    }
    // Every reply that gets this far ends the gateway poll, one with a non-zero retcode included.
    // Once a logic-server URL is set, later replies cannot replace it.
    scheduler()->unschedule(&LogicMan::periodGetServerList, this);
    if (reply->retcode != 0 || !msg->getLogicServerUrl().empty()) return;
    msg->setLogicServerUrl(getLogicServerUrl(reply->logicServer));
    // The URL must be set before this call, since getServerInfo sends nothing without one. The
    // timer then repeats the request until a reply arrives.
    msg->getServerInfo();
    scheduler()->schedule(&LogicMan::periodGetServerInfo, this, MsgMan::kServerInfoPollSeconds, false);
}

void LogicMan::onGetServerInfo(const S2CGetServerInfo* reply) {
    if (reply == nullptr) return;
    scheduler()->unschedule(&LogicMan::periodGetServerInfo, this);
    // The poll may have sent several requests before the first answer came, so later replies must
    // not reset the clock or schedule the timers again.
    if (serverInfoReceived) return;
    serverInfoReceived = true;

    Game* game = Game::getInstance();
    const int64_t serverTime = static_cast<int64_t>(reply->serverTime);
    game->serverTimeReady = true;
    // With a server time of 1700000000 and an up time of 50 the offset is 1699999950; adding the
    // current up time to it gives the server's clock.
    game->serverTimeOffset = serverTime - Game::getUpTime();
    // A saved bonus time ahead of the server's clock would make collectBonus take its now < last
    // branch and pay nothing.
    if (game->bonusTime > serverTime) game->bonusTime = serverTime;
    setServerConfig(reply->serverConfig);
    // Start-up already filled this list under the default configs, so it is emptied and calculated
    // again once the server's config is set.
    game->unlockedSlots.clear();
    calculateUnlockedSlots();

    // Any difference in version counts, in either direction. The daily bonus check then does not
    // run from this reply; the optional update popup takes its place.
    if (reply->version != kzq::settings::kGameVersion) {
        IndicatorHelper::stop();
        showVersionPopup(false);
    } else {
        delayCheckSomethingAfterServerConfig(0.0f);
    }

    // Called once by hand so that expiries are checked and the time event goes out now, not a tick
    // later. It needs serverTimeReady, set above, or it returns at once.
    updateTimeInSeconds(0.0f);
    scheduler()->schedule(&LogicMan::updateTimeInSeconds, this, kClockTickSeconds, false);
    updateTimeInMinutes(0.0f);
    scheduler()->schedule(&LogicMan::updateTimeInMinutes, this, kMinuteTickSeconds, false);
    EventMan::getInstance()->dispatchEvent(kEventTypeGetServerInfo);
    kzq::RateHelper::getInstance()->checkPrompt();
    kzq::ShopMan::setPlayerLevel(game->level);
    kzq::ShopMan::checkUnfinishedPurchases();
}

void LogicMan::msgError(const S2CError* reply) {
    if (reply == nullptr) return;
    switch (reply->error) {
        case S2CError::kMessageError:
            // The message appears only on an indicator that is already showing; otherwise this
            // error passes silently. The old timeout is dropped for a new one of a second.
            if (!IndicatorHelper::isShowing()) return;
            IndicatorHelper::cancelTimeout();
            IndicatorHelper::setLabel(kzq::Localization::getInstance()->getLocalizedString("server.msgerror").c_str(),
                                      engine::Color3B(255, 255, 255));
            IndicatorHelper::setTimeout(kMessageSeconds);
            return;
        case S2CError::kForceUpdate:
            scheduler()->unschedule(&LogicMan::periodGetServerInfo, this);
            showVersionPopup(true);
            return;
        default: return;
    }
}

void LogicMan::updateVersionOnSuggestion() { kzq::ClientUtils::openAppLink(); }

void LogicMan::updateVersionOnForce() { kzq::ClientUtils::openAppLink(); }

void LogicMan::periodGetServerList(float dt) {
    (void)dt;
    MsgMan::getInstance()->getServerList();
}

void LogicMan::periodGetServerInfo(float dt) {
    (void)dt;
    MsgMan::getInstance()->getServerInfo();
}

// Removes its own timer first, so each run is a single shot, and arms it again only while no scene
// is running. The wait matters because checkDailyBonus advances the day before it tries to show
// the popup.
void LogicMan::delayCheckSomethingAfterServerConfig(float dt) {
    (void)dt;
    scheduler()->unschedule(&LogicMan::delayCheckSomethingAfterServerConfig, this);
    if (engine::Director::getInstance()->getRunningScene() == nullptr) {
        scheduler()->schedule(&LogicMan::delayCheckSomethingAfterServerConfig, this, kSceneWaitSeconds, false);
        return;
    }
    checkDailyBonus();
    NotificationMan::getInstance()->notifyOnLaunch(nullptr);
}
