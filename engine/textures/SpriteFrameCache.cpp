/*
 * Turns the frame lists of packed sheets into SpriteFrame objects and keeps them in one map by
 * name. The loaders by file read the list, get the sheet's texture from TextureCache and pass both
 * to addSpriteFramesWithDictionary, which checks the format and gives each record to addFrame. The
 * set of loaded list names is a second piece of state beside the map: a list in it is not read
 * again, even when some of its frames were since removed by name.
 */
#include "engine/textures/SpriteFrameCache.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/base/Director.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

namespace engine {
namespace {

constexpr int kNewestFormat = 3;

// The numbers of a geometry string such as "{{2,4},{30,40}}", in order.
std::vector<float> numbersOf(const std::string& text) {
    std::vector<float> numbers;
    const char* p = text.c_str();
    while (*p) {
        // A number may begin with a digit, a sign or a point; braces, commas and spaces are
        // stepped over one at a time.
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            const double value = std::strtod(p, &end);
            // A lone sign or point is no number: strtod then leaves end at p, and without this
            // step the loop would never move on.
            if (end == p) {
                ++p;
                continue;
            }
            numbers.push_back(static_cast<float>(value));
            p = end;
        } else {
            ++p;
        }
    }
    return numbers;
}

// Needs four numbers, else gives the zero rectangle: "{{2,4},{30,40}}" gives x 2, y 4, width 30,
// height 40, while "{2,4}" gives Rect::ZERO.
Rect rectOf(const Value& value) {
    const std::vector<float> n = numbersOf(value.asString());
    return n.size() >= 4 ? Rect(n[0], n[1], n[2], n[3]) : Rect::ZERO;
}

Vec2 pointOf(const Value& value) {
    const std::vector<float> n = numbersOf(value.asString());
    return n.size() >= 2 ? Vec2(n[0], n[1]) : Vec2::ZERO;
}

Size sizeOf(const Value& value) {
    const Vec2 p = pointOf(value);
    return Size(p.x, p.y);
}

// The result refers into the map (or to the shared null value), so the map must outlive it.
const Value& field(const ValueMap& map, const char* key) {
    const auto found = map.find(key);
    return found == map.end() ? Value::null() : found->second;
}

// Keeps the slash, so a file name can be appended directly: "ui/a.plist" gives "ui/", and
// "a.plist" gives an empty folder.
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string withPngExtension(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder: "v1.2/sheet" has no extension and becomes
    // "v1.2/sheet.png", while "ui/sheet.plist" becomes "ui/sheet.png".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? path.substr(0, dot) : path) + ".png";
}

int formatOf(const ValueMap& dictionary) { return field(field(dictionary, "metadata").asValueMap(), "format").asInt(); }

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    // The static's initialiser runs once, so the purge hook is added once. The cache is not
    // deleted here, which keeps the pointer captured by the hook valid.
    static SpriteFrameCache* cache = [] {
        auto* made = new SpriteFrameCache();
        // Frames hold their textures: the textures they leave are dropped with them.
        Director::getInstance()->addPurgeHook("SpriteFrameCache", [made] {
            made->removeUnusedSpriteFrames();
            TextureCache::getInstance()->removeUnusedTextures();
        });
        return made;
    }();
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    if (isSpriteFramesWithFileLoaded(plist)) return true;
    const ValueMap dictionary = FileUtils::getInstance()->getValueMapFromFile(plist);
    if (dictionary.empty()) {
        log("error:SpriteFrameCache::addSpriteFramesWithFile, missing or empty frame list, file=%s", plist.c_str());
        return false;
    }
    const ValueMap& metadata = field(dictionary, "metadata").asValueMap();
    std::string image = field(metadata, "textureFileName").asString();
    // The named image is relative to the list's folder: "ui/a.plist" naming "b.png" loads
    // "ui/b.png"; with no name it loads "ui/a.png".
    image = image.empty() ? withPngExtension(plist) : folderOf(plist) + image;
    if (!addSpriteFramesWithDictionary(dictionary, TextureCache::getInstance()->addImage(image))) return false;
    // Marked only after success, so a list that failed can be tried again.
    loadedFiles_.insert(plist);
    return true;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    // The list's name alone decides: a loaded list given with another image returns true and keeps
    // its present frames and texture.
    if (isSpriteFramesWithFileLoaded(plist)) return true;
    const ValueMap dictionary = FileUtils::getInstance()->getValueMapFromFile(plist);
    if (dictionary.empty()) {
        log("error:SpriteFrameCache::addSpriteFramesWithFile, missing or empty frame list, file=%s", plist.c_str());
        return false;
    }
    if (!addSpriteFramesWithDictionary(dictionary, TextureCache::getInstance()->addImage(textureFile))) return false;
    loadedFiles_.insert(plist);
    return true;
}

bool SpriteFrameCache::addSpriteFramesWithDictionary(const ValueMap& dictionary, Texture2D* texture) {
    if (!texture) {
        log("error:SpriteFrameCache::addSpriteFramesWithDictionary, null texture");
        return false;
    }
    const int format = formatOf(dictionary);
    // Checked before any record is read, so a list of an unknown format leaves the cache as it
    // was.
    if (format < 0 || format > kNewestFormat) {
        log("error:SpriteFrameCache::addSpriteFramesWithDictionary, unknown format, format=%d", format);
        return false;
    }
    for (const auto& entry : field(dictionary, "frames").asValueMap()) {
        if (entry.second.getType() != Value::Type::MAP) continue;
        addFrame(entry.first, entry.second.asValueMap(), format, texture);
    }
    return true;
}

// Reads one record by the key names of its format, then caches the frame. Format 0 has a separate
// number per field; formats 1 to 3 pack them into geometry strings.
bool SpriteFrameCache::addFrame(const std::string& name, const ValueMap& record, int format, Texture2D* texture) {
    Rect rect;
    Vec2 offset;
    Size original;
    bool rotated = false;
    if (format == 0) {
        rect = Rect(field(record, "x").asFloat(), field(record, "y").asFloat(), field(record, "width").asFloat(),
                    field(record, "height").asFloat());
        offset = Vec2(field(record, "offsetX").asFloat(), field(record, "offsetY").asFloat());
        // The sign is dropped here, so an original width of -30 counts as 30 and passes the size
        // check below.
        original = Size(std::fabs(field(record, "originalWidth").asFloat()),
                        std::fabs(field(record, "originalHeight").asFloat()));
    } else if (format == kNewestFormat) {
        rect = rectOf(field(record, "textureRect"));
        offset = pointOf(field(record, "spriteOffset"));
        original = sizeOf(field(record, "spriteSourceSize"));
        rotated = field(record, "textureRotated").asBool();
    } else {
        rect = rectOf(field(record, "frame"));
        offset = pointOf(field(record, "offset"));
        original = sizeOf(field(record, "sourceSize"));
        // Format 1 shares these keys but is never rotated, even if a record has a "rotated" entry.
        rotated = format == 2 && field(record, "rotated").asBool();
    }
    // One side of zero or less replaces the whole original size: 0 by 50 with a 30 by 40 rectangle
    // becomes 30 by 40, as if nothing had been trimmed.
    if (original.width <= 0.0f || original.height <= 0.0f) original = rect.size;
    SpriteFrame* frame = SpriteFrame::createWithTextureInPixels(texture, rect, rotated, offset, original);
    if (!frame) return false;
    addSpriteFrame(frame, name);
    if (format == kNewestFormat) {
        // Aliases are further names for the same frame object, not copies, so a change made to the
        // frame shows under each of them.
        for (const Value& alias : field(record, "aliases").asValueVector()) addSpriteFrame(frame, alias.asString());
    }
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return loadedFiles_.count(plist) != 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames_.put(name, frame);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const { return frames_.get(name); }

std::string SpriteFrameCache::getNameOfSpriteFrame(const SpriteFrame* frame) const {
    // A linear search by pointer. A frame cached under several names gives the first one in the
    // map's order.
    for (const auto& entry : frames_.entries()) {
        if (entry.second == frame) return entry.first;
    }
    return std::string();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    // The cache does not record which list a frame came from, so the list is read again for its
    // names.
    const ValueMap dictionary = FileUtils::getInstance()->getValueMapFromFile(plist);
    for (const auto& entry : field(dictionary, "frames").asValueMap()) removeSpriteFrameByName(entry.first);
    loadedFiles_.erase(plist);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // The lists may be loaded again once their frames have gone.
    if (frames_.eraseUnused() > 0) loadedFiles_.clear();
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    loadedFiles_.clear();
}

}  // namespace engine
