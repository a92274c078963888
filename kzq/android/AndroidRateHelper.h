// The rating prompt on Android: hands the thresholds, the localized texts and,
// on the Google Play channel, the store link to the Java side, and forwards the
// game's events and check points.
#pragma once

#include <string>

namespace kzq {

class AndroidRateHelper {
public:
    // The process-wide helper; it has no state.
    static AndroidRateHelper* getInstance();

    // The thresholds, then the title ("rate.title") and the button labels
    // ("rate.agree", "rate.remind", "rate.refuse"), then on Google Play (release
    // platform 1000 of the applied channel) the app's store page and an empty
    // test link. No link on any other channel.
    void init(int usesUntilPrompt, int eventsUntilPrompt, float daysUntilPrompt, float daysUntilRemind,
              bool promptAtLaunch);
    void setMessage(const std::string& text);
    void logEvent(bool flag);
    void checkPrompt();
    void enablePreviewMode();
    void setRateUrl(const std::string& url);
    void setTestNetworkUrl(const std::string& url);

private:
    AndroidRateHelper() = default;
};

}  // namespace kzq
