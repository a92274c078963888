#include "kzq/core/FileMap.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "engine/FileUtils.h"
#include "kzq/BuildSettings.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/core/Crypt.h"

namespace kzq {
namespace {

bool _inited = false;
std::string _metaFileMD5;
FileMap::Map _fileMap;
std::map<std::string, FileMap::FileInfo*> _mappedFiles;

unsigned char offsetByte() { return static_cast<unsigned char>(settings::kFileMapCryptOffset & 0xFF); }
unsigned char maskByte() { return static_cast<unsigned char>(settings::kFileMapCryptMask & 0xFF); }

std::string withTrailingSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string nameAfterLastSlash(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// One whole decimal token into value; false, value untouched, when the token is
// missing, not entirely a number or out of the field's range.
template <typename T>
bool readNumber(std::istream& tokens, T& value) {
    std::string token;
    if (!(tokens >> token)) return false;
    T parsed{};
    const char* end = token.data() + token.size();
    const auto [stop, error] = std::from_chars(token.data(), end, parsed);
    if (error != std::errc() || stop != end) return false;
    value = parsed;
    return true;
}

void xorLeadingBytes(std::string& bytes) {
    const size_t count = std::min(bytes.size(), static_cast<size_t>(FileMap::kFileMapMaxBitFlipNum));
    for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<char>(bytes[i] ^ maskByte());
}

}  // namespace

std::string FileMap::FileInfo::getMapPath() const { return dir + "/" + mappedName; }

bool FileMap::isEnabled() { return settings::kFileMapEnabled; }

bool FileMap::isInited() { return _inited; }

const std::string& FileMap::getMetaFileMD5() { return _metaFileMD5; }

const std::string& FileMap::getMapDirPrefix() {
    static const std::string prefix = withTrailingSlash(settings::kFileMapDirPrefix);
    return prefix;
}

const FileMap::Map& FileMap::getFileMap() { return _fileMap; }

bool FileMap::sealEnvelope(std::string& data) {
    return CommonUtils::encodeData(data, settings::kFileMapCryptKey, offsetByte(), maskByte(), true);
}

bool FileMap::openEnvelope(std::string& data) {
    return CommonUtils::decodeData(data, settings::kFileMapCryptKey, offsetByte(), maskByte(), true);
}

bool FileMap::init() {
    _inited = false;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Paths found before may name an older version file (a resource update
    // puts a new one in front of it).
    files->purgeCachedEntries();
    const std::string& prefix = getMapDirPrefix();
    std::string version = files->getStringFromFile(prefix + settings::kFileMapMetaMD5FileRelPath);
    if (version.empty() || !openEnvelope(version)) return false;
    std::istringstream tokens(version);
    std::string metaDir;
    std::string metaName;
    if (!(tokens >> metaDir >> metaName)) return false;
    const std::string meta = files->getStringFromFile(prefix + metaDir + "/" + metaName);
    if (meta.empty()) return false;
    Map map;
    if (!parseMetaFile(meta, map) || map.empty()) return false;
    _metaFileMD5 = metaName;
    _mappedFiles.clear();
    _fileMap.swap(map);
    for (auto& entry : _fileMap) _mappedFiles[entry.second.mappedName] = &entry.second;
    // Logical paths resolved without the map now resolve to stored files.
    files->purgeCachedEntries();
    _inited = true;
    return true;
}

bool FileMap::parseMetaFile(const std::string& text, Map& map) {
    std::string plain = text;
    if (!openEnvelope(plain)) return false;
    size_t begin = 0;
    while (begin < plain.size()) {
        size_t end = plain.find('\n', begin);
        if (end == std::string::npos) end = plain.size();
        const std::string line = plain.substr(begin, end - begin);
        if (line.empty()) break;  // the end of the list
        begin = end + 1;
        std::istringstream tokens(line);
        std::string logicalPath;
        if (!(tokens >> logicalPath)) continue;
        FileInfo& info = map[logicalPath];
        // Each token read in turn; a missing or unreadable one leaves it and
        // every later field as they were.
        if (!(tokens >> info.dir) || !(tokens >> info.mappedName) || !readNumber(tokens, info.size) ||
            !readNumber(tokens, info.cryptType) || !readNumber(tokens, info.compressed)) {
            continue;
        }
        std::string digest;
        if (tokens >> digest) info.digest = digest;
    }
    return true;
}

std::string FileMap::formatMetaLine(const std::string& logicalPath, const FileInfo& info) {
    std::ostringstream line;
    line << logicalPath << ' ' << info.dir << ' ' << info.mappedName << ' ' << info.size << ' ' << info.cryptType << ' '
         << info.compressed;
    if (!info.digest.empty()) line << ' ' << info.digest;
    line << '\n';
    return line.str();
}

void FileMap::mapFileAndPath(std::string& dir, std::string& file) {
    if (!_inited) return;
    std::string key = dir;
    if (!key.empty() && key.back() != '/') key += '/';
    key += file;
    const auto found = _fileMap.find(key);
    if (found == _fileMap.end()) return;
    dir = getMapDirPrefix() + found->second.dir + "/";
    file = found->second.mappedName;
}

void FileMap::transformFileData(const std::string& filename, engine::Data& data) {
    if (!_inited) return;
    const std::string fullPath = engine::FileUtils::getInstance()->fullPathForFilename(filename);
    const auto found = _mappedFiles.find(nameAfterLastSlash(fullPath));
    if (found == _mappedFiles.end()) return;
    std::vector<uint8_t>& buffer = data.buffer();
    std::string bytes(buffer.begin(), buffer.end());
    decodeStoredBytes(bytes, *found->second);
    buffer.assign(bytes.begin(), bytes.end());
}

void FileMap::decodeStoredBytes(std::string& bytes, const FileInfo& info) {
    if (info.cryptType == kCryptLeadingXor) {
        xorLeadingBytes(bytes);
    } else if (info.cryptType == kCryptWhole) {
        Crypt::decrypt(bytes, settings::kFileMapCryptKey, offsetByte(), maskByte());
    }
    if (info.compressed != 0) CommonUtils::decompressData(bytes);  // on failure the bytes stay
}

bool FileMap::encodeStoredBytes(std::string& bytes, int32_t cryptType, bool compressed) {
    if (compressed && !CommonUtils::compressData(bytes)) return false;
    if (cryptType == kCryptLeadingXor) {
        xorLeadingBytes(bytes);
    } else if (cryptType == kCryptWhole) {
        Crypt::encrypt(bytes, settings::kFileMapCryptKey, offsetByte(), maskByte());
    }
    return true;
}

}  // namespace kzq
