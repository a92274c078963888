// The game's start-up in its fixed order, and the timers it leaves running.
#include "engine/AudioEngine.h"
#include "engine/UserDefault.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzq/BuildSettings.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/platform/KZQConfigMan.h"
#include "kzq/platform/PurchasePlatform.h"
#include "kzq/platform/ShopMan.h"
#include "logic/EventMan.h"
#include "logic/InitMan.h"
#include "logic/LogicMan.h"
#include "logic/MsgMan.h"
#include "logic/QuorvaneKZQConfig.h"
#include "logic/Track.h"
#include "view/LobbyScene.h"

namespace {

// The process's status when the game cannot start.
constexpr int kStartFailedStatus = 1;
constexpr int kAccountTypeAndroid = 2;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

// A setting that was never saved reads as on, so a first launch plays at full volume.
float volumeOf(const char* key) { return engine::UserDefault::getInstance()->getBoolForKey(key, true) ? 1.0f : 0.0f; }

// What the session reads of the applied channel: the request head, the
// logic-server URL and the built-in coin packages.
MsgMan::ChannelValues appliedChannel() {
    MsgMan::ChannelValues values;
    values.targetPlatform = kzq::KZQConfigMan::_targetPlatform;
    // Without an applied channel only the target platform is filled in; the other values keep
    // their defaults.
    if (const QuorvaneKZQConfig* channel = QuorvaneKZQConfig::getInstance()) {
        values.appId = channel->appId;
        values.releasePlatform = channel->releasePlatform;
        values.productIdPrefix = channel->productIdPrefix;
    }
    return values;
}

}  // namespace

void LogicMan::debugStartGame() { startGame(0.0f); }

// The order of the steps carries their dependencies: connection and channel first, then configs,
// saved data, what is calculated after it, and the lobby. A failed initGame ends the process
// before any of this, and the return covers an exit hook that comes back.
void LogicMan::startGame(float unused) {
    (void)unused;
    if (!InitMan::getInstance()->initGame()) {
        exitProcess(kStartFailedStatus);
        return;
    }
    MsgMan* msg = MsgMan::getInstance();
    msg->init(getGatewayUrl());
    // The function is handed over, not its result, so each getChannel call reads the channel as it
    // is then. It has to be set before the built-in shop packages are made, as they take their
    // product id prefix from it.
    msg->setChannelSource(appliedChannel);
    initDefaultConfigs();
    if (kzq::ShopMan::getSupportedShopMan(kzq::PurchasePlatform::kGooglePlay) != nullptr) {
        initGooglePlayShopConfigs();
    }
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->setBackgroundMusicVolume(volumeOf("music_on"));
    audio->setEffectsVolume(volumeOf("sound_on"));
    loadData();
    calculateUnlockedSlots();
    initJigsawMap();
    calculateLobbyId();
    Track::signIn(kAccountTypeAndroid, kzq::ClientUtils::getUDID());
    engine::Director::getInstance()->runWithScene(LobbyScene::scene());

    EventMan::getInstance()->addEventListener(kEventTypeMsgError, this, &LogicMan::onMsgError);
    scheduler()->schedule(&LogicMan::periodSaveData, this, kSavePeriodSeconds, false);
    // The first request goes out now; the timer repeats it until onGetServerList stops the poll.
    msg->getServerList();
    scheduler()->schedule(&LogicMan::periodGetServerList, this, MsgMan::kGatewayPollSeconds, false);
    delayCheckSomething(0.0f);
}

// Takes effect only if called before startGame, which passes the address to MsgMan::init, where it
// is copied. An empty url restores the built-in gateway.
void LogicMan::setGatewayUrl(const std::string& url) { gatewayUrl_ = url; }

std::string LogicMan::getGatewayUrl() const { return gatewayUrl_.empty() ? kzq::settings::kGatewayUrl : gatewayUrl_; }

void LogicMan::delayCheckSomething(float dt) {
    (void)dt;
    scheduler()->unschedule(&LogicMan::delayCheckSomething, this);
    if (engine::Director::getInstance()->getRunningScene() == nullptr) {
        scheduler()->schedule(&LogicMan::delayCheckSomething, this, kSceneCheckSeconds, false);
    }
}

// Does nothing with the event; unanswered server list and server info requests are sent again by
// their poll timers.
void LogicMan::onMsgError(kzq::WEvent* event) { (void)event; }
