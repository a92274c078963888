/*
 * Answers questions about the device by forwarding to the Android helpers, builds store links from
 * the applied channel, and measures, resizes and composes display nodes. Answers that are kept
 * live in function-local statics, filled by the first call and fixed until the process ends. The
 * channel is the one piece of state that can be replaced, under its own lock. Because the store
 * links are kept too, setChannel has to run before either of them is first asked for.
 */
#include "kzq/core/ClientUtils.h"

#include <algorithm>

#include "engine/TextLayout.h"
#include "engine/base/Color3B.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/textures/TextureCache.h"
#include "kzq/android/AndroidMailHelper.h"
#include "kzq/android/AndroidUtils.h"
#include "kzq/core/Mutex.h"
#include "kzq/core/Random.h"
#include "kzq/core/ScopedMutex.h"
#include "kzq/core/WUserDefault.h"

namespace kzq {
namespace {

// Changing this key would hide ids already stored, and getUDID would then make a new one for the
// device.
constexpr const char* kUDIDKey = "____UDIDKEY____";

constexpr int kReleasePlatformAppStore = 1;
constexpr int kReleasePlatformGooglePlay = 1000;
constexpr const char* kGooglePlayOnMobile = "market://details?id=";
constexpr const char* kGooglePlayOnBrowser = "https://play.google.com/store/apps/details?id=";
constexpr const char* kAppStorePage = "https://itunes.apple.com/app/id";
constexpr const char* kAppStoreQuery = "?mt=8";
// Store links were formatted into a 256-byte buffer.
constexpr size_t kMaxLinkLength = 255;

// Largest whole extent a draw can cover.
constexpr float kMaxDrawExtent = 4294967295.0f;

// The applied channel, as the channel configuration hands it over.
struct Channel {
    // Guards both fields together, so a reader never pairs the platform of one channel with the
    // app id of another.
    Mutex lock;
    int releasePlatform = 0;
    std::string marketAppId;
};

// Built on first use, so it does not depend on the order in which static objects of different
// files are constructed.
Channel& channel() {
    static Channel applied;
    return applied;
}

// Copies both values under one lock; callers then build links or call the device without holding
// it.
void appliedChannel(int& releasePlatform, std::string& marketAppId) {
    Channel& c = channel();
    ScopedMutex hold(c.lock);
    releasePlatform = c.releasePlatform;
    marketAppId = c.marketAppId;
}

// Counts the whole link, prefix included. The Google Play prefix for the device has 20 characters,
// which leaves 235 for the app id; on an App Store link the cut takes the query at the end first.
std::string cutToLinkLength(std::string link) {
    if (link.size() > kMaxLinkLength) link.resize(kMaxLinkLength);
    return link;
}

// onMobile matters only for Google Play; the App Store has one link for both uses. Before
// setChannel the platform is 0, which matches neither and gives the empty string.
std::string storeLink(bool onMobile) {
    int releasePlatform = 0;
    std::string appId;
    appliedChannel(releasePlatform, appId);
    if (releasePlatform == kReleasePlatformGooglePlay) {
        return cutToLinkLength((onMobile ? kGooglePlayOnMobile : kGooglePlayOnBrowser) + appId);
    }
    if (releasePlatform == kReleasePlatformAppStore) return cutToLinkLength(kAppStorePage + appId + kAppStoreQuery);
    return "";
}

std::string firstNonEmpty(const std::string& a, const std::string& b, const std::string& c) {
    if (!a.empty()) return a;
    if (!b.empty()) return b;
    return c;
}

// The stored id wins, and a fresh one is put back so that later runs find it. If createUDID
// returns an empty string, that is what this run keeps, and the next run sees an empty value and
// tries again.
std::string storedOrFreshUDID() {
    std::string udid;
    WUserDefault* store = WUserDefault::getInstance();
    store->get(kUDIDKey, udid);
    if (udid.empty()) {
        udid = ClientUtils::createUDID();
        store->put(kUDIDKey, udid);
    }
    return udid;
}

// One draw within a side of extent points: [0, whole points - 1], 0 for less than
// one point (also NaN and negative sides).
float offsetWithin(float extent) {
    // Written as a negated comparison so that NaN lands here as well. The draw has only 0 as its
    // result but is still made, so the number of draws does not depend on the size of the side.
    if (!(extent >= 1.0f)) return static_cast<float>(Random::i32RandomUniform(0U));
    const float whole = extent < kMaxDrawExtent ? extent : kMaxDrawExtent;
    // The upper bound is inclusive, hence the minus one: a side of 10.7 has 10 whole points and
    // gives an offset from 0 to 9.
    return static_cast<float>(Random::i32RandomUniform(static_cast<uint32_t>(whole) - 1U));
}

// Takes the setter as a member function pointer, so colour and opacity share one walk. A node is
// set before its children, and a null node ends that branch.
template <class Set>
void setRecursively(engine::Node* node, bool on, Set set) {
    if (node == nullptr) return;
    (node->*set)(on);
    for (engine::Node* child : node->getChildren()) setRecursively(child, on, set);
}

}  // namespace

const std::string& ClientUtils::getInternalCacheDirectory() {
    // The language runs this initializer once, and threads arriving meanwhile wait for it. An
    // empty answer is kept as well: the device is not asked again in this process. The other kept
    // answers work the same way.
    static const std::string directory = AndroidUtils::getInternalCacheDirectory();
    return directory;
}

const std::string& ClientUtils::getInternalDocumentDirectory() {
    static const std::string directory = AndroidUtils::getInternalDocumentDirectory();
    return directory;
}

const std::string& ClientUtils::getInternalTempDirectory() {
    static const std::string directory = AndroidUtils::getInternalTempDirectory();
    return directory;
}

int64_t ClientUtils::getInternalAvailSize() { return AndroidUtils::getInternalAvailSize(); }

bool ClientUtils::rmdir(const std::string& path) { return AndroidUtils::rmdir(path); }

const std::string& ClientUtils::getLocalizedAppName() {
    static const std::string name = AndroidUtils::getLocalizedAppName();
    return name;
}

const std::string& ClientUtils::getPackageName() {
    static const std::string name = AndroidUtils::getPackageName();
    return name;
}

std::string ClientUtils::createUDID() { return AndroidUtils::createUUID(); }

const std::string& ClientUtils::getUDID() {
    // Running storedOrFreshUDID inside the initializer keeps two threads from each making and
    // storing a different id.
    static const std::string udid = storedOrFreshUDID();
    return udid;
}

const std::string& ClientUtils::getMobileISOCountryCode() {
    static const std::string code = AndroidUtils::getMobileISOCountryCode();
    return code;
}

const std::string& ClientUtils::getSimCardISOCountryCode() {
    static const std::string code = AndroidUtils::getSimCardISOCountryCode();
    return code;
}

const std::string& ClientUtils::getLocaleISOCountryCode() {
    static const std::string code = AndroidUtils::getLocaleISOCountryCode();
    return code;
}

const std::string& ClientUtils::getISOCountryCode() {
    // All three getters run before firstNonEmpty chooses, so this call also fixes their own kept
    // answers. With an empty SIM code, "de" from the network and "us" from the locale, the result
    // is "de".
    static const std::string code =
        firstNonEmpty(getSimCardISOCountryCode(), getMobileISOCountryCode(), getLocaleISOCountryCode());
    return code;
}

int ClientUtils::getLanguage() { return AndroidUtils::getLanguage(); }

int64_t ClientUtils::sysUpTime() { return AndroidUtils::sysUpTime(); }

int64_t ClientUtils::sysUpTimeInMillis() { return AndroidUtils::sysUpTimeInMillis(); }

// Replaces the channel for later readers; a store link that was already asked for keeps its old
// text.
void ClientUtils::setChannel(int releasePlatform, const std::string& marketAppId) {
    {
        Channel& c = channel();
        ScopedMutex hold(c.lock);
        c.releasePlatform = releasePlatform;
        c.marketAppId = marketAppId;
    }
    // Called after the inner block has released the lock, so the lock is not held during the
    // platform call. AndroidUtils needs its own copy of the number because openAppLink passes it
    // only the app id.
    AndroidUtils::setReleasePlatform(releasePlatform);
}

bool ClientUtils::openURL(const std::string& url) { return AndroidUtils::openURL(url); }

bool ClientUtils::openAppLink() {
    int releasePlatform = 0;
    std::string appId;
    appliedChannel(releasePlatform, appId);
    return AndroidUtils::openAppLink(appId);
}

const std::string& ClientUtils::getMarketAppUrlOnMobile() {
    // A first call made before setChannel would keep the empty string for the rest of the process.
    static const std::string link = storeLink(/*onMobile=*/true);
    return link;
}

const std::string& ClientUtils::getMarketAppUrlOnBrowser() {
    static const std::string link = storeLink(/*onMobile=*/false);
    return link;
}

void ClientUtils::sendMail(const std::string& to, const std::string& subject, const std::string& body) {
    AndroidMailHelper::getInstance()->sendMail(to, subject, body);
}

bool ClientUtils::findResBundlePath(const std::string& name, std::string& path) {
    return AndroidUtils::findResBundlePath(name, path);
}

bool ClientUtils::findResPath(const std::string& /*name*/, std::string& /*path*/, bool& /*fromApk*/) { return false; }

unsigned char* ClientUtils::readRes(const std::string& name, bool fromApk, int64_t& size) {
    return AndroidUtils::readRes(name, fromApk, size);
}

bool ClientUtils::readRes(const std::string& name, bool fromApk, std::string& data) {
    return AndroidUtils::readRes(name, fromApk, data);
}

bool ClientUtils::preadRes(const std::string& name, bool fromApk, int64_t offset, void* buf, int64_t len) {
    return AndroidUtils::preadRes(name, fromApk, offset, buf, len);
}

unsigned char* ClientUtils::preadRes(const std::string& name, bool fromApk, int64_t offset, int64_t len,
                                     int64_t& outLen) {
    return AndroidUtils::preadRes(name, fromApk, offset, len, outLen);
}

engine::Vec2 ClientUtils::randomPos(const engine::Rect& r) {
    // Separate statements fix the order of the draws; as two constructor arguments they could be
    // evaluated in either order. With origin x 5 and width 3, x comes out as 5, 6 or 7.
    const float dx = offsetWithin(r.size.width);
    const float dy = offsetWithin(r.size.height);
    return engine::Vec2(r.origin.x + dx, r.origin.y + dy);
}

void ClientUtils::adjustFontSize(engine::Label* l, float maxWidth) {
    if (l == nullptr) return;
    const float w = l->getContentSize().width;
    // A label 200 wide with font size 20 and a maxWidth of 100 gets size 10. The result is an
    // estimate by proportion; the label is not measured again.
    if (w > maxWidth) l->setSystemFontSize(l->getSystemFontSize() * (maxWidth / w));
}

void ClientUtils::adjustFontSize(engine::Label* l, float maxWidth, float maxFontSize) {
    if (l == nullptr) return;
    const float w = l->getContentSize().width;
    const float s = l->getSystemFontSize();
    // A label exactly maxWidth wide is left alone, even when its font is above maxFontSize. A
    // label 50 wide at size 20, with maxWidth 100 and maxFontSize 30, would scale to 40 and is
    // held at 30.
    if (w > maxWidth || (w < maxWidth && s < maxFontSize)) {
        l->setSystemFontSize(std::min(s * (maxWidth / w), maxFontSize));
    }
}

void ClientUtils::adjustFontSize(engine::Label* l, float maxWidth, float maxHeight, float maxFontSize) {
    if (l == nullptr) return;
    const engine::Size size = l->getContentSize();
    const float s = l->getSystemFontSize();
    // Growing needs spare room in both directions, while shrinking needs only one side to be too
    // large.
    if (size.width > maxWidth || size.height > maxHeight ||
        (size.width < maxWidth && size.height < maxHeight && s < maxFontSize)) {
        // The smaller factor satisfies both limits: a 200 by 50 label in a 100 by 100 box has
        // factors 0.5 and 2, so its font is halved.
        const float factor = std::min(maxWidth / size.width, maxHeight / size.height);
        l->setSystemFontSize(std::min(s * factor, maxFontSize));
    }
}

engine::RenderTexture* ClientUtils::snapshot(engine::Node* node) {
    if (node == nullptr) return nullptr;
    const engine::Size& size = node->getContentSize();
    // The casts drop fractions: a node of 100.9 by 50.2 gets a picture of 100 by 50.
    engine::RenderTexture* picture =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (picture == nullptr) return nullptr;
    // The node has to be drawn between begin and end, which direct the drawing into the picture.
    picture->begin();
    picture->drawNode(node);
    picture->end();
    return picture;
}

engine::Node* ClientUtils::createScale9Text(const std::string& text, const std::string& font, float fontSize,
                                            const engine::Color3B& color, engine::TextHAlignment h,
                                            engine::TextVAlignment v, const std::string& backgroundImage,
                                            float insetLeft, float insetTop, float insetRight, float insetBottom,
                                            float margin, float maxWidth) {
    engine::Label* label = engine::Label::createWithSystemFont(text, font, fontSize, engine::Size(maxWidth, 0), h, v);
    if (label == nullptr) return nullptr;
    // The measured text size drives everything below: the node's size, the shared centre and the
    // background's size.
    const engine::Size size = label->getContentSize();

    engine::TextureCache::getInstance()->addImage(backgroundImage);
    engine::Scale9Sprite* background = engine::Scale9Sprite::create(backgroundImage);
    engine::Node* node = engine::Node::create();
    // Nothing is deleted on this path; the parts already made are autoreleased.
    if (background == nullptr || node == nullptr) return nullptr;
    background->setInsetLeft(insetLeft);
    background->setInsetTop(insetTop);
    background->setInsetRight(insetRight);
    background->setInsetBottom(insetBottom);
    // The margin counts twice, once for each side. Text of 100 by 20 with margin 8 gives a
    // background of 116 by 36, which, centred at (50, 10), spans -8 to 108 across.
    background->setPreferredSize(engine::Size(size.width + 2 * margin, size.height + 2 * margin));

    const engine::Vec2 centre(size.width / 2, size.height / 2);
    node->setContentSize(size);
    background->setPosition(centre);
    // Added before the label, since children of equal order are drawn in the order they were
    // added; the other way round the background would cover the text.
    node->addChild(background);
    label->setColor(color);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(centre);
    node->addChild(label);
    return node;
}

// Gives the size createScale9Text would give its node for the same text settings, so a caller can
// plan a layout before building it.
engine::Size ClientUtils::calcContentSize(const std::string& text, const std::string& /*font*/, float fontSize,
                                          float maxWidth, engine::TextHAlignment h, engine::TextVAlignment v) {
    // A system-font label's content size is its text layout's (the built-in font
    // stands in for every font), so no label needs to be made for it.
    const engine::TextLayout layout(text, fontSize, maxWidth, 0.0f, h, v);
    return engine::Size(layout.getWidth(), layout.getHeight());
}

void ClientUtils::setCascadeColorEnabledRecursively(engine::Node* node, bool on) {
    // A node passes its colour only to its direct children, so the flag must be on at each level
    // for a colour to reach the deepest ones.
    setRecursively(node, on, &engine::Node::setCascadeColorEnabled);
}

void ClientUtils::setCascadeOpacityEnabledRecursively(engine::Node* node, bool on) {
    setRecursively(node, on, &engine::Node::setCascadeOpacityEnabled);
}

}  // namespace kzq
