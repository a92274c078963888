// What the tests set and read on the app's Java side: the device's answers and
// the recorded calls (kzq/host/Device and kzq/host/Recorder).
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace bridgetests {

struct RecordedCall {
    std::string name;  // "Mail.send"
    std::vector<std::string> args;
    bool operator==(const RecordedCall& other) const { return name == other.name && args == other.args; }
};
std::ostream& operator<<(std::ostream& out, const RecordedCall& call);

// Sets the device's answer for key ("device.language").
void setAnswer(const std::string& key, const std::string& value);
// Every call recorded so far, in order.
std::vector<RecordedCall> recordedCalls();
// Forgets the calls recorded so far.
void clearRecordedCalls();
// The recorded calls of one name.
std::vector<RecordedCall> recordedCalls(const std::string& name);
// The call names of the public static methods of a Java class, sorted.
std::vector<std::string> callNamesOf(const char* classPath);
// The JNI names ("Java_kzq_googleiab_GoogleIAB_finishInit") of the native
// methods of a Java class, sorted.
std::vector<std::string> nativeNamesOf(const char* classPath);

// The app's stand-in Google Play store (kzq/googleiab/Store): makes the player
// own a new paid purchase of sku, as if bought elsewhere, and returns its order
// id; the purchases owned ("sku orderId") and the orders consumed so far.
std::string ownAtTheStore(const std::string& sku);
std::vector<std::string> storeOwned();
std::vector<std::string> storeConsumedOrders();

// Hands the Java threads' events over to this (the game) thread, one drain at
// a time, until done() holds or the wall-clock wait (by default long enough
// for a sanitizer build) runs out; whether done() held.
bool drainUntil(const std::function<bool()>& done, std::chrono::milliseconds wait = std::chrono::seconds(20));

// Clears the answers and the recorded calls before each test.
class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override;
};

}  // namespace bridgetests
