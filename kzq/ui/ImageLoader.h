// A node that shows an image from a URL: a placeholder node while it loads,
// the image once it has come (from the local cache folder when an earlier
// download was kept there, else over HTTP), or a failure node. Game thread only.
//
// Cache files are named by the MD5 of the whole URL plus the extension of its
// last path component, so two URLs never share a file, and hold the bytes as
// downloaded (transparency and format kept).
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Size.h"
#include "engine/nodes/Node.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

namespace kzq {

class URLLoader;
class WEvent;

class ImageLoader : public engine::Node {
public:
    // A new node, autoreleased, set up by init; null when that fails. Loading
    // starts with load().
    static ImageLoader* create(const std::string& url, engine::Node* loadingNode, bool saveToCache,
                               engine::Node* failNode, const engine::Size& size);
    using engine::Node::init;
    // Keeps the URL and its cache file, adds loadingNode (required: false
    // without one) and failNode (optional, hidden) as children. size: the
    // points to show the image at; zero keeps its own size.
    bool init(const std::string& url, engine::Node* loadingNode, bool saveToCache, engine::Node* failNode,
              const engine::Size& size);
    // Shows the image from memory or the cache file at once when there is one,
    // else downloads it (time-out 300 s). Nothing while a download runs.
    void load();

    // The cache folder, ending in "/__cache_images__/": under the external
    // cache folder when external storage is writable (and the device names
    // one), else the internal one; made on first use. "" when the device names
    // no cache folder at all: then nothing is kept on disk.
    static std::string getLocalCacheRootDir();
    // Replaces the cache folder (a host without a Java side, tests); it is
    // made when needed. "" keeps nothing on disk.
    static void setLocalCacheRootDir(const std::string& dir);
    // Empties the cache folder when its size in bytes has reached limit.
    static void clearLocalCache(int64_t limit);
    // The cache file name of a URL: 32 hexadecimal digits of its MD5, then
    // "." and the last path component's extension (letters and digits, at
    // most 8) when it has one.
    static std::string cacheFileName(const std::string& url);

    const std::string& getUrl() const { return url; }
    const std::string& getLocalPath() const { return localPath; }
    bool isLoading() const { return urlLoader != nullptr; }

    void onLoadTexture(engine::Texture2D* texture);
    void onEventLoadComplete(WEvent* event);
    void onEventLoadFail(WEvent* event);
    void onLoadFail();

protected:
    ImageLoader() = default;
    // Stops listening to a download still running (it completes unheard).
    ~ImageLoader() override;
    // Called with the sprite once the image is shown; does nothing here.
    virtual void onLoadSprite(engine::Sprite* sprite);

private:
    // The texture cache's key of the image: the cache file, else the URL.
    const std::string& textureKey() const { return localPath.empty() ? url : localPath; }

    std::string url;
    URLLoader* urlLoader = nullptr;  // deletes itself after its last event
    std::string localPath;
    bool saveToCache = false;
    engine::Node* loadingNode = nullptr;  // child
    engine::Node* failNode = nullptr;     // child
    engine::Size size;
};

}  // namespace kzq
