// Every start-up test runs in its own process with a fresh Java side and data folder.
#include "support/TestJvm.h"

namespace {

::testing::Environment* const kJvm =
    ::testing::AddGlobalTestEnvironment(new testsupport::JvmEnvironment(/*withAppJar=*/true));

}  // namespace
