/*
 * Checks the image-size manifest through its static interface: text or a file is loaded, then
 * paths are looked up and the answers compared. The loaded manifest is shared state of the class,
 * so the fixture resets it on both sides of a test and points the asset root at a temporary
 * folder. Lookups work without an explicit load, since the first one reads the packaged file. Log
 * capture tells a silent fallback from a reported error.
 */
#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"
#include "engine/AssetManager.h"
#include "engine/FileUtils.h"
#include "engine/ImageManifest.h"
#include "engine/testing/LogCapture.h"

namespace {

using engine::ImageManifest;
using engine::PixelSize;

// The folder is a member, so it exists before SetUp runs and is removed after TearDown has dropped
// the singletons that may refer to it.
class ImageManifestTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AssetManager::setRoot(tmp.path("assets"));
        engine::FileUtils::destroyInstance();
        ImageManifest::reset();
    }
    void TearDown() override {
        ImageManifest::reset();
        engine::FileUtils::destroyInstance();
    }
    engsvc_test::TempFolder tmp;
};

TEST_F(ImageManifestTest, LooksUpWholePathsThenTheirTails) {
    ASSERT_TRUE(ImageManifest::loadFromText(R"({
        "default": [100, 50],
        "images": {
            "img/ui/lobby/gate.png": [300, 200],
            "lobby/gate.png": [1, 1],
            "bg.jpg": [960, 640]
        }
    })"));
    struct Case {
        std::string path;
        PixelSize expected;
        // Tells a listed size from the default one, which sizeOf returns for unknown paths without
        // any other sign.
        bool named;
    };
    // The full path wins over the shorter entry "lobby/gate.png", so its size is 300 x 200
    // although a 1 x 1 tail would match too. With "x/" in front, only the short entry fits. Tails
    // start at a folder boundary and must run to the end of the path, so an added ".bak" or a
    // missing extension gives the default.
    const Case cases[] = {
        {"img/ui/lobby/gate.png", {300, 200}, true},
        {"assets/resources-iphonehd/img/ui/lobby/gate.png", {300, 200}, true},  // longest tail first
        {"/abs/resources/img/ui/lobby/gate.png", {300, 200}, true},
        {"x/lobby/gate.png", {1, 1}, true},
        {"bg.jpg", {960, 640}, true},
        {"img/bg.jpg", {960, 640}, true},
        {"img/ui/lobby/gate.png.bak", {100, 50}, false},
        {"ui/lobby/gate", {100, 50}, false},
        {"", {100, 50}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImageManifest::sizeOf(c.path), c.expected) << c.path;
        EXPECT_EQ(ImageManifest::contains(c.path), c.named) << c.path;
    }
}

TEST_F(ImageManifestTest, BadEntriesAreSkippedAndLogged) {
    engine::testing::LogCapture log;
    // The load still succeeds: a bad entry costs that entry alone, and a bad default costs the
    // default alone.
    ASSERT_TRUE(ImageManifest::loadFromText(R"({
        "default": [0, 10],
        "images": {
            "good.png": [8, 9],
            "negative.png": [-1, 9],
            "short.png": [8],
            "text.png": "8x9",
            "fraction.png": [8.5, 9],
            "huge.png": [100000, 9]
        }
    })"));
    EXPECT_EQ(ImageManifest::sizeOf("good.png"), (PixelSize{8, 9}));
    // The loop variable is a std::string, not a char pointer, so that the message below can be
    // joined with +.
    for (const std::string bad : {"negative.png", "short.png", "text.png", "fraction.png", "huge.png"}) {
        EXPECT_FALSE(ImageManifest::contains(bad)) << bad;
        EXPECT_TRUE(log.contains("bad size skipped, image=" + bad)) << bad;
    }
    EXPECT_TRUE(log.contains("bad default size"));
    // One bad side spoils the pair: in [0, 10] the 10 is dropped as well, and both sides fall
    // back.
    EXPECT_EQ(ImageManifest::getDefaultSize(), (PixelSize{ImageManifest::kFallbackSide, ImageManifest::kFallbackSide}));

    log.clear();
    EXPECT_FALSE(ImageManifest::loadFromText("{ not json"));
    EXPECT_TRUE(log.contains("error:ImageManifest::loadFromText, malformed JSON"));
    EXPECT_FALSE(ImageManifest::contains("good.png")) << "a failed load leaves nothing of the old manifest";
    EXPECT_EQ(ImageManifest::sizeOf("good.png").width, ImageManifest::kFallbackSide);
    // Valid JSON is not enough; the root must be an object.
    EXPECT_FALSE(ImageManifest::loadFromText("[1, 2]"));
}

TEST_F(ImageManifestTest, ReadsItsFileFromThePackagedAssetsOnFirstUse) {
    tmp.write("assets/image-manifest.json", R"({"images": {"img/a.png": [12, 34]}})");
    EXPECT_EQ(ImageManifest::sizeOf("img/a.png"), (PixelSize{12, 34}));
    // This file has no "default" key, so the built-in fallback answers.
    EXPECT_EQ(ImageManifest::getDefaultSize(), (PixelSize{64, 64}));

    ImageManifest::reset();
    tmp.write("assets/image-manifest.json", R"({"images": {"img/a.png": [56, 78]}})");
    EXPECT_EQ(ImageManifest::sizeOf("img/a.png"), (PixelSize{56, 78})) << "reset reads the file again";
}

TEST_F(ImageManifestTest, MissingFileGivesTheFallbackSilently) {
    engine::testing::LogCapture log;
    EXPECT_EQ(ImageManifest::sizeOf("img/a.png"), (PixelSize{64, 64}));
    // A missing file counts as success, while a file that is there but cannot be parsed fails and
    // is logged.
    EXPECT_TRUE(ImageManifest::loadFromFile("nowhere.json"));
    EXPECT_EQ(log.count("error:"), 0u);
    tmp.write("assets/broken.json", "{");
    EXPECT_FALSE(ImageManifest::loadFromFile("broken.json"));
    EXPECT_TRUE(log.contains("error:ImageManifest::loadFromFile, unreadable manifest, path=broken.json"));
}

TEST_F(ImageManifestTest, ShippedManifestIsValid) {
    engine::testing::LogCapture log;
    ASSERT_TRUE(ImageManifest::loadFromFile(std::string(QUORVANE_RESOURCES_DIR) + "/image-manifest.json"));
    EXPECT_EQ(log.count("error:"), 0u);
    // This check proves that the file was really read: a missing file would also load with true
    // and no error.
    EXPECT_TRUE(ImageManifest::contains("img/ui/levelup/level_digit.png"));
}

}  // namespace
