#include <gtest/gtest.h>

#include <string>

#include "kzq/core/CommonUtils.h"
#include "kzq/core/KeyedStream.h"
#include "kzq/core/KeyedStreamObj.h"
#include "support/TempDir.h"

namespace {

const std::string kKey = "object file key";
constexpr unsigned char kOffset = 0x35;
constexpr unsigned char kMask = 0xA7;

// A small keyed record: a number, a name and an int64.
struct Record : kzq::KeyedStreamObj {
    int level = 0;
    std::string name;
    long long coins = 0;

    void encode(kzq::KeyedStream& stream) const override {
        stream.push("level", level);
        stream.push("name", name);
        stream.push("coins", coins);
    }
    void decode(const kzq::KeyedStream& stream) override {
        stream.pop("level", level);
        stream.pop("name", name);
        stream.pop("coins", coins);
    }
};

Record sample() {
    Record r;
    r.level = 42;
    r.name = "pirate";
    r.coins = 20000000000LL;
    return r;
}

TEST(ObjectFileTest, RecordRoundTripsWithAndWithoutCompression) {
    testsupport::TempDir dir;
    for (bool compress : {false, true}) {
        const std::string path = dir.file(compress ? "deflated.data" : "plain.data");
        ASSERT_TRUE(kzq::CommonUtils::saveObjectToFile(path, sample(), kKey, kOffset, kMask, compress));
        Record back;
        ASSERT_TRUE(kzq::CommonUtils::loadObjectFromFile(path, back, kKey, kOffset, kMask, compress));
        EXPECT_EQ(back.level, 42);
        EXPECT_EQ(back.name, "pirate");
        EXPECT_EQ(back.coins, 20000000000LL);
    }
}

TEST(ObjectFileTest, FailuresLeaveTheRecordUntouched) {
    testsupport::TempDir dir;
    const std::string good = dir.file("good.data");
    ASSERT_TRUE(kzq::CommonUtils::saveObjectToFile(good, sample(), kKey, kOffset, kMask, false));
    // A payload that passes the envelope but is no keyed tree.
    const std::string notATree = dir.file("garbage.data");
    ASSERT_TRUE(kzq::CommonUtils::saveDataToFile(notATree, std::string("\xff\xff\xff\xff garbage"), kKey, kOffset,
                                                 kMask, false));
    struct Case {
        const char* what;
        std::string path;
        std::string key;
        bool compress;
    };
    const Case cases[] = {
        {"missing file", dir.file("none.data"), kKey, false},
        {"wrong key", good, "other key", false},
        {"wrong compress flag", good, kKey, true},
        {"payload is no keyed tree", notATree, kKey, false},
    };
    for (const Case& c : cases) {
        Record r;
        r.level = 7;
        EXPECT_FALSE(kzq::CommonUtils::loadObjectFromFile(c.path, r, c.key, kOffset, kMask, c.compress)) << c.what;
        EXPECT_EQ(r.level, 7) << c.what;
        EXPECT_TRUE(r.name.empty()) << c.what;
    }
}

}  // namespace
