/*
 * Turns each SDK call into a name plus text arguments and appends it to one process-wide list,
 * which the functions at the end copy out or empty. Small helpers render nulls, numbers and maps
 * as text. One mutex guards both the list and the account table, so code that already holds it
 * must not record a call: std::mutex cannot be locked twice by one thread.
 */
#include "sdk/talkingdata/TalkingData.h"

#include <cstdio>
#include <memory>
#include <mutex>

namespace {

std::mutex& lock() {
    static std::mutex mutex;
    return mutex;
}

// Returns the live list without locking, so the caller must hold lock() while using it.
std::vector<talkingdata::RecordedCall>& calls() {
    static std::vector<talkingdata::RecordedCall> recorded;
    return recorded;
}

void record(const char* name, std::vector<std::string> args) {
    const std::lock_guard<std::mutex> guard(lock());
    calls().push_back({name, std::move(args)});
}

std::string text(const char* value) { return value != nullptr ? value : "null"; }

// %g keeps six significant digits: 4.99 gives "4.99", but 1234567 gives "1.23457e+06".
std::string number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

std::string params(const std::map<std::string, std::string>* entries) {
    if (entries == nullptr) return "null";
    std::string out = "{";
    for (const auto& entry : *entries) {
        // At size 1 only the opening brace is there, so the first pair gets no comma; an empty map
        // ends as "{}".
        if (out.size() > 1) out += ", ";
        out += entry.first + "=" + entry.second;
    }
    return out + "}";
}

}  // namespace

void TDCCTalkingDataGA::onEvent(const char* eventId, const std::map<std::string, std::string>* entries) {
    record("onEvent", {text(eventId), params(entries)});
}

// A null id becomes the text "null" and names an account like any other. The table keeps
// ownership, so callers must not delete the result.
TDCCAccount* TDCCAccount::setAccount(const char* accountId) {
    static std::map<std::string, std::unique_ptr<TDCCAccount>> accounts;
    const std::string id = text(accountId);
    record("setAccount", {id});
    // Taken only after record() has released the same mutex.
    const std::lock_guard<std::mutex> guard(lock());
    std::unique_ptr<TDCCAccount>& account = accounts[id];
    if (!account) account = std::make_unique<TDCCAccount>(id);
    return account.get();
}

void TDCCAccount::setAccountType(int type) { record("setAccountType", {accountId_, std::to_string(type)}); }

void TDCCAccount::setLevel(int level) { record("setLevel", {accountId_, std::to_string(level)}); }

void TDCCVirtualCurrency::onChargeRequest(const char* orderId, const char* iapId, double currencyAmount,
                                          const char* currencyType, double virtualCurrencyAmount,
                                          const char* paymentType) {
    record("onChargeRequest", {text(orderId), text(iapId), number(currencyAmount), text(currencyType),
                               number(virtualCurrencyAmount), text(paymentType)});
}

void TDCCVirtualCurrency::onChargeSuccess(const char* orderId) { record("onChargeSuccess", {text(orderId)}); }

void TDCCVirtualCurrency::onReward(double virtualCurrencyAmount, const char* reason) {
    record("onReward", {number(virtualCurrencyAmount), text(reason)});
}

void TDCCItem::onPurchase(const char* item, int number, double price) {
    // The :: is needed because the int parameter hides the helper of the same name.
    record("onPurchase", {text(item), std::to_string(number), ::number(price)});
}

void TDCCItem::onUse(const char* item, int number) { record("onUse", {text(item), std::to_string(number)}); }

void TDCCMission::onBegin(const char* missionId) { record("onBegin", {text(missionId)}); }

void TDCCMission::onCompleted(const char* missionId) { record("onCompleted", {text(missionId)}); }

void TDCCMission::onFailed(const char* missionId, const char* cause) {
    record("onFailed", {text(missionId), text(cause)});
}

void TDGAJniHelper::setJavaVM(JavaVM* vm) { record("setJavaVM", {vm != nullptr ? "set" : "null"}); }

namespace talkingdata {

std::vector<RecordedCall> recordedCalls() {
    const std::lock_guard<std::mutex> guard(lock());
    return calls();
}

void clearRecordedCalls() {
    // Only the list is emptied; accounts made earlier keep their addresses.
    const std::lock_guard<std::mutex> guard(lock());
    calls().clear();
}

}  // namespace talkingdata
