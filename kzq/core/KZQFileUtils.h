// The library's file utilities, installed in place of the engine's: the same
// lookups and reads, with the file map applied, so every file read by a
// logical path resolves to its stored file and comes back as the plain bytes.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/Data.h"
#include "engine/FileUtils.h"

namespace kzq {

class KZQFileUtils : public engine::FileUtils {
public:
    // A new device delegate (KZQAndroidFileUtils), initialised; start-up
    // installs it with engine::FileUtils::setDelegate.
    static std::unique_ptr<KZQFileUtils> createFileUtils();
    ~KZQFileUtils() override;

    // The engine's initialisation only.
    bool init() override;
    // Whole file as its exact plain bytes; "" when nothing was read.
    std::string getStringFromFile(const std::string& filename) const override;
    // Whole file as plain bytes; null data when nothing was read.
    engine::Data getDataFromFile(const std::string& filename) const override;
    // Whole file in a new buffer owned by the caller and its size; null and
    // size 0 when nothing was read. mode is not used.
    std::unique_ptr<unsigned char[]> getFileData(const std::string& filename, const char* mode,
                                                 size_t* size) const override;
    // The stored bytes of the file the full-path lookup finds, not yet turned
    // back by the map; null data when the name is empty or nothing was read.
    // This generic form opens the full path as a file of the machine.
    virtual engine::Data getData(const std::string& filename, bool forString) const;

protected:
    KZQFileUtils();
    // One lookup candidate, with the file map applied to the folder part and
    // resolution folder joined with the file name.
    std::string getPathForFilename(const std::string& filename, const std::string& resolutionDirectory,
                                   const std::string& searchPath) const override;
    // Reads a machine file whole; null data when it cannot be opened or is empty.
    static engine::Data readLocalFile(const std::string& path, bool forString);
};

}  // namespace kzq
