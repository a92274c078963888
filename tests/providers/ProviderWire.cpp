#include "ProviderWire.h"

#include <string>

#include "engine/Log.h"
#include "kzq/net/EventHttpProtocolMan.h"
#include "kzq/net/Processor.h"
#include "kzq/net/ProcessorRegister.h"
#include "kzq/net/ProtocolRegister.h"
#include "kzq/platform/BSharkVerifyPurchaseRes.h"
#include "kzq/platform/FortumoVerifyPurchaseRes.h"
#include "kzq/platform/MOLBeginPurchaseRes.h"
#include "kzq/platform/MOLVerifyPurchaseRes.h"
#include "kzq/platform/ShopBeginPurchaseReq.h"
#include "kzq/platform/ShopMan.h"
#include "kzq/platform/ShopVerifyPurchaseReq.h"
#include "kzq/platform/ShopVerifyPurchaseRes.h"
#include "logic/C2SBeginPurchase.h"
#include "logic/C2SVerifyPurchase.h"
#include "logic/MsgMan.h"
#include "logic/S2CBeginPurchase.h"
#include "logic/S2CBeginPurchaseProcessor.h"
#include "logic/S2CVerifyPurchase.h"
#include "support/refserver/RefReplies.h"

namespace providertest {
namespace {

using testsupport::RefReplies;

// A provider's verdict: the result code and its verdict record merged.
template <class Result, int Platform>
class S2CProviderVerify : public S2CVerifyPurchase {
public:
    S2CProviderVerify() : S2CVerifyPurchase(RefReplies::providerVerifyType(Platform), &res) {}
    static kzq::Protocol* create() { return new S2CProviderVerify(); }
    // The managers match their verdicts themselves.
    const std::string& getOrderId() const override { return none_; }

    Result res;

private:
    std::string none_;
};

// A provider's answer to its begin request.
template <class Result, int Platform>
class S2CProviderBegin : public S2CBeginPurchase {
public:
    S2CProviderBegin() : S2CBeginPurchase(RefReplies::providerBeginType(Platform), &res) {}
    static kzq::Protocol* create() { return new S2CProviderBegin(); }

    Result res;
};

// Hands a verdict to the active manager of its platform (ok: retcode 0).
class ProviderVerifyProcessor : public kzq::Processor {
public:
    void process(const void* protocol) const override {
        const auto* reply = static_cast<const S2CVerifyPurchase*>(static_cast<const kzq::Protocol*>(protocol));
        kzq::ShopMan* shop = kzq::ShopMan::getActiveShopMan(reply->getResult()->purchasePlatform);
        if (shop != nullptr) shop->onVerifyPurchase(reply->retcode == 0, reply->getResult());
    }
};

using S2CMOLWalletBegin = S2CProviderBegin<kzq::MOLBeginPurchaseRes, 3>;
using S2CMOLCardBegin = S2CProviderBegin<kzq::MOLBeginPurchaseRes, 4>;
using S2CMOLWalletVerify = S2CProviderVerify<kzq::MOLVerifyPurchaseRes, 3>;
using S2CMOLCardVerify = S2CProviderVerify<kzq::MOLVerifyPurchaseRes, 4>;
using S2CMyCardVerify = S2CProviderVerify<kzq::ShopVerifyPurchaseRes, 5>;
using S2CFortumoVerify = S2CProviderVerify<kzq::FortumoVerifyPurchaseRes, 6>;
using S2CBSharkVerify = S2CProviderVerify<kzq::BSharkVerifyPurchaseRes, 7>;
using S2CCMGCVerify = S2CProviderVerify<kzq::ShopVerifyPurchaseRes, 8>;

KZQ_REGISTER_PROTOCOL(S2CMOLWalletBegin, RefReplies::providerBeginType(3));
KZQ_REGISTER_PROTOCOL(S2CMOLCardBegin, RefReplies::providerBeginType(4));
KZQ_REGISTER_PROTOCOL(S2CMOLWalletVerify, RefReplies::providerVerifyType(3));
KZQ_REGISTER_PROTOCOL(S2CMOLCardVerify, RefReplies::providerVerifyType(4));
KZQ_REGISTER_PROTOCOL(S2CMyCardVerify, RefReplies::providerVerifyType(5));
KZQ_REGISTER_PROTOCOL(S2CFortumoVerify, RefReplies::providerVerifyType(6));
KZQ_REGISTER_PROTOCOL(S2CBSharkVerify, RefReplies::providerVerifyType(7));
KZQ_REGISTER_PROTOCOL(S2CCMGCVerify, RefReplies::providerVerifyType(8));
KZQ_REGISTER_PROCESSOR(S2CBeginPurchaseProcessor, RefReplies::providerBeginType(3), RefReplies::providerBeginType(4));
KZQ_REGISTER_PROCESSOR(ProviderVerifyProcessor, RefReplies::providerVerifyType(3), RefReplies::providerVerifyType(4),
                       RefReplies::providerVerifyType(5), RefReplies::providerVerifyType(6),
                       RefReplies::providerVerifyType(7), RefReplies::providerVerifyType(8));

}  // namespace

void sendToServer(int platform, const kzq::ShopServerReq& request) {
    MsgMan* msg = MsgMan::getInstance();
    if (const auto* verify = dynamic_cast<const kzq::ShopVerifyPurchaseReq*>(&request)) {
        C2SVerifyPurchase message(RefReplies::providerVerifyType(platform), verify);
        msg->verifyPurchase(message);
        return;
    }
    if (dynamic_cast<const kzq::ShopBeginPurchaseReq*>(&request) != nullptr) {
        C2SBeginPurchase message(RefReplies::providerBeginType(platform), &request);
        msg->fillBaseInfo(message);
        kzq::EventHttpProtocolMan::getInstance()->post(msg->getLogicServerUrl(), &message,
                                                       MsgMan::kRequestTimeoutSeconds);
        return;
    }
    engine::log("error:providertest::sendToServer, a request that is neither begin nor verify");
}

}  // namespace providertest
