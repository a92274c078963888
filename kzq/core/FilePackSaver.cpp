#include "kzq/core/FilePackSaver.h"

#include "kzq/core/CommonUtils.h"
#include "kzq/core/FilePackConfig.h"
#include "kzq/core/FilePackWriter.h"

namespace kzq {

bool FilePackSaver::save(const std::string& packPath, const std::string& folder) {
    std::vector<std::string> files;
    if (!CommonUtils::traverseDir(folder, files)) return false;
    return save(packPath, files);
}

bool FilePackSaver::save(const std::string& packPath, const std::vector<std::string>& files) {
    FilePackWriter* writer = FilePackWriter::forVersion(FilePackConfig::_saverVersion);
    if (writer == nullptr) return false;
    std::string pack;
    if (!writer->write(pack, files)) return false;
    return CommonUtils::writeFile(packPath, pack);
}

}  // namespace kzq
