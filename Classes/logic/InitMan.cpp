/*
 * Runs the game's start-up once the process is up: library, resolution, texts, channel
 * configuration, then the services that depend on them. initGame fixes the order, and a channel
 * configuration that cannot be applied stops it with false. Later steps read the applied channel
 * record to decide which listeners to attach. Most of the listeners lead to LogicMan, which
 * handles the services' results.
 */
#include "logic/InitMan.h"

#include <json/json.h>

#include <exception>
#include <memory>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "kzq/BuildSettings.h"
#include "kzq/android/AndroidUtils.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/core/JsonStream.h"
#include "kzq/core/JsonStreamCoder.h"
#include "kzq/core/KZQCoreInit.h"
#include "kzq/core/Localization.h"
#include "kzq/platform/KZQConfigMan.h"
#include "kzq/platform/LeaderboardHelper.h"
#include "kzq/platform/RateHelper.h"
#include "kzq/platform/UMengShareHelper.h"
#include "logic/LogicMan.h"
#include "logic/QuorvaneKZQConfig.h"
#include "logic/ShopCallbacks.h"

namespace {

// The applied channel record: the library keeps only a pointer, so it lives
// here for the rest of the process.
QuorvaneKZQConfig*& appliedChannel() {
    // Returned by reference so that initChannel can replace the stored pointer.
    static QuorvaneKZQConfig* channel = nullptr;
    return channel;
}

// Gives usable texts only after initLocalization has loaded the strings file.
std::string text(const char* key) { return kzq::Localization::getInstance()->getLocalizedString(key); }

}  // namespace

InitMan* InitMan::getInstance() {
    static InitMan instance;
    return &instance;
}

// The order carries dependencies: the quit dialog needs the localized texts, and rating and
// sharing need the channel record. After a failed initChannel none of the later steps run, so no
// back key, shop or leaderboard is set up.
bool InitMan::initGame() {
    kzq::KZQCoreInit();
    kzq::KZQSceneBuilderInit(true);
    initResolution();
    initLocalization();
    if (!initChannel()) return false;
    initAndroidBackQuit();
    initShopManCallbacks();
    initLeaderboard();
    initRate();
    initShare();
    return true;
}

void InitMan::initResolution() {
    engine::FileUtils::getInstance()->setSearchResolutionsOrder({kResolutionFolder});
    engine::Director* director = engine::Director::getInstance();
    // Without a view the design size is skipped, but the content scale is still set.
    if (engine::GLView* view = director->getOpenGLView()) {
        view->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::ShowAll);
    }
    director->setContentScaleFactor(kContentScale);
}

void InitMan::initLocalization() {
    kzq::Localization* localization = kzq::Localization::getInstance();
    // The second argument names English among the three listed languages as the default.
    localization->init({"en", "zh-Hans", "zh-Hant"}, "en");
    localization->addLocalizedStringFile(kStringsFile);
}

// Reads, decodes, parses and applies the channel file in turn; each failure returns false and
// leaves an earlier applied record in place.
bool InitMan::initChannel() {
    std::string data = engine::FileUtils::getInstance()->getStringFromFile(kChannelFile);
    if (data.empty()) {
        engine::log("error:InitMan::initChannel, no channel configuration, file=%s", kChannelFile);
        return false;
    }
    // Decodes data in place, so the parser below reads the decoded text from the same string.
    if (!kzq::CommonUtils::decodeData(data, kzq::settings::kChannelFileKey, kzq::settings::kChannelFileOffset,
                                      kzq::settings::kChannelFileMask, true)) {
        engine::log("error:InitMan::initChannel, channel configuration does not open, length=%zu", data.size());
        return false;
    }
    try {
        Json::Value root;
        if (!kzq::JsonStreamCoder::parse(data, root)) {
            engine::log("error:InitMan::initChannel, channel configuration is not JSON");
            return false;
        }
        // Held by a unique_ptr so that a failure or an exception before the release frees the
        // record.
        auto channel = std::make_unique<QuorvaneKZQConfig>();
        kzq::JsonStream(root).pop(*channel);
        if (!kzq::KZQConfigMan::initKZQConfig(channel.get())) return false;
        // The old record goes only after the library has accepted the new one; deleting it earlier
        // would leave the library pointing at freed memory if the new one were refused.
        delete appliedChannel();
        appliedChannel() = channel.release();
        return true;
    } catch (const std::exception&) {
        engine::log("error:InitMan::initChannel exception");
        return false;
    }
}

void InitMan::initAndroidBackQuit() {
    // The dialog's texts are handed over before the listener that can open it is registered.
    kzq::AndroidUtils::initQuitDialogText(text("quitdialog.title"), text("quitdialog.content"),
                                          text("quitdialog.confirm"), text("quitdialog.cancel"), true);
    engine::EventListenerKeyboard* listener = engine::EventListenerKeyboard::create();
    listener->onKeyReleased = android_back_quit_callback;
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener,
                                                                                             kBackKeyPriority);
}

void InitMan::initShopManCallbacks() {
    // A shop left without a request sender cannot sell; the game starts anyway.
    if (!ShopCallbacks::install()) {
        engine::log("error:InitMan::initShopManCallbacks, a supported shop has no server-request callback");
    }
}

void InitMan::initLeaderboard() {
    LogicMan* logic = LogicMan::getInstance();
    kzq::LeaderboardHelper* leaderboard = kzq::LeaderboardHelper::getInstance();
    // Both listeners are attached before authentication starts, so a result that arrives at once
    // still reaches LogicMan.
    leaderboard->addEventListener(kzq::kEventTypeLeaderboardAuthSuccess, logic, &LogicMan::onLeaderboardAuthSuccess);
    leaderboard->addEventListener(kzq::kEventTypeLeaderboardAuthFailed, logic, &LogicMan::onLeaderboardAuthFailed);
    if (leaderboard->isEnabled()) {
        leaderboard->authenticateLocalPlayer();
    } else {
        // A disabled leaderboard sends no authentication result, so LogicMan is told directly.
        logic->onLeaderboardUnavail();
    }
}

void InitMan::initRate() {
    const QuorvaneKZQConfig* channel = QuorvaneKZQConfig::getInstance();
    // With rating switched off or no channel record, no listener is attached and LogicMan gets no
    // rating events from here.
    if (channel == nullptr || !channel->rateConfig.enableRate) return;
    LogicMan* logic = LogicMan::getInstance();
    kzq::RateHelper* rate = kzq::RateHelper::getInstance();
    rate->addEventListener(kzq::kEventTypeRateConnectMarketFailed, logic, &LogicMan::onRateConnectMarketFailed);
    rate->addEventListener(kzq::kEventTypeRateDidAttemptToRateApp, logic, &LogicMan::onRateDidAttemptToRateApp);
    rate->addEventListener(kzq::kEventTypeRateDidDeclineToRateApp, logic, &LogicMan::onRateDidDeclineToRateApp);
    rate->addEventListener(kzq::kEventTypeRateDidRequestReminderToRateApp, logic,
                           &LogicMan::onRateDidRequestReminderToRateApp);
}

void InitMan::initShare() {
    const QuorvaneKZQConfig* channel = QuorvaneKZQConfig::getInstance();
    // An empty app key in the channel record means sharing is not configured, so the success
    // listener is left out.
    if (channel == nullptr || channel->umengShareConfig.appKey.empty()) return;
    kzq::UMengShareHelper::getInstance()->addEventListener(kzq::kEventTypeShareSuccess, LogicMan::getInstance(),
                                                           &LogicMan::onShareSuccess);
}

// Acts on the release of the back key and ignores other keys. It only opens the dialog; quitting
// is left to the player's answer there.
void android_back_quit_callback(engine::KeyCode key, engine::Event* event) {
    (void)event;
    if (key == engine::KeyCode::Back) kzq::AndroidUtils::showQuitDialog();
}
