// Where the remote image node keeps its cache on a device: the external cache
// folder when external storage is writable. (The folder is worked out once
// per process; each test case runs in a process of its own.)
#include <gtest/gtest.h>

#include <string>

#include "bridges/JavaHost.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/ui/ImageLoader.h"
#include "support/TestJvm.h"

namespace bridgetests {
namespace {

class ImageCacheRoot : public BridgeTest {};

TEST_F(ImageCacheRoot, LiesInTheExternalCacheFolderWhenThatIsWritable) {
    const std::string phone = testsupport::JvmEnvironment::dataDir() + "/phone";
    setAnswer("device.externalWritable", "true");
    setAnswer("device.externalReadable", "true");
    setAnswer("device.externalCacheDir", phone + "/sdcard/cache");
    setAnswer("device.internalCacheDir", phone + "/cache");
    const std::string root = kzq::ImageLoader::getLocalCacheRootDir();
    EXPECT_EQ(root, phone + "/sdcard/cache/__cache_images__/");
    EXPECT_TRUE(kzq::CommonUtils::isDirExist(root));
    EXPECT_EQ(kzq::ImageLoader::getLocalCacheRootDir(), root) << "kept for the process";
}

}  // namespace
}  // namespace bridgetests
