// The client end of the game-server session: fills the common head of every
// request and posts it through the library's protocol manager to the gateway or
// the logic server; relays protocol failures to the game bus. Game thread only.
#pragma once

#include <functional>
#include <string>

#include "kzq/platform/TargetPlatform.h"

namespace kzq {
class WEvent;
}

class C2SProto;
class C2SVerifyPurchase;

class MsgMan {
public:
    // Seconds each request may take, all of it.
    static constexpr int kRequestTimeoutSeconds = 30;
    // Seconds between gateway requests until the gateway answers (start-up
    // schedules LogicMan::periodGetServerList with it).
    static constexpr float kGatewayPollSeconds = 10.0f;
    // Seconds between server-info requests until the logic server answers.
    static constexpr float kServerInfoPollSeconds = 5.0f;

    // The applied channel's values that the request head, the logic-server
    // URL and the built-in coin packages read.
    struct ChannelValues {
        int appId = 0;
        int releasePlatform = 0;
        int targetPlatform = kzq::TargetPlatform::kAndroid;
        std::string productIdPrefix;
    };

    // The process-wide instance, made on first use on the game thread; it
    // listens on the protocol manager from then on.
    static MsgMan* getInstance();
    virtual ~MsgMan();
    MsgMan(const MsgMan&) = delete;
    MsgMan& operator=(const MsgMan&) = delete;

    // Keeps the gateway URL and sets up the protocol manager: the JSON coder,
    // the build's receive and send keys, compressed bodies.
    void init(const std::string& gatewayUrl);
    // Where the channel values come from: the channel configuration hands its
    // reader over once it is applied. Until then (and for an empty function)
    // every value is 0, the target platform 2, the prefix empty.
    void setChannelSource(std::function<ChannelValues()> source);
    ChannelValues getChannel() const;

    // The request head: the client version, the channel's app, target and
    // store ids, the device id.
    void fillBaseInfo(C2SProto& request) const;
    // Asks the gateway for the logic server (country and language added).
    void getServerList();
    // Asks the logic server for time, version and tuning (country, language,
    // level, coins and ad support added); nothing, with an "error:" line,
    // while the logic-server URL is unknown.
    void getServerInfo();
    // Fills the head and posts the shop's verify request to the logic server;
    // nothing, with an "error:" line, while its URL is unknown.
    void verifyPurchase(C2SVerifyPurchase& request);

    const std::string& getGatewayUrl() const { return gatewayUrl_; }
    // Empty until the gateway has named the logic server.
    const std::string& getLogicServerUrl() const { return logicServerUrl_; }
    void setLogicServerUrl(const std::string& url) { logicServerUrl_ = url; }

    // "kEventTypeHttpProtocolError" on the protocol manager: dispatches a plain
    // "kEventTypeMsgError" on the game bus.
    void onProtocolError(kzq::WEvent* event);

private:
    MsgMan();
    void post(const std::string& url, C2SProto& request);

    std::string gatewayUrl_;
    std::string logicServerUrl_;
    std::function<ChannelValues()> channelSource_;
};
