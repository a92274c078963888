#include "kzq/core/FilePackReader.h"

#include "kzq/core/FilePackReaderV1.h"

namespace kzq {
namespace {

std::vector<std::unique_ptr<FilePackReader>> makeReaders() {
    std::vector<std::unique_ptr<FilePackReader>> readers;
    readers.push_back(std::make_unique<FilePackReaderV1>());
    return readers;
}

}  // namespace

const std::vector<std::unique_ptr<FilePackReader>> FilePackReader::_readers = makeReaders();

FilePackReader* FilePackReader::forVersion(int32_t version) {
    if (version < 0 || static_cast<size_t>(version) >= _readers.size()) return nullptr;
    return _readers[static_cast<size_t>(version)].get();
}

}  // namespace kzq
