// The file envelope of CommonUtils: payload + MD5, optionally raw-deflated,
// enciphered with Crypt, and its save to and load from files.
#include "engine/Log.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/core/Crypt.h"
#include "kzq/core/MD5.h"
#include "kzq/core/ZLibUtil.h"

namespace kzq {
namespace {

std::string md5Of(const char* data, size_t length) {
    MD5 md5;
    md5.update(reinterpret_cast<const unsigned char*>(data), static_cast<unsigned int>(length));
    std::string digest;
    md5.final(digest, false);
    return digest;
}

}  // namespace

void CommonUtils::digestData(std::string& data) { data += md5Of(data.data(), data.size()); }

bool CommonUtils::checksumData(std::string& data) {
    constexpr size_t kDigest = MD5::kDigestBytes;
    if (data.size() < kDigest + 1) return false;
    const size_t payload = data.size() - kDigest;
    if (data.compare(payload, kDigest, md5Of(data.data(), payload)) != 0) return false;
    data.resize(payload);
    return true;
}

bool CommonUtils::compressData(std::string& data) { return ZLibUtil::deflate(data, data); }

bool CommonUtils::decompressData(std::string& data) { return ZLibUtil::inflate(data, data); }

bool CommonUtils::encodeData(std::string& data, const std::string& key, unsigned char offset, unsigned char mask,
                             bool compress) {
    std::string work = data;
    digestData(work);
    if (compress && !compressData(work)) return false;
    Crypt::encrypt(work, key, offset, mask);
    data.swap(work);
    return true;
}

bool CommonUtils::decodeData(std::string& data, const std::string& key, unsigned char offset, unsigned char mask,
                             bool compress) {
    std::string work = data;
    Crypt::decrypt(work, key, offset, mask);
    if (compress && !decompressData(work)) return false;
    if (!checksumData(work)) return false;
    data.swap(work);
    return true;
}

bool CommonUtils::saveDataToFile(const std::string& path, const std::string& data, const std::string& key,
                                 unsigned char offset, unsigned char mask, bool compress) {
    std::string stored = data;
    if (!encodeData(stored, key, offset, mask, compress)) return false;
    return writeFile(path, stored);
}

bool CommonUtils::loadDataFromFile(const std::string& path, std::string& out, const std::string& key,
                                   unsigned char offset, unsigned char mask, bool compress) {
    const int64_t size = getFileSize(path);
    if (size > kMaxStoredFileBytes) {
        engine::log("error:CommonUtils::loadDataFromFile, file too large, path=%s, size=%lld", path.c_str(),
                    static_cast<long long>(size));
        return false;
    }
    std::string stored;
    if (!readFile(path, stored, kMaxStoredFileBytes)) return false;
    if (!decodeData(stored, key, offset, mask, compress)) return false;
    out.swap(stored);
    return true;
}

}  // namespace kzq
