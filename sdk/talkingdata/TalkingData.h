// TalkingData's game-analytics client library as the library calls it: events
// with parameters, accounts, charges, items, missions and the Java VM. On this
// machine it is a stand-in that reaches no service and records every call, in
// order, for the tests to read (talkingdata::recordedCalls). Thread-safe.
#pragma once

#include <jni.h>

#include <map>
#include <string>
#include <vector>

class TDCCTalkingDataGA {
public:
    // A custom event; params may be null (an event without parameters).
    static void onEvent(const char* eventId, const std::map<std::string, std::string>* params);
};

class TDCCAccount {
public:
    // The account of that id, made on first use and kept for the process.
    static TDCCAccount* setAccount(const char* accountId);
    void setAccountType(int type);
    void setLevel(int level);

    explicit TDCCAccount(std::string accountId) : accountId_(std::move(accountId)) {}

private:
    std::string accountId_;
};

class TDCCVirtualCurrency {
public:
    // A payment of currencyAmount (in currencyType) for virtualCurrencyAmount
    // of the game's currency has started.
    static void onChargeRequest(const char* orderId, const char* iapId, double currencyAmount, const char* currencyType,
                                double virtualCurrencyAmount, const char* paymentType);
    static void onChargeSuccess(const char* orderId);
    // The game gave virtual currency for a reason.
    static void onReward(double virtualCurrencyAmount, const char* reason);
};

class TDCCItem {
public:
    // number items bought for price of the game's currency.
    static void onPurchase(const char* item, int number, double price);
    static void onUse(const char* item, int number);
};

class TDCCMission {
public:
    static void onBegin(const char* missionId);
    static void onCompleted(const char* missionId);
    static void onFailed(const char* missionId, const char* cause);
};

class TDGAJniHelper {
public:
    // The process's Java VM, for the library's own Java calls.
    static void setJavaVM(JavaVM* vm);
};

namespace talkingdata {

// One recorded call: "onEvent", "setAccount", "setAccountType", "setLevel",
// "onChargeRequest", "onChargeSuccess", "onReward", "onPurchase", "onUse",
// "onBegin", "onCompleted", "onFailed" or "setJavaVM", with its arguments as
// text (numbers with "%g", an event's parameters as "{key=value, ...}" in key
// order or "null", the account calls led by the account's id, the VM as "set"
// or "null").
struct RecordedCall {
    std::string name;
    std::vector<std::string> args;
    bool operator==(const RecordedCall& other) const { return name == other.name && args == other.args; }
};

std::vector<RecordedCall> recordedCalls();
void clearRecordedCalls();

}  // namespace talkingdata
