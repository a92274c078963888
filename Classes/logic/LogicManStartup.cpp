// The game's start-up in its fixed order, and the timers it leaves running.
#include "engine/AudioEngine.h"
#include "engine/UserDefault.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/platform/PurchasePlatform.h"
#include "kzq/platform/ShopMan.h"
#include "logic/EventMan.h"
#include "logic/InitMan.h"
#include "logic/LogicMan.h"
#include "logic/ProcessExit.h"
#include "logic/Track.h"
#include "view/LobbyScene.h"

namespace {

// The process's status when the game cannot start.
constexpr int kStartFailedStatus = 1;
constexpr int kAccountTypeAndroid = 2;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

float volumeOf(const char* key) { return engine::UserDefault::getInstance()->getBoolForKey(key, true) ? 1.0f : 0.0f; }

}  // namespace

void LogicMan::debugStartGame() { startGame(0.0f); }

void LogicMan::startGame(float unused) {
    (void)unused;
    if (!InitMan::getInstance()->initGame()) {
        ProcessExit::exit(kStartFailedStatus);
        return;
    }
    // TODO(server session): not built yet; MsgMan::init(gatewayUrl_) comes with
    // the server session.
    initDefaultConfigs();
    if (kzq::ShopMan::getSupportedShopMan(kzq::PurchasePlatform::kGooglePlay) != nullptr) {
        // TODO(coin shop): not built yet; initGooglePlayShopConfigs() installs the
        // built-in coin packages here.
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
    periodGetServerList(0.0f);
    scheduler()->schedule(&LogicMan::periodGetServerList, this, kServerListPollSeconds, false);
    delayCheckSomething(0.0f);
}

void LogicMan::setGatewayUrl(const std::string& url) { gatewayUrl_ = url; }

void LogicMan::periodSaveData(float dt) {
    (void)dt;
    saveData();
}

void LogicMan::periodGetServerList(float dt) {
    (void)dt;
    // TODO(server session): not built yet; MsgMan::getServerList().
}

void LogicMan::periodGetServerInfo(float dt) {
    (void)dt;
    // TODO(server session): not built yet; MsgMan::getServerInfo().
}

void LogicMan::delayCheckSomething(float dt) {
    (void)dt;
    scheduler()->unschedule(&LogicMan::delayCheckSomething, this);
    if (engine::Director::getInstance()->getRunningScene() == nullptr) {
        scheduler()->schedule(&LogicMan::delayCheckSomething, this, kSceneCheckSeconds, false);
    }
}

void LogicMan::onMsgError(kzq::WEvent* event) { (void)event; }
