#include "kzq/core/FilePackLoader.h"

#include "engine/Log.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/core/FilePackLayoutV1.h"
#include "kzq/core/FilePackReader.h"

namespace kzq {
namespace {

FilePackLoader::ResPathLookup& lookupOverride() {
    static FilePackLoader::ResPathLookup lookup;
    return lookup;
}

}  // namespace

std::vector<FilePack> FilePackLoader::_filePacks;
std::map<std::string, std::unique_ptr<FilePackRecord>> FilePackLoader::_fileRecords;
int32_t FilePackLoader::_loadMode = FilePackLoader::kPackThenScatter;

bool FilePackLoader::findResPath(const std::string& name, std::string& path, bool& inBundle) {
    const ResPathLookup& lookup = lookupOverride();
    if (lookup) return lookup(name, path, inBundle);
    return ClientUtils::findResPath(name, path, inBundle);
}

void FilePackLoader::setResPathLookup(ResPathLookup lookup) { lookupOverride() = std::move(lookup); }

void FilePackLoader::clear() {
    _fileRecords.clear();
    _filePacks.clear();
}

bool FilePackLoader::loadPack(const std::string& name) {
    FilePack pack;
    if (!findResPath(name, pack.path, pack.inBundle)) return false;
    unsigned char bytes[FilePackLayoutV1::kCommonHeaderBytes];
    if (!ClientUtils::preadRes(pack.path, pack.inBundle, 0, bytes, sizeof bytes)) {
        engine::log("error:FilePackLoader::loadPack, header unreadable, path=%s", pack.path.c_str());
        return false;
    }
    const FilePackHeader header = FilePackLayoutV1::decipherCommonHeader(bytes);
    FilePackReader* reader = FilePackReader::forVersion(header.version);
    if (reader == nullptr) {
        engine::log("error:FilePackLoader::loadPack, unknown version=%d, path=%s", header.version, pack.path.c_str());
        return false;
    }
    std::vector<std::string> names;
    std::vector<std::unique_ptr<FilePackRecord>> records;
    if (!reader->readHeader(pack, header, names, records)) return false;
    pack.version = header.version;
    const auto packIndex = static_cast<int32_t>(_filePacks.size());
    _filePacks.push_back(pack);
    for (size_t i = 0; i < names.size(); ++i) {
        records[i]->packIndex = packIndex;
        _fileRecords[names[i]] = std::move(records[i]);
    }
    return true;
}

bool FilePackLoader::existFileInPack(const std::string& name) { return _fileRecords.count(name) != 0; }

bool FilePackLoader::existFileInScatter(const std::string& name) {
    std::string path;
    bool inBundle = false;
    return findResPath(name, path, inBundle);
}

bool FilePackLoader::existFile(const std::string& name) {
    switch (_loadMode) {
        case kPackOnly: return existFileInPack(name);
        case kScatterOnly: return existFileInScatter(name);
        case kPackThenScatter: return existFileInPack(name) || existFileInScatter(name);
        case kScatterThenPack: return existFileInScatter(name) || existFileInPack(name);
        default: return false;
    }
}

unsigned char* FilePackLoader::loadFileInPack(const std::string& name, int64_t& size) {
    FilePack pack;
    FilePackRecord record;
    if (!getFileInfo(name, pack, record)) return nullptr;
    FilePackReader* reader = FilePackReader::forVersion(pack.version);
    return reader == nullptr ? nullptr : reader->readFile(pack, record, size);
}

unsigned char* FilePackLoader::loadFileInScatter(const std::string& name, int64_t& size) {
    std::string path;
    bool inBundle = false;
    if (!findResPath(name, path, inBundle)) return nullptr;
    return ClientUtils::readRes(path, inBundle, size);
}

unsigned char* FilePackLoader::loadFile(const std::string& name, int64_t& size) {
    unsigned char* bytes = nullptr;
    switch (_loadMode) {
        case kPackOnly: return loadFileInPack(name, size);
        case kScatterOnly: return loadFileInScatter(name, size);
        case kPackThenScatter:
            bytes = loadFileInPack(name, size);
            return bytes != nullptr ? bytes : loadFileInScatter(name, size);
        case kScatterThenPack:
            bytes = loadFileInScatter(name, size);
            return bytes != nullptr ? bytes : loadFileInPack(name, size);
        default: return nullptr;
    }
}

bool FilePackLoader::getFileInfo(const std::string& name, FilePack& pack, FilePackRecord& record) {
    const auto found = _fileRecords.find(name);
    if (found == _fileRecords.end()) return false;
    const FilePackRecord& stored = *found->second;
    if (stored.packIndex < 0 || static_cast<size_t>(stored.packIndex) >= _filePacks.size()) return false;
    pack = _filePacks[static_cast<size_t>(stored.packIndex)];
    record = stored;
    return true;
}

void FilePackLoader::getFileNames(std::vector<std::string>& names) {
    names.reserve(names.size() + _fileRecords.size());
    for (const auto& entry : _fileRecords) names.push_back(entry.first);
}

bool FilePackLoader::getAudioFileReadContext(const std::string& name, AudioFileReadContext& context) {
    if (!existFile(name)) return false;
    context.name = name;
    return true;
}

}  // namespace kzq
