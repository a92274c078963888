/*
 * Passes the game's rating calls down to the Android helper and turns the player's answers into
 * events on this object. init sets a static flag that the other outgoing methods test first, so
 * calls made before it are dropped, not queued.
 */
#include "kzq/platform/RateHelper.h"

#include "kzq/android/AndroidRateHelper.h"

namespace kzq {

bool RateHelper::_initialised = false;

RateHelper* RateHelper::getInstance() {
    static RateHelper instance;
    return &instance;
}

void RateHelper::init(int usesUntilPrompt, int eventsUntilPrompt, float daysUntilPrompt, float daysUntilRemind,
                      bool promptAtLaunch) {
    _initialised = true;
    AndroidRateHelper::getInstance()->init(usesUntilPrompt, eventsUntilPrompt, daysUntilPrompt, daysUntilRemind,
                                           promptAtLaunch);
}

void RateHelper::setMessage(const char* text) {
    if (!_initialised) return;
    // Null becomes an empty text, because a std::string must not be assigned a null pointer.
    message_ = text != nullptr ? text : "";
    AndroidRateHelper::getInstance()->setMessage(message_);
}

void RateHelper::logEvent(bool flag) {
    if (!_initialised) return;
    AndroidRateHelper::getInstance()->logEvent(flag);
}

void RateHelper::checkPrompt() {
    if (!_initialised) return;
    AndroidRateHelper::getInstance()->checkPrompt();
}

void RateHelper::enablePreviewMode() {
    if (!_initialised) return;
    AndroidRateHelper::getInstance()->enablePreviewMode();
}

// The answer callbacks do not test the flag; each one dispatches its event whether or not init has
// run.
void RateHelper::onConnectMarketFailed() { dispatchEvent(kEventTypeRateConnectMarketFailed); }

void RateHelper::onAttemptToRateApp() { dispatchEvent(kEventTypeRateDidAttemptToRateApp); }

void RateHelper::onDeclineToRateApp() { dispatchEvent(kEventTypeRateDidDeclineToRateApp); }

void RateHelper::onReminerToRateApp() { dispatchEvent(kEventTypeRateDidRequestReminderToRateApp); }

}  // namespace kzq
