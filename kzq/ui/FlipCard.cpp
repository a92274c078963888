/*
 * Peels a card by deforming a mesh and drawing it in software into a picture that a child sprite
 * shows. Touches, or update moving towards targetFactor, change factor between 0 (flat) and 1, and
 * set dirty. The next update deforms the mesh to that factor and clears dirty; drawing waits for
 * this, so the picture never shows a half-updated peel. The mesh exists only after initWithSize
 * succeeds, and most methods use it unchecked. Once ended is set, update does nothing more.
 */
#include "kzq/ui/FlipCard.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/actions/CallFunc.h"
#include "engine/base/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/MeshRasterizer.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

namespace kzq {
namespace {

// The card's mesh: cells across and up, and its time steps.
constexpr uint16_t kMeshColumns = 20;
constexpr uint16_t kMeshRows = 25;
constexpr uint16_t kMeshTimeSteps = 120;
// The camera of the off-screen drawing.
constexpr float kFieldOfViewDegrees = 40.0f;
constexpr float kNear = 0.1f;
constexpr float kFar = 100.0f;
// Taking the angle as vertical, the view is 2 * 2.4 * tan(20 degrees), about 1.75 units high at
// the card's plane, so a flat card one unit high fills about 57 percent of it and leaves room for
// the peel.
constexpr float kCameraDistance = 2.4f;
// A program-driven peel stops this close to its target.
constexpr float kTargetEpsilon = 0.0001f;
// Moves shorter than this (points) are ignored.
constexpr float kMinMove = 1.0f;
// Faces drawn without art: the front light, the underside darker.
const engine::Color4B kFrontPlaceholder(200, 200, 200, 255);
const engine::Color4B kBackPlaceholder(110, 110, 110, 255);

// Rounds up to a power of two: 0 and 1 give 1, 256 stays 256, 300 gives 512.
unsigned nextPowerOfTwo(unsigned value) {
    unsigned power = 1;
    while (power < value) power <<= 1;
    return power;
}

// True only when every bit of the group is present; a part of the group does not count.
bool whole(int groups, int group) { return (groups & group) == group; }

// Which of three columns (or rows) a coordinate falls in, by the rules of the
// groups in force: 0 the low side, 1 the middle, 2 the high side.
int bandAt(float v, float extent, int groups, int lowGroup, int highGroup, int direction, bool flat) {
    // A whole group in force widens its own side to two thirds and removes the opposite one. With
    // an extent of 300 and the low group, 199 gives 0 and 200 gives 1, never 2.
    if (whole(groups, lowGroup)) return v < 2.0f * extent / 3.0f ? 0 : 1;
    if (whole(groups, highGroup)) return v > extent / 3.0f ? 2 : 1;
    if (flat) return v < extent / 3.0f ? 0 : (v > 2.0f * extent / 3.0f ? 2 : 1);
    // While a peel is under way, the side it started from reaches to the middle of the card, so a
    // new touch further in can still pick up the same peel.
    if ((direction & lowGroup) != 0) return v < extent / 2.0f ? 0 : 1;
    if ((direction & highGroup) != 0) return v > extent / 2.0f ? 2 : 1;
    return v < extent / 4.0f ? 0 : (v > 3.0f * extent / 4.0f ? 2 : 1);
}

// The peel direction of each region: [row from the bottom][column from the left].
constexpr int kRegionDirection[3][3] = {
    {FlipCardMesh::kBottomLeft, FlipCardMesh::kBottom, FlipCardMesh::kBottomRight},
    {FlipCardMesh::kLeft, FlipCardMesh::kNone, FlipCardMesh::kRight},
    {FlipCardMesh::kTopLeft, FlipCardMesh::kTop, FlipCardMesh::kTopRight},
};

}  // namespace

FlipCard* FlipCard::create(const engine::Size& size) {
    auto* card = new (std::nothrow) FlipCard();
    if (card && card->initWithSize(size)) {
        card->autorelease();
        return card;
    }
    // The destructor copes with a partly built card, releasing whatever initWithSize had already
    // retained.
    delete card;
    return nullptr;
}

FlipCard::FlipCard() = default;

FlipCard::~FlipCard() {
    // The listener's callbacks capture this, so it must be removed before the card goes away.
    setTouchEnabled(false);
    for (engine::Ref* held :
         std::initializer_list<engine::Ref*>{frontTexture, backTexture, renderTexture, stepHandler, endHandler,
                                             flipStartHandler, flipStopHandler, flipRestoreHandler}) {
        if (held) held->release();
    }
}

bool FlipCard::initWithSize(const engine::Size& cardSize) {
    if (!Node::init()) return false;
    blendFunc = engine::BlendFunc::alphaPremultiplied();
    size = cardSize;
    // Negative sizes are raised to 0 before the cast, since converting a negative float to
    // unsigned is undefined; the test below then rejects them. A card of 200 by 280 gets a picture
    // of 256 by 512 and uses only a 200 by 280 corner.
    const unsigned pixelsWide = nextPowerOfTwo(static_cast<unsigned>(std::max(0.0f, size.width)));
    const unsigned pixelsHigh = nextPowerOfTwo(static_cast<unsigned>(std::max(0.0f, size.height)));
    if (size.width < 1.0f || size.height < 1.0f ||
        !renderImage.initWithColor(static_cast<int>(pixelsWide), static_cast<int>(pixelsHigh), 0, 0, 0, 0)) {
        return false;
    }
    renderTexture = engine::Texture2D::createWithImage(renderImage);
    if (!renderTexture) return false;
    renderTexture->retain();
    // One pixel per point: the sprite shows the viewport's corner of the
    // picture, scaled back up by the content scale the texture divides by.
    const float scale = engine::Director::getInstance()->getContentScaleFactor();
    sprite = engine::Sprite::createWithTexture(
        renderTexture, engine::Rect(0, 0, std::floor(size.width) / renderTexture->getPixelsPerPoint(),
                                    std::floor(size.height) / renderTexture->getPixelsPerPoint()));
    if (!sprite) return false;
    sprite->setFlippedY(true);
    sprite->setAnchorPoint(engine::Vec2(0, 0));
    sprite->setScale(scale);
    addChild(sprite);
    setContentSize(size);
    createMesh();
    return true;
}

void FlipCard::createMesh() {
    mesh = std::make_unique<FlipCardMesh>();
    mesh->time = 0;
    mesh->timeSteps = kMeshTimeSteps;
    // Mesh units are relative to the card's height: 200 by 280 becomes about 0.714 by 1. The
    // projection uses the same aspect ratio, so the card is not stretched.
    mesh->width = size.width / size.height;
    mesh->height = 1.0f;
    mesh->columns = kMeshColumns;
    mesh->rows = kMeshRows;
    mesh->createMesh();
    // The card never picks a deformer; the cylinder peels all eight ways.
    mesh->setDeformerType(FlipCardMesh::kCylinder);
    dirty = true;
}

void FlipCard::replaceTexture(engine::Texture2D*& slot, std::string& pathSlot, const std::string& path) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path);
    // Retained before the old texture is released, because loading the same path again can return
    // the very same object. A failed load leaves the slot null, and render then uses the
    // placeholder color.
    if (texture) texture->retain();
    if (slot) slot->release();
    slot = texture;
    pathSlot = path;
}

void FlipCard::loadFrontTexture(const std::string& path) { replaceTexture(frontTexture, frontTexturePath, path); }

void FlipCard::loadBackTexture(const std::string& path) { replaceTexture(backTexture, backTexturePath, path); }

void FlipCard::replace(engine::CallFunc*& slot, engine::CallFunc* handler) {
    // Same order as for textures, so setting the current handler again does not destroy it. Null
    // clears the slot.
    if (handler) handler->retain();
    if (slot) slot->release();
    slot = handler;
}

void FlipCard::setStepHandler(engine::CallFunc* handler) { replace(stepHandler, handler); }
void FlipCard::setEndHandler(engine::CallFunc* handler) { replace(endHandler, handler); }
void FlipCard::setFlipStartHandler(engine::CallFunc* handler) { replace(flipStartHandler, handler); }
void FlipCard::setFlipStopHandler(engine::CallFunc* handler) { replace(flipStopHandler, handler); }
void FlipCard::setFlipRestoreHandler(engine::CallFunc* handler) { replace(flipRestoreHandler, handler); }

void FlipCard::callStepHandler() {
    if (stepHandler) stepHandler->call();
}
void FlipCard::callEndHandler() {
    if (endHandler) endHandler->call();
}
void FlipCard::callStartHandler() {
    if (flipStartHandler) flipStartHandler->call();
}
void FlipCard::callStopHandler() {
    if (flipStopHandler) flipStopHandler->call();
}
void FlipCard::callRestoreHandler() {
    if (flipRestoreHandler) flipRestoreHandler->call();
}

void FlipCard::setTargetFactor(float target) { targetFactor = std::clamp(target, 0.0f, 1.0f); }

void FlipCard::setEnableFlipDirMask(int mask) {
    // A group is in force when the mask is not empty and has no bit outside that group. A mask
    // that mixes bits of opposite sides may put none in force, and bandAt then falls back to its
    // general bands.
    dirGroups = 0;
    for (int group : {kTopGroup, kBottomGroup, kLeftGroup, kRightGroup}) {
        if (mask != 0 && (mask & ~group) == 0) dirGroups |= group;
    }
    dirMask = mask;
}

void FlipCard::setFlipDirection(FlipCardMesh::FlipDirection direction) {
    flipping = true;
    // Keeping factor here lets a second touch continue the peel from where it stands instead of
    // jumping back to flat.
    if (direction == mesh->direction) return;  // a peel in progress goes on
    factor = 0.0f;
    // The mesh is flattened while it still has the old direction; only then is the new one set and
    // the deformation begun.
    if (mesh->direction != FlipCardMesh::kNone) mesh->deformForTime(0.0f);
    mesh->direction = direction;
    mesh->deformBegan();
}

void FlipCard::flipStop() {
    flipping = false;
    targetFactor = 0.0f;
    // A peel beyond startFactor keeps its factor here; if autoRestore is on, update winds it back.
    // No handler is called from this method.
    if (factor <= startFactor) {
        factor = 0.0f;
        dirty = true;
    }
}

void FlipCard::setTouchEnabled(bool enabled) {
    // Without this return a second enable would register another listener and lose the pointer to
    // the first.
    if (enabled == touchEnabled) return;
    touchEnabled = enabled;
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    if (!enabled) {
        if (touchListener) {
            dispatcher->removeEventListener(touchListener);
            touchListener->release();
            touchListener = nullptr;
        }
        return;
    }
    touchListener = engine::EventListenerTouchOneByOne::create();
    // The card holds its own reference so that the pointer stays valid until the matching release
    // above.
    touchListener->retain();
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    touchListener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
    dispatcher->addEventListenerWithSceneGraphPriority(touchListener, this);
}

int FlipCard::directionAt(const engine::Vec2& p) const {
    const bool flat = mesh->direction == FlipCardMesh::kNone || factor <= 0.0f;
    const int column = bandAt(p.x, size.width, dirGroups, kLeftGroup, kRightGroup, mesh->direction, flat);
    // Rows: the top group comes first, then the bottom one.
    int row = 0;
    // bandAt tests its low group first, so the top group is handled here to take precedence over
    // the bottom one.
    if (whole(dirGroups, kTopGroup)) {
        row = p.y > size.height / 3.0f ? 2 : 1;
    } else {
        row = bandAt(p.y, size.height, dirGroups, kBottomGroup, kTopGroup, mesh->direction, flat);
    }
    return kRegionDirection[row][column];
}

bool FlipCard::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    // Cleared before the tests, so even a touch that is refused leaves the card free to restore
    // itself.
    flipping = false;
    const engine::Vec2 p = convertTouchToNodeSpace(touch);
    if (p.x < 0.0f || p.y < 0.0f || p.x > size.width || p.y > size.height) return false;
    const int direction = directionAt(p);
    // The middle region has no direction, and a direction outside dirMask is refused. Returning
    // false leaves the touch to other listeners.
    if (direction == FlipCardMesh::kNone || (direction & dirMask) == 0) return false;
    flipping = true;
    lastTouch = {p.x, p.y};
    setFlipDirection(static_cast<FlipCardMesh::FlipDirection>(direction));
    callStartHandler();
    return true;
}

void FlipCard::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    const engine::Vec2 p = convertTouchToNodeSpace(touch);
    const float dx = p.x - lastTouch.x;
    const float dy = p.y - lastTouch.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // lastTouch is left unchanged here, so several tiny moves add up until they reach one point.
    if (distance < kMinMove) return;
    const bool left = p.x < lastTouch.x;
    const bool right = p.x > lastTouch.x;
    const bool up = p.y > lastTouch.y;
    const bool down = p.y < lastTouch.y;
    // Whether the move carries the peel on, away from the edge or corner it started at. For
    // corners either axis is enough: from the bottom right, moving left or up counts.
    bool further = false;
    switch (mesh->direction) {
        case FlipCardMesh::kBottomRight: further = left || up; break;
        case FlipCardMesh::kBottom: further = p.y >= lastTouch.y; break;
        case FlipCardMesh::kBottomLeft: further = right || up; break;
        case FlipCardMesh::kLeft: further = right; break;
        case FlipCardMesh::kTopLeft: further = right || down; break;
        case FlipCardMesh::kTop: further = down; break;
        case FlipCardMesh::kTopRight: further = left || down; break;
        case FlipCardMesh::kRight: further = left; break;
        default: return;
    }
    if (further) {
        // Up to startFactor the peel follows at full rate, then at half. With a dragScale of 0.01,
        // a move of 10 points adds 0.1 before startFactor and 0.05 after it; moving back always
        // takes the halved amount.
        factor += factor < startFactor ? distance * dragScale : distance * dragScale * 0.5f;
    } else {
        factor -= distance * dragScale * 0.5f;
    }
    factor = std::clamp(factor, 0.0f, 1.0f);
    lastTouch = {p.x, p.y};
    dirty = true;
}

void FlipCard::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    flipping = false;
    // After the end was reached, lifting the finger reports neither a stop nor a restore.
    if (ended) return;
    callStopHandler();
    // The stop handler has already run, so a short peel reports stop and then restore. A longer
    // one stays open unless autoRestore winds it back in update.
    if (factor <= startFactor) {
        factor = 0.0f;
        dirty = true;
        callRestoreHandler();
    }
}

void FlipCard::onTouchCancelled(engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); }

void FlipCard::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void FlipCard::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void FlipCard::update(float dt) {
    if (ended) return;
    // A peel driven by the program, used only while touch is off. Factor changes by one unit per
    // second, and min and max stop it exactly at the target: 0.98 with a dt of 0.05 and a target
    // of 1 gives 1, not 1.03.
    if (flipping && !touchEnabled) {
        const float gap = targetFactor - factor;
        if (gap > kTargetEpsilon) {
            factor = std::min(factor + dt, targetFactor);
            dirty = true;
        } else if (gap < -kTargetEpsilon) {
            factor = std::max(factor - dt, targetFactor);
            dirty = true;
        }
    }
    // Winds a released peel back at the same speed and snaps it flat once it falls below
    // startFactor. The restore handler is called only in touch mode.
    if (!flipping && autoRestore && factor > 0.0f) {
        factor -= dt;
        if (factor < startFactor) {
            factor = 0.0f;
            if (touchEnabled) callRestoreHandler();
        }
        dirty = true;
    }
    if (!dirty) return;
    // The end and step handlers belong to touch mode; a peel driven by the program reaches its
    // target without calling them or setting ended.
    if (touchEnabled) {
        if (factor >= endFactor) {
            callEndHandler();
            ended = true;
        } else if (stepFactor > 0.0f) {
            // Steps are measured from the factor of the last report, in both directions. With
            // stepFactor 0.1 and a last report at 0.3, the next comes near 0.4 or 0.2; a jump to
            // 0.55 reports once and the following step counts from 0.55.
            if (factor - lastStepFactor >= stepFactor || factor - lastStepFactor <= -stepFactor) {
                callStepHandler();
                lastStepFactor = factor;
            } else if (factor <= 0.0f) {
                lastStepFactor = 0.0f;
            }
        }
    }
    // Also runs in the update that set ended, so the mesh takes its final shape before updates
    // stop.
    mesh->deformForTime(factor);
    dirty = false;
}

engine::Mat4 FlipCard::projection() const {
    // The translation applies first: it centers the card on the view axis and moves it in front of
    // the camera.
    return engine::Mat4::perspective(kFieldOfViewDegrees, size.width / size.height, kNear, kFar) *
           engine::Mat4::translation(-mesh->width / 2.0f, -mesh->height / 2.0f, -kCameraDistance);
}

void FlipCard::draw(engine::Renderer& /*renderer*/, const engine::AffineTransform& /*nodeToWorld*/) {
    // The mesh goes into the picture first; the child sprite drawn after shows it.
    onDraw();
}

void FlipCard::onDraw() {
    // The mesh still has the old shape here, so the last picture stays on screen until update has
    // caught up.
    if (dirty) return;
    render();
    renderTexture->updateWithImage(renderImage);
}

void FlipCard::render() {
    if (dirty) return;
    // Cleared to transparent, or the outline of the previous peel would remain around the new one.
    std::fill(renderImage.getData().begin(), renderImage.getData().end(), 0);
    engine::MeshRasterizer rasterizer(renderImage, static_cast<int>(size.width), static_cast<int>(size.height));
    rasterizer.setBlendFunc(blendFunc);
    rasterizer.setDepthTest(true);
    // Both strips index the same vertices. Culling drops the triangles of each strip that face
    // away from the camera, and the depth test lets the curled part cover what lies behind it.
    rasterizer.setCullBackFaces(true);
    const engine::Mat4 mvp = projection();
    // The rasterizer reads plain floats, so the mesh's vertex types must stay tightly packed
    // floats.
    const auto* positions = reinterpret_cast<const float*>(mesh->vertices());
    const auto* texCoords = reinterpret_cast<const float*>(mesh->textureArray());
    rasterizer.drawTriangleStrip(mvp, positions, texCoords, mesh->frontStrip(), mesh->stripLength(),
                                 frontTexture ? frontTexture->getImage() : nullptr, kFrontPlaceholder);
    rasterizer.drawTriangleStrip(mvp, positions, texCoords, mesh->backStrip(), mesh->stripLength(),
                                 backTexture ? backTexture->getImage() : nullptr, kBackPlaceholder);
}

void FlipCard::_worldToScreen(const Vertex3f& v, const engine::Mat4& p, const engine::Size& viewport, Vertex2f& out) {
    const float* m = p.m;
    // The divide by w gives the perspective; the result from -1 to 1 is then mapped to the
    // viewport, so 0 lands at 100 in a width of 200. A point whose w is 0 has no valid result.
    const float q = 1.0f / (m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15]);
    out.x = viewport.width * ((m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12]) * q + 1.0f) * 0.5f;
    out.y = viewport.height * ((m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13]) * q + 1.0f) * 0.5f;
}

// Projects the corners of the flat card, whatever the current peel, so the answer is the size seen
// on screen and smaller than the node's own size.
engine::Size FlipCard::getCardRealSize() const {
    const engine::Mat4 p = projection();
    const float w = mesh->width;
    const float h = mesh->height;
    Vertex2f corners[4];
    const Vertex3f points[4] = {{0, 0, 0}, {0, h, 0}, {w, h, 0}, {w, 0, 0}};
    for (int i = 0; i < 4; ++i) _worldToScreen(points[i], p, size, corners[i]);
    return engine::Size(std::fabs(corners[3].x - corners[0].x), std::fabs(corners[1].y - corners[0].y));
}

std::string FlipCard::getDescription() const {
    char text[96];
    std::snprintf(text, sizeof text, "factor=%.3f direction=%d%s", static_cast<double>(factor), mesh->direction,
                  ended ? " ended" : "");
    return text;
}

}  // namespace kzq
