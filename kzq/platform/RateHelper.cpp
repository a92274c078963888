#include "kzq/platform/RateHelper.h"

namespace kzq {

bool RateHelper::_initialised = false;

RateHelper* RateHelper::getInstance() {
    static RateHelper instance;
    return &instance;
}

void RateHelper::init(int usesUntilPrompt, int eventsUntilPrompt, float daysUntilPrompt, float daysUntilRemind,
                      bool promptAtLaunch) {
    (void)usesUntilPrompt;
    (void)eventsUntilPrompt;
    (void)daysUntilPrompt;
    (void)daysUntilRemind;
    (void)promptAtLaunch;
    _initialised = true;
    // TODO(platform services): not built yet; hands the thresholds, the texts and
    // the store link to the Android rating bridge.
}

void RateHelper::setMessage(const char* text) {
    if (!_initialised) return;
    message_ = text != nullptr ? text : "";
    // TODO(platform services): not built yet; passes the message to the Android rating bridge.
}

void RateHelper::logEvent(bool flag) {
    (void)flag;
    if (!_initialised) return;
    // TODO(platform services): not built yet; counts the event on the Android rating bridge.
}

void RateHelper::checkPrompt() {
    if (!_initialised) return;
    // TODO(platform services): not built yet; asks the Android rating bridge to check.
}

void RateHelper::onConnectMarketFailed() { dispatchEvent(kEventTypeRateConnectMarketFailed); }

void RateHelper::onAttemptToRateApp() { dispatchEvent(kEventTypeRateDidAttemptToRateApp); }

void RateHelper::onDeclineToRateApp() { dispatchEvent(kEventTypeRateDidDeclineToRateApp); }

void RateHelper::onReminerToRateApp() { dispatchEvent(kEventTypeRateDidRequestReminderToRateApp); }

}  // namespace kzq
