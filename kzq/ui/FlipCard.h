// A card the player peels from one of its corners or edges, like a sticker or
// a page: a grid mesh in 3D curled by a deform factor from 0 (flat) to 1
// (fully peeled), the front face one texture and the underside another. Each
// drawn frame the mesh is drawn into an off-screen texture of the card's size
// that a child sprite shows. A program can drive the factor instead of touch.
// Handlers report the start of a peel, each step, its stop, its return to
// flat and its end. Game thread only.
#pragma once

#include <string>

#include "engine/Image.h"
#include "engine/math/Mat4.h"
#include "engine/math/Size.h"
#include "engine/nodes/Node.h"
#include "engine/render/BlendFunc.h"
#include "kzq/ui/FlipCardMesh.h"
#include "kzq/ui/Vertex2f.h"

namespace engine {
class CallFunc;
class Event;
class EventListenerTouchOneByOne;
class Sprite;
class Texture2D;
class Touch;
}  // namespace engine

namespace kzq {

class FlipCard : public engine::Node {
public:
    // Direction groups: the bottom row, the top row, the left and the right column.
    static constexpr int kBottomGroup = 7;
    static constexpr int kTopGroup = 112;
    static constexpr int kLeftGroup = 28;
    static constexpr int kRightGroup = 193;

    // A new card of that size in points, autoreleased; null when its
    // off-screen texture cannot be made.
    static FlipCard* create(const engine::Size& size);
    bool initWithSize(const engine::Size& size);

    // The face textures from the engine's texture cache (loaded when needed;
    // art not on disk draws as a placeholder).
    void loadFrontTexture(const std::string& path);
    void loadBackTexture(const std::string& path);

    // Starts peeling in a direction; a peel of the same direction goes on from
    // its factor, another first flattens the card.
    void setFlipDirection(FlipCardMesh::FlipDirection direction);
    // The directions touch may peel (FlipDirection bits; 0, the default, none).
    void setEnableFlipDirMask(int mask);
    // Ends a program-driven peel: target 0, and back to flat at or below the
    // start factor.
    void flipStop();

    // Where a program-driven peel goes (clamped to 0..1), the factor distance
    // between step reports (0: none), the factor below which a drag is twice as
    // fast and a release flattens the card (0.1), and the one that ends it (1).
    void setTargetFactor(float factor);
    void setStepFactor(float factor) { stepFactor = factor; }
    void setStartFactor(float factor) { startFactor = factor; }
    void setEndFactor(float factor) { endFactor = factor; }
    float getFactor() const { return factor; }

    // Handlers (null clears): the card keeps a reference and runs the function.
    void setStepHandler(engine::CallFunc* handler);
    void setEndHandler(engine::CallFunc* handler);
    void setFlipStartHandler(engine::CallFunc* handler);
    void setFlipStopHandler(engine::CallFunc* handler);
    void setFlipRestoreHandler(engine::CallFunc* handler);

    // Touch drives the card (a swallowing listener at scene-graph priority).
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled; }
    const engine::BlendFunc& getBlendFunc() const { return blendFunc; }
    void setBlendFunc(const engine::BlendFunc& blend) { blendFunc = blend; }

    // The on-screen size in points of the flat card inside the node.
    engine::Size getCardRealSize() const;
    // A mesh point through the projection P into a viewport of size.
    static void _worldToScreen(const Vertex3f& v, const engine::Mat4& p, const engine::Size& size, Vertex2f& out);

    const FlipCardMesh& getMesh() const { return *mesh; }
    // The off-screen picture as last drawn (rows bottom up, as the sprite
    // shows it flipped).
    const engine::Image& getRenderImage() const { return renderImage; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) override;
    std::string getDescription() const override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    virtual void callStepHandler();
    virtual void callEndHandler();
    virtual void callStartHandler();
    virtual void callStopHandler();
    virtual void callRestoreHandler();

protected:
    FlipCard();
    ~FlipCard() override;

    // A mesh for the card's size, curled by the cylinder deformer.
    void createMesh();
    // Draws the mesh into the off-screen picture (nothing while dirty).
    void render();
    void onDraw();

private:
    // The projection of the card's mesh: perspective times the centring move.
    engine::Mat4 projection() const;
    // The peel direction of a touch point in node space (0: none).
    int directionAt(const engine::Vec2& point) const;
    void replace(engine::CallFunc*& slot, engine::CallFunc* handler);
    void replaceTexture(engine::Texture2D*& slot, std::string& pathSlot, const std::string& path);

    bool dirty = false;
    bool touchEnabled = false;
    engine::Size size;
    std::string frontTexturePath;
    std::string backTexturePath;
    engine::Texture2D* frontTexture = nullptr;  // held
    engine::Texture2D* backTexture = nullptr;   // held
    int dirMask = 0;
    int dirGroups = 0;
    std::unique_ptr<FlipCardMesh> mesh;
    engine::Image renderImage;                   // the pixels the mesh is drawn into
    engine::Texture2D* renderTexture = nullptr;  // held; shows renderImage
    engine::BlendFunc blendFunc = engine::BlendFunc::alphaPremultiplied();
    engine::Sprite* sprite = nullptr;                             // child
    engine::EventListenerTouchOneByOne* touchListener = nullptr;  // held
    Vertex2f lastTouch;
    bool flipping = false;
    float dragScale = 0.01f;
    float lastStepFactor = 0.0f;
    float factor = 0.0f;
    float targetFactor = 0.0f;
    float stepFactor = 0.0f;
    engine::CallFunc* stepHandler = nullptr;
    float startFactor = 0.1f;
    float endFactor = 1.0f;
    engine::CallFunc* endHandler = nullptr;
    bool ended = false;
    // A released card flattens by itself; nothing sets it.
    bool autoRestore = false;
    engine::CallFunc* flipStartHandler = nullptr;
    engine::CallFunc* flipStopHandler = nullptr;
    engine::CallFunc* flipRestoreHandler = nullptr;
};

}  // namespace kzq
