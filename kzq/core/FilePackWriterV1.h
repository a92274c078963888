// The writer of version-0 file packs (layout: FilePackLayoutV1.h).
#pragma once

#include "kzq/core/FilePackWriter.h"

namespace kzq {

class FilePackWriterV1 : public FilePackWriter {
public:
    // Paths of 64 characters or more do not fit the name field and fail the
    // whole write; so does an enciphered file of 4 GiB or more.
    bool write(std::string& out, const std::vector<std::string>& files) override;
};

}  // namespace kzq
