#include "kzq/core/FilePackWriter.h"

#include "kzq/core/FilePackWriterV1.h"

namespace kzq {
namespace {

std::vector<std::unique_ptr<FilePackWriter>> makeWriters() {
    std::vector<std::unique_ptr<FilePackWriter>> writers;
    writers.push_back(std::make_unique<FilePackWriterV1>());
    return writers;
}

const char* const kEncipheredExtensions[] = {"lua", "js", "strings", "plist", "ccbi"};

}  // namespace

const std::vector<std::unique_ptr<FilePackWriter>> FilePackWriter::_writers = makeWriters();

FilePackWriter* FilePackWriter::forVersion(int32_t version) {
    if (version < 0 || static_cast<size_t>(version) >= _writers.size()) return nullptr;
    return _writers[static_cast<size_t>(version)].get();
}

bool FilePackWriter::checkIfEncryptContent(const std::string& path) {
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos) return false;
    const std::string extension = path.substr(dot + 1);
    for (const char* enciphered : kEncipheredExtensions) {
        if (extension == enciphered) return true;
    }
    return false;
}

}  // namespace kzq
