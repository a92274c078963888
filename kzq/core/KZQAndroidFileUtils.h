// The device form of the library's file utilities: absolute paths are machine
// files, every other full path a packaged asset read through the asset manager.
#pragma once

#include <string>

#include "kzq/core/KZQFileUtils.h"

namespace kzq {

class KZQAndroidFileUtils : public KZQFileUtils {
public:
    KZQAndroidFileUtils();
    ~KZQAndroidFileUtils() override;

    // Stored bytes of the file the full-path lookup finds; null data when
    // nothing was found or read (a missing asset is logged).
    engine::Data getData(const std::string& filename, bool forString) const override;
};

}  // namespace kzq
