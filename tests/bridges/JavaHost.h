// The bridge tests' Java side: the shared answers and recorded calls
// (support/JavaSide.h), the stand-in Google Play store, and a fixture that
// starts every test from a clean Java side.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HandOver.h"
#include "support/JavaSide.h"

namespace bridgetests {

using testsupport::callNamesOf;
using testsupport::clearRecordedCalls;
using testsupport::drainUntil;
using testsupport::nativeNamesOf;
using testsupport::RecordedCall;
using testsupport::recordedCalls;
using testsupport::recordedSecret;
using testsupport::setAnswer;

// The app's stand-in Google Play store (kzq/googleiab/Store): makes the player
// own a new paid purchase of sku, as if bought elsewhere, and returns its order
// id; the purchases owned ("sku orderId") and the orders consumed so far.
std::string ownAtTheStore(const std::string& sku);
std::vector<std::string> storeOwned();
std::vector<std::string> storeConsumedOrders();

// Clears the answers and the recorded calls before each test.
class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override;
};

}  // namespace bridgetests
