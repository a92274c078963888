/*
 * Sends the game's requests over the shared HTTP protocol manager: the server list goes to the
 * gateway, server info and purchase checks to the logic server. init has to run before the first
 * request, and the logic-server URL, which is learned from the gateway's answer, before the other
 * two. Each request passes through post, which adds the common head from the current channel.
 * Transport errors come back as an event and are passed on to the game's own event manager.
 */
#include "logic/MsgMan.h"

#include "engine/Log.h"
#include "kzq/BuildSettings.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/core/Localization.h"
#include "kzq/core/WEvent.h"
#include "kzq/net/EventHttpProtocolMan.h"
#include "kzq/net/HttpProtocolErrorEvent.h"
#include "kzq/net/JsonProtocolCoder.h"
#include "kzq/net/RegistrationUnit.h"
#include "kzq/platform/AdMan.h"
#include "logic/C2SGetServerInfo.h"
#include "logic/C2SGetServerList.h"
#include "logic/C2SVerifyPurchase.h"
#include "logic/EventMan.h"
#include "logic/Game.h"

// The replies and their processors register during static initialisation;
// linking MsgMan links them.
KZQ_LINK_REGISTRATION_UNIT(SessionMessages);

MsgMan* MsgMan::getInstance() {
    static MsgMan instance;
    return &instance;
}

MsgMan::MsgMan() {
    kzq::EventHttpProtocolMan::getInstance()->addEventListener(kzq::kEventTypeHttpProtocolError, this,
                                                               &MsgMan::onProtocolError);
}

// The protocol manager was given this object as a listener, so it must be removed before the
// object goes.
MsgMan::~MsgMan() { kzq::EventHttpProtocolMan::getInstance()->removeAllForListener(this); }

void MsgMan::init(const std::string& gatewayUrl) {
    gatewayUrl_ = gatewayUrl;
    kzq::EventHttpProtocolMan* protocols = kzq::EventHttpProtocolMan::getInstance();
    protocols->coder = kzq::JsonProtocolCoder::getDefaultInstance();
    protocols->recvKey = kzq::settings::kProtocolRecvKey;
    protocols->sendKey = kzq::settings::kProtocolSendKey;
    protocols->compress = true;
}

void MsgMan::setChannelSource(std::function<ChannelValues()> source) { channelSource_ = std::move(source); }

// Asks the source afresh each time; before one is set, callers get default values.
MsgMan::ChannelValues MsgMan::getChannel() const { return channelSource_ ? channelSource_() : ChannelValues(); }

// Runs for every request just before sending, so whatever a caller put in these fields is
// overwritten.
void MsgMan::fillBaseInfo(C2SProto& request) const {
    const ChannelValues channel = getChannel();
    request.version = kzq::settings::kGameVersion;
    request.appId = channel.appId;
    request.releasePlatform = channel.releasePlatform;
    request.targetPlatform = channel.targetPlatform;
    request.identity = kzq::ClientUtils::getUDID();
}

void MsgMan::getServerList() {
    C2SGetServerList request;
    request.countryCode = kzq::ClientUtils::getISOCountryCode();
    request.lang = kzq::Localization::getInstance()->getCurrentLanguage();
    post(gatewayUrl_, request);
}

void MsgMan::getServerInfo() {
    // The server info poll may call this repeatedly; without a URL the request is logged and
    // dropped, not queued.
    if (logicServerUrl_.empty()) {
        engine::log("error:MsgMan::getServerInfo, no logic server yet");
        return;
    }
    const Game* game = Game::getInstance();
    C2SGetServerInfo request;
    request.countryCode = kzq::ClientUtils::getISOCountryCode();
    request.lang = kzq::Localization::getInstance()->getCurrentLanguage();
    request.level = game->level;
    request.coin = game->coins;
    kzq::AdMan::getSupportedAdPlatforms(request.supportedAdPlatforms);
    request.supportedAdLocations = kzq::AdMan::_supportedAdLocations;
    post(logicServerUrl_, request);
}

// The caller fills in the purchase fields, and post adds the head to the same object. Without a
// logic server the request is left unchanged and unsent, and the caller gets no result telling it
// so.
void MsgMan::verifyPurchase(C2SVerifyPurchase& request) {
    if (logicServerUrl_.empty()) {
        engine::log("error:MsgMan::verifyPurchase, no logic server yet");
        return;
    }
    post(logicServerUrl_, request);
}

void MsgMan::post(const std::string& url, C2SProto& request) {
    fillBaseInfo(request);
    kzq::EventHttpProtocolMan::getInstance()->post(url, &request, kRequestTimeoutSeconds);
}

// Passes on only the fact that a request failed; the details in the protocol event stay behind.
void MsgMan::onProtocolError(kzq::WEvent* event) {
    (void)event;
    EventMan::getInstance()->dispatchEvent(kEventTypeMsgError);
}
