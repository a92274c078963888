// A URL loader for resource files: saves the raw reply to its cache file
// before completing, and counts its failed attempts for its owner.
#pragma once

#include <cstdint>
#include <string>

#include "kzq/net/URLLoader.h"

namespace kzq {

class ResLoader : public URLLoader {
public:
    // A new loader on the heap (autoDelete off, nothing to save, no attempt failed).
    static ResLoader* newInstance();
    ~ResLoader() override;

    // With saveToFile: writes the reply exactly as received to savePath
    // (creating folders, replacing the file atomically), then completes as a
    // URL loader. A missing path or a failed write posts
    // "kEventTypeResSaveFailed" instead and never deletes the loader.
    void onResponseSuccess(const HttpReq& request, const std::string& reply) override;

    bool saveToFile = false;
    std::string savePath;
    // Failed attempts so far; counted by the owner.
    int32_t retryCount = 0;

private:
    ResLoader();
};

}  // namespace kzq
