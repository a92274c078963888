#include <gtest/gtest.h>

#include <string>

#include "kzq/core/CommonUtils.h"
#include "kzq/core/Crypt.h"
#include "kzq/core/MD5.h"
#include "kzq/core/ZLibUtil.h"
#include "support/TempDir.h"

namespace {

using kzq::CommonUtils;

const std::string kKey = "envelope test key";
constexpr unsigned char kOffset = 0x3C;
constexpr unsigned char kMask = 0xA7;

std::string md5Raw(const std::string& data) {
    kzq::MD5 md5;
    md5.update(data);
    std::string digest;
    md5.final(digest, false);
    return digest;
}

struct Sized {
    const char* name;
    std::string payload;
};

std::vector<Sized> payloads() { return {{"one byte", "\x5a"}, {"large", testsupport::recordLikeBytes(1 << 20, 3)}}; }

TEST(EnvelopeTest, RoundTripsWithAndWithoutCompression) {
    for (const Sized& p : payloads()) {
        for (bool compress : {false, true}) {
            std::string data = p.payload;
            ASSERT_TRUE(CommonUtils::encodeData(data, kKey, kOffset, kMask, compress)) << p.name;
            if (!compress) {
                EXPECT_EQ(data.size(), p.payload.size() + 16);
            }
            if (compress && p.payload.size() > 1) {
                EXPECT_LT(data.size(), p.payload.size());
            }
            ASSERT_TRUE(CommonUtils::decodeData(data, kKey, kOffset, kMask, compress)) << p.name;
            EXPECT_EQ(data, p.payload) << p.name << " compress=" << compress;
        }
    }
}

// The stored form is exactly: Crypt(payload + MD5(payload)), with a raw
// deflate between the two when compressing. Peers and old files rely on it.
TEST(EnvelopeTest, StoredFormIsPayloadDigestDeflateCipher) {
    const std::string payload = "save record bytes";
    std::string plain = payload;
    ASSERT_TRUE(CommonUtils::encodeData(plain, kKey, kOffset, kMask, false));
    std::string expected = payload + md5Raw(payload);
    kzq::Crypt::encrypt(expected, kKey, kOffset, kMask);
    EXPECT_EQ(plain, expected);

    std::string packed = payload;
    ASSERT_TRUE(CommonUtils::encodeData(packed, kKey, kOffset, kMask, true));
    std::string stage3;
    ASSERT_TRUE(kzq::ZLibUtil::deflate(payload + md5Raw(payload), stage3));
    kzq::Crypt::encrypt(stage3, kKey, kOffset, kMask);
    EXPECT_EQ(packed, stage3);
}

TEST(EnvelopeTest, WrongKeyOffsetMaskOrFlagFailsAndLeavesData) {
    struct Case {
        const char* what;
        std::string key;
        unsigned char offset;
        unsigned char mask;
        bool compressOnDecode;
    };
    for (bool compress : {false, true}) {
        const Case cases[] = {
            {"key", kKey + "x", kOffset, kMask, compress},
            {"offset", kKey, static_cast<unsigned char>(kOffset + 1), kMask, compress},
            {"mask", kKey, kOffset, static_cast<unsigned char>(kMask ^ 0x01), compress},
            {"flag", kKey, kOffset, kMask, !compress},
        };
        for (const Sized& p : payloads()) {
            std::string stored = p.payload;
            ASSERT_TRUE(CommonUtils::encodeData(stored, kKey, kOffset, kMask, compress));
            for (const Case& c : cases) {
                std::string data = stored;
                EXPECT_FALSE(CommonUtils::decodeData(data, c.key, c.offset, c.mask, c.compressOnDecode))
                    << c.what << " " << p.name << " compress=" << compress;
                EXPECT_EQ(data, stored) << c.what;
            }
        }
    }
}

TEST(EnvelopeTest, DamagedOrShortStoredFormsFail) {
    std::string stored = testsupport::recordLikeBytes(500, 9);
    ASSERT_TRUE(CommonUtils::encodeData(stored, kKey, kOffset, kMask, false));
    for (size_t at : {size_t{0}, size_t{15}, size_t{16}, stored.size() / 2, stored.size() - 1}) {
        std::string data = stored;
        data[at] = static_cast<char>(data[at] ^ 0x10);
        EXPECT_FALSE(CommonUtils::decodeData(data, kKey, kOffset, kMask, false)) << "flip at " << at;
    }
    for (size_t keep : {size_t{0}, size_t{1}, size_t{16}, size_t{17}, stored.size() - 1}) {
        std::string data = stored.substr(0, keep);
        EXPECT_FALSE(CommonUtils::decodeData(data, kKey, kOffset, kMask, false)) << "kept " << keep;
    }
}

TEST(EnvelopeTest, EmptyPayloadStoresButNeverLoads) {
    for (bool compress : {false, true}) {
        std::string data;
        ASSERT_TRUE(CommonUtils::encodeData(data, kKey, kOffset, kMask, compress));
        if (!compress) {
            EXPECT_EQ(data.size(), 16u);
        }
        EXPECT_FALSE(CommonUtils::decodeData(data, kKey, kOffset, kMask, compress));
    }
}

TEST(EnvelopeTest, DigestAndChecksumHelpers) {
    std::string data = "abc";
    CommonUtils::digestData(data);
    ASSERT_EQ(data.size(), 19u);
    EXPECT_EQ(data.substr(3), md5Raw("abc"));
    EXPECT_TRUE(CommonUtils::checksumData(data));
    EXPECT_EQ(data, "abc");

    std::string sixteen = md5Raw("");
    EXPECT_FALSE(CommonUtils::checksumData(sixteen));  // 16 bytes: no payload byte
    EXPECT_EQ(sixteen, md5Raw(""));
    std::string wrong = "abd" + md5Raw("abc");
    EXPECT_FALSE(CommonUtils::checksumData(wrong));
    EXPECT_EQ(wrong.size(), 19u);

    std::string packed = "xyz";
    ASSERT_TRUE(CommonUtils::compressData(packed));
    ASSERT_TRUE(CommonUtils::decompressData(packed));
    EXPECT_EQ(packed, "xyz");
    std::string notAStream = "\x07\x01";
    EXPECT_FALSE(CommonUtils::decompressData(notAStream));
    EXPECT_EQ(notAStream, "\x07\x01");
}

TEST(EnvelopeTest, SaveAndLoadThroughFiles) {
    testsupport::TempDir dir;
    const std::string path = dir.file("docs/save.data");
    const std::string payload = testsupport::recordLikeBytes(4096, 5);
    for (bool compress : {false, true}) {
        ASSERT_TRUE(CommonUtils::saveDataToFile(path, payload, kKey, kOffset, kMask, compress));
        std::string expected = payload;
        ASSERT_TRUE(CommonUtils::encodeData(expected, kKey, kOffset, kMask, compress));
        EXPECT_EQ(testsupport::slurp(path), expected);

        std::string out = "untouched";
        EXPECT_FALSE(CommonUtils::loadDataFromFile(path, out, kKey, kOffset, kMask, !compress));
        EXPECT_FALSE(CommonUtils::loadDataFromFile(path, out, "other", kOffset, kMask, compress));
        EXPECT_EQ(out, "untouched");
        ASSERT_TRUE(CommonUtils::loadDataFromFile(path, out, kKey, kOffset, kMask, compress));
        EXPECT_EQ(out, payload);
    }
    std::string out = "untouched";
    EXPECT_FALSE(CommonUtils::loadDataFromFile(dir.file("missing.data"), out, kKey, kOffset, kMask, false));
    EXPECT_EQ(out, "untouched");
}

}  // namespace
