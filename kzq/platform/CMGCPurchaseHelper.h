// The front end of China Mobile's game billing: sets the SDK up and charges a
// billing point through the Java class "kzq/cmgc/CMGCBilling"; the charge's
// result comes back as "kEventTypeCMGCBillingResult" on this object (on the
// game thread). Without the Java side nothing runs, no event ever comes and
// both queries answer false.
#pragma once

#include <cstdint>
#include <string>

#include "kzq/core/WEventDispatcher.h"
#include "kzq/platform/CMGCBillingResultEvent.h"

namespace kzq {

class CMGCPurchaseHelper : public WEventDispatcher {
public:
    // The process-wide instance, made on first use.
    static CMGCPurchaseHelper* getInstance();

    // Sets the SDK up.
    void init();
    // Charges the billing point ("kEventTypeCMGCBillingResult").
    void doBilling(bool useSms, bool isRepeated, const std::string& billingIndex);
    // The SDK's activation flag of a billing point; false without the Java side.
    bool getActivateFlag(const std::string& billingIndex);
    // Whether the SDK has the game's music on; false without the Java side.
    bool isMusicEnabled();

    // Called by the native only: dispatches "kEventTypeCMGCBillingResult".
    void onBillingResult(int32_t result, const std::string& text);

private:
    CMGCPurchaseHelper() = default;
};

}  // namespace kzq
