/*
 * Shows a loading node until the image of a URL is ready, then puts a sprite in its place. load()
 * tries the texture cache, then the file in the disk cache, then a download, and each way that
 * yields a texture ends in onLoadTexture. A failed download or undecodable data ends in
 * onLoadFail, which shows the fail node if there is one. The disk cache folder is shared by all
 * loaders and guarded by a mutex, while urlLoader is set only as long as a download is under way.
 */
#include "kzq/ui/ImageLoader.h"

#include <cctype>
#include <mutex>
#include <vector>

#include "engine/Image.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"
#include "kzq/android/AndroidUtils.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/core/MD5.h"
#include "kzq/net/URLLoadEvent.h"
#include "kzq/net/URLLoader.h"

namespace kzq {
namespace {

constexpr const char* kCacheFolder = "/__cache_images__/";
constexpr int kTimeoutSeconds = 300;
constexpr unsigned kDownloadPriority = 0;
constexpr size_t kMaxExtension = 8;

// made means the folder has been decided, not that it exists: dir may stay empty, which turns the
// disk cache off.
struct CacheRoot {
    std::mutex mutex;
    bool made = false;
    std::string dir;
};

CacheRoot& cacheRoot() {
    static CacheRoot root;
    return root;
}

// The letters after the last dot of the URL's last part, without query or fragment:
// "pics/cat.png?x=1" gives "png". Anything longer than 8 characters or not purely letters and
// digits gives an empty string, so that no odd characters reach a file name.
std::string extensionOf(const std::string& url) {
    std::string last = url.substr(url.rfind('/') == std::string::npos ? 0 : url.rfind('/') + 1);
    last = last.substr(0, last.find_first_of("?#"));
    const size_t dot = last.rfind('.');
    if (dot == std::string::npos) return "";
    std::string extension = last.substr(dot + 1);
    if (extension.empty() || extension.size() > kMaxExtension) return "";
    for (char c : extension) {
        if (!std::isalnum(static_cast<unsigned char>(c))) return "";
    }
    return extension;
}

}  // namespace

ImageLoader* ImageLoader::create(const std::string& url, engine::Node* loadingNode, bool saveToCache,
                                 engine::Node* failNode, const engine::Size& size) {
    auto* node = new (std::nothrow) ImageLoader();
    if (node && node->init(url, loadingNode, saveToCache, failNode, size)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

ImageLoader::~ImageLoader() {
    // A download may outlive this node; without this its events would call a destroyed object.
    if (urlLoader) urlLoader->removeAllForListener(this);
}

std::string ImageLoader::getLocalCacheRootDir() {
    CacheRoot& root = cacheRoot();
    std::lock_guard<std::mutex> lock(root.mutex);
    if (!root.made) {
        // Set before the search, so a device without a folder is asked only once and the empty
        // result stays.
        root.made = true;
        std::string base = AndroidUtils::isExternalWritable() ? AndroidUtils::getExternalCacheDirectory() : "";
        if (base.empty()) base = ClientUtils::getInternalCacheDirectory();
        // Without a folder of the device's there is no cache: never the file system's root.
        if (!base.empty()) {
            root.dir = base + kCacheFolder;
            CommonUtils::mkdir(root.dir);
        }
    }
    return root.dir;
}

void ImageLoader::setLocalCacheRootDir(const std::string& dir) {
    CacheRoot& root = cacheRoot();
    std::lock_guard<std::mutex> lock(root.mutex);
    root.made = true;
    root.dir = dir.empty() || dir.back() == '/' ? dir : dir + "/";
    if (!root.dir.empty()) CommonUtils::mkdir(root.dir);
}

void ImageLoader::clearLocalCache(int64_t limit) {
    // Called without holding the lock, since getLocalCacheRootDir() takes the same mutex and it is
    // not recursive.
    const std::string dir = getLocalCacheRootDir();
    if (dir.empty() || CommonUtils::getDirSize(dir) < limit) return;
    std::vector<std::string> files;
    // All files go once the limit is reached, not just the oldest. The root ends in a slash, which
    // is cut off here.
    CommonUtils::traverseDir(dir.substr(0, dir.size() - 1), files);
    for (const std::string& file : files) CommonUtils::rmFile(file);
    CommonUtils::mkdir(dir);
}

std::string ImageLoader::cacheFileName(const std::string& url) {
    MD5 digest;
    // The whole URL is hashed, query included, so two URLs that differ only in the query get
    // separate files.
    digest.update(url);
    std::string name;
    digest.final(name, true);
    const std::string extension = extensionOf(url);
    return extension.empty() ? name : name + "." + extension;
}

bool ImageLoader::init(const std::string& imageUrl, engine::Node* loading, bool save, engine::Node* fail,
                       const engine::Size& imageSize) {
    // The loading node is required and the fail node optional. The check comes before any child is
    // added, so create() can delete the node at once.
    if (!Node::init() || loading == nullptr) return false;
    url = imageUrl;
    const std::string root = getLocalCacheRootDir();
    // An empty path stands for no disk cache; load() and the saving step both test for it.
    localPath = root.empty() ? std::string() : root + cacheFileName(url);
    saveToCache = save;
    loadingNode = loading;
    addChild(loadingNode);
    failNode = fail;
    if (failNode) {
        addChild(failNode);
        failNode->setVisible(false);
    }
    size = imageSize;
    return true;
}

void ImageLoader::load() {
    // A second call during a download does nothing. Both event handlers clear urlLoader, so a
    // failed load can be tried again.
    if (urlLoader) return;
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    engine::Texture2D* texture = cache->getTextureForKey(textureKey());
    if (!texture && !localPath.empty() && CommonUtils::isFileExist(localPath)) texture = cache->addImage(localPath);
    // A placeholder does not count as the image, so a cached file that yields one still leads to a
    // download.
    if (texture && !texture->isPlaceholder()) {
        onLoadTexture(texture);
        return;
    }
    urlLoader = URLLoader::newInstance();
    urlLoader->setAutoDelete(true);
    urlLoader->addEventListener(kEventTypeLoadComplete, this, &ImageLoader::onEventLoadComplete, "", 0);
    urlLoader->addEventListener(kEventTypeLoadFailed, this, &ImageLoader::onEventLoadFail, "", 0);
    urlLoader->get(url, "", kTimeoutSeconds, kDownloadPriority);
}

void ImageLoader::onEventLoadComplete(WEvent* /*event*/) {
    URLLoader* loader = urlLoader;
    // Cleared first, so that neither the destructor nor a later load() takes the finished loader
    // for a running one.
    urlLoader = nullptr;
    const std::string& content = loader->getContent();
    engine::Image image;
    engine::Texture2D* texture = nullptr;
    if (image.initWithImageData(reinterpret_cast<const uint8_t*>(content.data()), content.size())) {
        texture = engine::TextureCache::getInstance()->addImage(image, textureKey());
    }
    // Leaving here, before the file is written, keeps undecodable data out of the disk cache.
    if (!texture) {
        onLoadFail();
        return;
    }
    // The bytes as they came, not a re-encoding, so nothing of the image is lost.
    if (saveToCache && !localPath.empty()) CommonUtils::writeFile(localPath, content);
    onLoadTexture(texture);
}

void ImageLoader::onEventLoadFail(WEvent* /*event*/) {
    urlLoader = nullptr;
    onLoadFail();
}

void ImageLoader::onLoadFail() {
    if (!failNode) return;  // the placeholder stays
    if (loadingNode) {
        loadingNode->removeFromParentAndCleanup(true);
        // onLoadTexture() tests this pointer after a later successful try, so it must not keep
        // pointing at the removed node.
        loadingNode = nullptr;
    }
    failNode->setVisible(true);
}

void ImageLoader::onLoadTexture(engine::Texture2D* texture) {
    // Made before the other nodes are removed, so that a failure here can still show the fail
    // node.
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    if (!sprite) {
        onLoadFail();
        return;
    }
    for (engine::Node** shown : {&loadingNode, &failNode}) {
        if (*shown) {
            (*shown)->removeFromParentAndCleanup(true);
            *shown = nullptr;
        }
    }
    const engine::Size own = sprite->getContentSize();
    // A size of 0 x 0 keeps the image's own size. Otherwise each axis is scaled alone and the
    // proportions may change: 200 x 200 shown at 100 x 50 gets scales 0.5 and 0.25. The checks on
    // own prevent a division by 0.
    if ((size.width != 0.0f || size.height != 0.0f) && own.width > 0.0f && own.height > 0.0f) {
        sprite->setScaleX(size.width / own.width);
        sprite->setScaleY(size.height / own.height);
    }
    addChild(sprite);
    onLoadSprite(sprite);
}

// Runs last, when the sprite is already scaled and a child of this node.
void ImageLoader::onLoadSprite(engine::Sprite* /*sprite*/) {}

}  // namespace kzq
