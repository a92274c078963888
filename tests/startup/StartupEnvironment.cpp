// Every start-up test runs in its own process with a fresh Java side and data
// folder, and the game's own packaged assets unless a test puts others in place.
#include "engine/AssetManager.h"
#include "support/TestJvm.h"

namespace {

class GameAssets : public ::testing::Environment {
public:
    void SetUp() override { engine::AssetManager::setRoot(QUORVANE_RESOURCES_DIR); }
};

::testing::Environment* const kJvm =
    ::testing::AddGlobalTestEnvironment(new testsupport::JvmEnvironment(/*withAppJar=*/true));
::testing::Environment* const kAssets = ::testing::AddGlobalTestEnvironment(new GameAssets());

}  // namespace
