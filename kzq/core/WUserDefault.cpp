#include "kzq/core/WUserDefault.h"

#include <cstdint>
#include <utility>

#include "engine/Log.h"
#include "kzq/BuildSettings.h"
#include "kzq/android/AndroidUtils.h"
#include "kzq/core/BinaryStreamException.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/core/CommonUtils.h"

namespace kzq {
namespace {

constexpr const char* kFileName = ".userdefault";
constexpr bool kCompressed = true;

// Built at load time, like every key of the library.
const std::string kCipherKey = settings::kUserDefaultKey;

// The folder's file; none in an unknown folder, rather than one at the root of
// the file system.
std::string fileIn(const std::string& folder) {
    if (folder.empty()) return "";
    return folder.back() == '/' ? folder + kFileName : folder + "/" + kFileName;
}

bool loadPayload(const std::string& path, std::string& payload) {
    return !path.empty() && CommonUtils::loadDataFromFile(path, payload, kCipherKey, settings::kUserDefaultOffset,
                                                          settings::kUserDefaultMask, kCompressed);
}

bool savePayload(const std::string& path, const std::string& payload) {
    return !path.empty() && CommonUtils::saveDataToFile(path, payload, kCipherKey, settings::kUserDefaultOffset,
                                                        settings::kUserDefaultMask, kCompressed);
}

}  // namespace

WUserDefault* WUserDefault::getInstance() {
    static WUserDefault* const instance = new WUserDefault();
    return instance;
}

WUserDefault::WUserDefault() { readData(); }

const std::string& WUserDefault::internalFilePath() {
    static const std::string path = fileIn(ClientUtils::getInternalDocumentDirectory());
    return path;
}

const std::string& WUserDefault::externalFilePath() {
    static const std::string path = fileIn(AndroidUtils::getExternalPublicDirectory());
    return path;
}

bool WUserDefault::get(const std::string& key, std::string& out) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return false;
    it->second.beginRead();
    std::string value;
    try {
        it->second >> value;
    } catch (const BinaryStreamException&) {
        engine::log("error:WUserDefault::get, value is not a string, key=%s", key.c_str());
        return false;
    }
    out += value;
    return true;
}

void WUserDefault::put(const std::string& key, const std::string& value) {
    BinaryStream stream;
    stream << value;
    entries_[key] = std::move(stream);
    saveData();
}

void WUserDefault::readData() {
    entries_.clear();
    const std::string& internal = internalFilePath();
    // Temporary files of saves that were killed: never read, only in the way.
    if (!internal.empty()) CommonUtils::removeStaleTempFiles(internal);
    if (!externalFilePath().empty() && AndroidUtils::isExternalWritable()) {
        CommonUtils::removeStaleTempFiles(externalFilePath());
    }
    const bool internalExists = !internal.empty() && CommonUtils::isFileExist(internal);
    if (internalExists && loadFrom(internal)) return;
    if (internalExists) engine::log("error:WUserDefault::readData, damaged file, path=%s", internal.c_str());

    // The shared copy stands in for a missing or damaged internal file, so that the
    // device id it holds is kept rather than replaced by a fresh one.
    const std::string& external = externalFilePath();
    if (external.empty() || !AndroidUtils::isExternalReadable() || !CommonUtils::isFileExist(external)) return;
    if (!loadFrom(external)) return;
    if (!savePayload(internal, encodePayload())) {
        engine::log("error:WUserDefault::readData, cannot restore the file, path=%s", internal.c_str());
    }
}

void WUserDefault::saveData() {
    const std::string payload = encodePayload();
    // Without a known folder there is no file to write (no Java side).
    const auto save = [&payload](const std::string& path) {
        if (!path.empty() && !savePayload(path, payload)) {
            engine::log("error:WUserDefault::saveData, save failed, path=%s", path.c_str());
        }
    };
    save(internalFilePath());
    if (AndroidUtils::isExternalWritable()) save(externalFilePath());
}

bool WUserDefault::loadFrom(const std::string& path) {
    std::string payload;
    if (!loadPayload(path, payload)) return false;
    std::map<std::string, BinaryStream> entries;
    if (!decodePayload(payload, entries)) return false;
    entries_.swap(entries);
    return true;
}

std::string WUserDefault::encodePayload() const {
    BinaryStream out;
    out << static_cast<uint32_t>(entries_.size());
    for (const auto& [key, value] : entries_) out << key << value.data();
    return out.data();
}

bool WUserDefault::decodePayload(const std::string& payload, std::map<std::string, BinaryStream>& entries) {
    const BinaryStream in(payload);
    std::map<std::string, BinaryStream> read;
    try {
        uint32_t count = 0;
        in >> count;
        for (uint32_t i = 0; i < count; ++i) {
            std::string key;
            std::string value;
            in >> key >> value;
            read[key] = BinaryStream(value);
        }
    } catch (const BinaryStreamException&) {
        return false;
    }
    entries.swap(read);
    return true;
}

}  // namespace kzq
