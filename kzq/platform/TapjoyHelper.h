// The offer-wall front end: connects to the Tapjoy service, shows its offers
// and reports the connection and the offer view as events on itself.
#pragma once

#include <string>

#include "kzq/core/WEventDispatcher.h"
#include "kzq/platform/TapjoyViewDidCloseEvent.h"
#include "kzq/platform/TapjoyViewDidOpenEvent.h"

namespace kzq {

constexpr const char* kEventTypeTapjoyConnectSuccess = "kEventTypeTapjoyConnectSuccess";
constexpr const char* kEventTypeTapjoyConnectFailed = "kEventTypeTapjoyConnectFailed";

class TapjoyHelper : public WEventDispatcher {
public:
    // The process-wide instance, made on first use.
    static TapjoyHelper* getInstance();

    // Connects with the app's two keys; answered by kEventTypeTapjoyConnectSuccess
    // or kEventTypeTapjoyConnectFailed. Nothing without the Java side.
    void connect(const std::string& appId, const std::string& secretKey);
    void enableLogging(bool enable);
    void setUserId(const std::string& userId);
    // Opens the offer wall; its view reports kEventTypeTapjoyViewDidOpen and
    // kEventTypeTapjoyViewDidClose.
    void showOffers();

    // Called by the Java side's callbacks: each dispatches its event.
    void onConnectSuccess();
    void onConnectFailed();
    void onViewDidOpen(int viewType);
    void onViewDidClose(int viewType);

private:
    TapjoyHelper() = default;
};

}  // namespace kzq
