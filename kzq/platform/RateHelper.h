// The rating-prompt front end: set up once from the channel configuration, fed
// with the game's significant events, and the source of the player's answers.
#pragma once

#include <string>

#include "kzq/core/WEventDispatcher.h"

namespace kzq {

// The player's answers, dispatched as plain events on the RateHelper.
constexpr const char* kEventTypeRateConnectMarketFailed = "kEventTypeRateConnectMarketFailed";
constexpr const char* kEventTypeRateDidAttemptToRateApp = "kEventTypeRateDidAttemptToRateApp";
constexpr const char* kEventTypeRateDidDeclineToRateApp = "kEventTypeRateDidDeclineToRateApp";
constexpr const char* kEventTypeRateDidRequestReminderToRateApp = "kEventTypeRateDidRequestReminderToRateApp";

class RateHelper : public WEventDispatcher {
public:
    // The process-wide instance, made on first use.
    static RateHelper* getInstance();

    // Enables the prompt and hands the Java side its thresholds, texts and store
    // link; every other outgoing call does nothing until this has run.
    void init(int usesUntilPrompt, int eventsUntilPrompt, float daysUntilPrompt, float daysUntilRemind,
              bool promptAtLaunch);
    // Whether init has run.
    static bool isInitialised() { return _initialised; }
    // The prompt's message text (a copy is kept); nothing before init.
    void setMessage(const char* text);
    // The last message handed over since init; empty when none.
    const std::string& getMessage() const { return message_; }
    // One significant event; the flag is passed on unchanged. Nothing before init.
    void logEvent(bool flag);
    // A check point at which the prompt may show. Nothing before init.
    void checkPrompt();
    // Switches the Java side to its preview mode, for trying the prompt out. Nothing before init.
    void enablePreviewMode();

    // The answers, called by the Java side's callbacks: each dispatches its event.
    void onConnectMarketFailed();
    void onAttemptToRateApp();
    void onDeclineToRateApp();
    void onReminerToRateApp();

private:
    RateHelper() = default;
    static bool _initialised;
    std::string message_;
};

}  // namespace kzq
