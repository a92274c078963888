// The remote image node against the test server: placeholder, image and
// failure node; the cache folder that serves a second load without a
// download, one file per URL, transparency kept; emptying the cache; and a
// node that goes away while its download runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetTestSupport.h"
#include "TestHttpServer.h"
#include "engine/Image.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/testing/EngineTester.h"
#include "engine/testing/LogCapture.h"
#include "engine/textures/TextureCache.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/core/MD5.h"
#include "kzq/core/Thread.h"
#include "kzq/net/HttpMan.h"
#include "kzq/ui/ImageLoader.h"
#include "support/TempDir.h"

namespace {

using kzq::ImageLoader;
using nettest::TestHttpServer;

// PNG bytes of a one-colour picture (alpha below 255 shows whether
// transparency survives the cache).
std::string png(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    engine::Image image;
    EXPECT_TRUE(image.initWithColor(width, height, r, g, b, a));
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(image.encodePng(bytes));
    return std::string(bytes.begin(), bytes.end());
}

std::string md5Hex(const std::string& text) {
    kzq::MD5 digest;
    digest.update(text);
    std::string hex;
    digest.final(hex, true);
    return hex;
}

class ImageLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        kzq::Thread::recordMainThreadId();
        ASSERT_TRUE(kzq::HttpMan::getInstance()->init({{0, 4}, {1, 4}}));
        ImageLoader::setLocalCacheRootDir(cache.file("cache"));
        scene = tester.runScene(engine::Scene::create());
    }
    void TearDown() override {
        kzq::HttpMan::getInstance()->stop();
        engine::TextureCache::getInstance()->removeAllTextures();
        ImageLoader::setLocalCacheRootDir("");
    }

    // A node for url with a placeholder and (when asked) a failure node, on stage.
    ImageLoader* add(const std::string& url, bool saveToCache, bool withFailNode,
                     engine::Size size = engine::Size(0, 0)) {
        loading = engine::Node::create();
        loading->setName("loading");
        failed = withFailNode ? engine::Node::create() : nullptr;
        if (failed) failed->setName("failed");
        ImageLoader* node = ImageLoader::create(url, loading, saveToCache, failed, size);
        EXPECT_NE(node, nullptr);
        scene->addChild(node);
        return node;
    }
    void loadAndWait(ImageLoader* node) {
        node->load();
        ASSERT_TRUE(nettest::pumpUntil([node] { return !node->isLoading(); }));
    }
    static engine::Sprite* shown(ImageLoader* node) {
        for (engine::Node* child : node->getChildren()) {
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) return sprite;
        }
        return nullptr;
    }

    testsupport::TempDir cache;
    engine::testing::EngineTester tester;
    engine::Scene* scene = nullptr;
    TestHttpServer server;
    engine::Node* loading = nullptr;
    engine::Node* failed = nullptr;
};

TEST_F(ImageLoaderTest, ADownloadShowsTheImageAndTheNextLoadComesFromTheCacheFile) {
    const std::string bytes = png(8, 4, 10, 200, 30, 128);
    server.setFile("avatars/7/pic.png", bytes);
    const std::string url = server.url("/res/avatars/7/pic.png");
    ImageLoader* first = add(url, true, true, engine::Size(16, 2));
    EXPECT_EQ(first->getLocalPath(), cache.file("cache") + "/" + md5Hex(url) + ".png");
    EXPECT_NE(first->getChildByName("loading"), nullptr);
    EXPECT_FALSE(first->getChildByName("failed")->isVisible());
    loadAndWait(first);
    engine::Sprite* sprite = shown(first);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(first->getChildByName("loading"), nullptr);
    EXPECT_EQ(first->getChildByName("failed"), nullptr);
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 16.0f / sprite->getContentSize().width);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 2.0f / sprite->getContentSize().height);
    // The cache holds the bytes as served: the half-transparent pixels stay so.
    EXPECT_EQ(testsupport::slurp(first->getLocalPath()), bytes);
    EXPECT_EQ(server.hits("avatars/7/pic.png"), 1);

    engine::TextureCache::getInstance()->removeAllTextures();  // so only the file can serve it
    ImageLoader* second = add(url, true, false);
    second->load();
    EXPECT_FALSE(second->isLoading()) << "served from the cache file at once";
    ASSERT_NE(shown(second), nullptr);
    const engine::Image* image = shown(second)->getTexture()->getImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pixelAt(3, 2), 0x0AC81E80u);
    EXPECT_EQ(server.hits("avatars/7/pic.png"), 1);
}

TEST_F(ImageLoaderTest, URLsSharingTheirLastPathComponentKeepFilesOfTheirOwn) {
    server.setFile("a/pic.png", png(2, 2, 255, 0, 0, 255));
    server.setFile("b/pic.png", png(2, 2, 0, 0, 255, 255));
    ImageLoader* a = add(server.url("/res/a/pic.png"), true, false);
    ImageLoader* b = add(server.url("/res/b/pic.png"), true, false);
    EXPECT_NE(a->getLocalPath(), b->getLocalPath());
    loadAndWait(a);
    loadAndWait(b);
    engine::TextureCache::getInstance()->removeAllTextures();
    ImageLoader* again = add(server.url("/res/b/pic.png"), true, false);
    again->load();
    ASSERT_NE(shown(again), nullptr);
    EXPECT_EQ(shown(again)->getTexture()->getImage()->pixelAt(0, 0), 0x0000FFFFu);
    EXPECT_EQ(server.hits("b/pic.png"), 1);
    EXPECT_EQ(testsupport::TempDir::namesIn(cache.file("cache")).size(), 2u);
}

TEST_F(ImageLoaderTest, AFailureShowsTheFailNodeOrKeepsThePlaceholder) {
    engine::testing::LogCapture log;
    server.setFile("not-an-image.png", "these bytes are no picture");
    struct Case {
        const char* name;
        std::string path;
        bool withFailNode;
    };
    const std::vector<Case> cases = {
        {"missing, with a failure node", "/res/missing.png", true},
        {"not an image, with a failure node", "/res/not-an-image.png", true},
        {"missing, without one", "/res/missing.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageLoader* node = add(server.url(c.path), true, c.withFailNode);
        loadAndWait(node);
        EXPECT_EQ(shown(node), nullptr);
        if (c.withFailNode) {
            EXPECT_EQ(node->getChildByName("loading"), nullptr);
            EXPECT_TRUE(node->getChildByName("failed")->isVisible());
        } else {
            EXPECT_NE(node->getChildByName("loading"), nullptr);
        }
        EXPECT_FALSE(kzq::CommonUtils::isFileExist(node->getLocalPath())) << "nothing is cached";
    }
}

TEST_F(ImageLoaderTest, ClearingTheCacheEmptiesItOnceItHasReachedTheLimit) {
    server.setFile("c.png", png(4, 4, 1, 2, 3, 255));
    loadAndWait(add(server.url("/res/c.png"), true, false));
    const std::string dir = ImageLoader::getLocalCacheRootDir();
    const int64_t size = kzq::CommonUtils::getDirSize(dir.substr(0, dir.size() - 1));
    ASSERT_GT(size, 0);
    ImageLoader::clearLocalCache(size + 1);
    EXPECT_EQ(testsupport::TempDir::namesIn(dir).size(), 1u);
    ImageLoader::clearLocalCache(0);
    EXPECT_TRUE(testsupport::TempDir::namesIn(dir).empty());
    EXPECT_TRUE(kzq::CommonUtils::isDirExist(dir));
}

TEST_F(ImageLoaderTest, ANodeGoneDuringItsDownloadIsNotToldOfIt) {
    server.setFile("late.png", png(2, 2, 9, 9, 9, 255));
    server.setResourceHold(200);
    ImageLoader* node = add(server.url("/res/late.png"), true, false);
    node->load();
    node->removeFromParent();
    tester.step();  // the frame's pool frees the node
    ASSERT_TRUE(nettest::pumpUntil([this] { return server.hits("late.png") == 1; }));
    nettest::pumpFor(400);  // the reply arrives and the loader deletes itself unheard
    EXPECT_FALSE(
        kzq::CommonUtils::isFileExist(cache.file("cache") + "/" + md5Hex(server.url("/res/late.png")) + ".png"));
}

TEST_F(ImageLoaderTest, WithoutACacheFolderImagesAreKeptInMemoryOnly) {
    ImageLoader::setLocalCacheRootDir("");
    server.setFile("m.png", png(2, 2, 5, 5, 5, 255));
    ImageLoader* first = add(server.url("/res/m.png"), true, false);
    EXPECT_EQ(first->getLocalPath(), "");
    loadAndWait(first);
    ASSERT_NE(shown(first), nullptr);
    ImageLoader* second = add(server.url("/res/m.png"), true, false);
    second->load();
    EXPECT_NE(shown(second), nullptr) << "from the texture cache, under the URL";
    EXPECT_EQ(server.hits("m.png"), 1);
}

TEST(ImageLoaderRootTest, ADeviceWithoutCacheFoldersGetsNoCacheAtTheFileSystemsRoot) {
    // No Java side in this binary: the device names no cache folder.
    EXPECT_EQ(ImageLoader::getLocalCacheRootDir(), "");
    EXPECT_FALSE(kzq::CommonUtils::isDirExist("/__cache_images__/"));
}

TEST(ImageLoaderNameTest, TheCacheFileIsTheURLsDigestWithItsExtension) {
    struct Case {
        std::string url;
        std::string extension;
    };
    const std::vector<Case> cases = {
        {"http://127.0.0.1/p/pic.png", ".png"},
        {"http://127.0.0.1/p/photo.JPG?size=2#top", ".JPG"},
        {"pic", ""},
        {"http://127.0.0.1/p.d/noext", ""},
        {"http://127.0.0.1/p/a.p%g", ""},
        {"http://127.0.0.1/p/a.toolongextension", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImageLoader::cacheFileName(c.url), md5Hex(c.url) + c.extension) << c.url;
    }
}

}  // namespace
