/*
 * Sets up the Java rating prompt in one pass, then forwards later events and checks one by one.
 * The setup reads the localized texts and the applied channel configuration, so both should be in
 * place before init runs.
 */
#include "kzq/android/AndroidRateHelper.h"

#include "kzq/android/AndroidUtils.h"
#include "kzq/android/AppRaterBridge.h"
#include "kzq/core/Localization.h"
#include "kzq/platform/KZQConfig.h"
#include "kzq/platform/KZQConfigMan.h"
#include "kzq/platform/ReleasePlatform.h"

namespace kzq {

AndroidRateHelper* AndroidRateHelper::getInstance() {
    static AndroidRateHelper instance;
    return &instance;
}

void AndroidRateHelper::init(int usesUntilPrompt, int eventsUntilPrompt, float daysUntilPrompt, float daysUntilRemind,
                             bool promptAtLaunch) {
    kzq_android_apprater_init(usesUntilPrompt, eventsUntilPrompt, daysUntilPrompt, daysUntilRemind, promptAtLaunch);
    const Localization* texts = Localization::getInstance();
    // The texts are read once, here; a language change afterwards does not reach the Java side
    // until init runs again. The message is not among them and has to come through setMessage.
    kzq_android_apprater_setRateTitle(texts->getLocalizedString("rate.title"));
    kzq_android_apprater_setButtonLabel(texts->getLocalizedString("rate.agree"),
                                        texts->getLocalizedString("rate.remind"),
                                        texts->getLocalizedString("rate.refuse"));
    const KZQConfig* channel = KZQConfigMan::_kzqConfig;
    // With no channel applied yet, init ends here as it does on other channels, and the URLs stay
    // unset unless the caller sets them.
    if (channel == nullptr || channel->releasePlatform != ReleasePlatform::kGooglePlay) return;
    // The link is built from the running app's own package name, so a renamed package needs no
    // change here.
    setRateUrl(AndroidUtils::getAppStoreLink(AndroidUtils::getPackageName()));
    setTestNetworkUrl(std::string());
}

void AndroidRateHelper::setMessage(const std::string& text) { kzq_android_apprater_setRateMsg(text); }

void AndroidRateHelper::logEvent(bool flag) { kzq_android_apprater_logEvent(flag); }

void AndroidRateHelper::checkPrompt() { kzq_android_apprater_checkPrompt(); }

void AndroidRateHelper::enablePreviewMode() { kzq_android_apprater_enablePreviewMode(); }

void AndroidRateHelper::setRateUrl(const std::string& url) { kzq_android_apprater_setRateUrl(url); }

void AndroidRateHelper::setTestNetworkUrl(const std::string& url) { kzq_android_apprater_setTestNetworkUrl(url); }

}  // namespace kzq
