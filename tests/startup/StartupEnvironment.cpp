// Every start-up test runs in its own process with a fresh Java side and data
// folder, and the game's own packaged assets unless a test puts others in place.
// The session asks a gateway where nothing listens unless a test names one: the
// build's gateway is where a reference server started by hand answers.
#include "engine/AssetManager.h"
#include "logic/LogicMan.h"
#include "support/TestJvm.h"

namespace {

constexpr const char* kNoGateway = "127.0.0.1:1/quorvane_gateserver/api.php";

class GameAssets : public ::testing::Environment {
public:
    void SetUp() override {
        engine::AssetManager::setRoot(QUORVANE_RESOURCES_DIR);
        LogicMan::getInstance()->setGatewayUrl(kNoGateway);
    }
};

::testing::Environment* const kJvm =
    ::testing::AddGlobalTestEnvironment(new testsupport::JvmEnvironment(/*withAppJar=*/true));
::testing::Environment* const kAssets = ::testing::AddGlobalTestEnvironment(new GameAssets());

}  // namespace
