#include "bridges/JavaHost.h"

#include "engine/JniStaticMethod.h"
#include "support/TestJvm.h"

namespace bridgetests {
namespace {

constexpr const char* kStore = "kzq/googleiab/Store";

::testing::Environment* const kJvm =
    ::testing::AddGlobalTestEnvironment(new testsupport::JvmEnvironment(/*withAppJar=*/true));

}  // namespace

std::string ownAtTheStore(const std::string& sku) {
    engine::JniStaticMethod own(kStore, "own", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
    EXPECT_TRUE(own) << "the app's jar is not on the class path";
    return own.callString(sku, "inapp");
}

std::vector<std::string> storeOwned() {
    engine::JniStaticMethod owned(kStore, "owned", "()[Ljava/lang/String;");
    return testsupport::stringsOf(owned, owned.callObject());
}

std::vector<std::string> storeConsumedOrders() {
    engine::JniStaticMethod consumed(kStore, "consumedOrders", "()[Ljava/lang/String;");
    return testsupport::stringsOf(consumed, consumed.callObject());
}

void BridgeTest::SetUp() {
    ASSERT_NE(kJvm, nullptr);
    testsupport::resetJavaSide();
}

}  // namespace bridgetests
