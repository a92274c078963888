// A progress bar over a sprite: it shows the part of the sprite that the percentage
// uncovers. Bar type: along each axis the shown share is (1 - rate) + rate x percent
// / 100 of the sprite, growing out of the midpoint (midpoint (0, 0.5) with rate
// (1, 0) fills left to right). The sprite is drawn by the bar, not added as a child.
// ProgressFromTo runs it. Anchor (0.5, 0.5); content size = the sprite's.
#pragma once

#include <string>

#include "engine/actions/ProgressTarget.h"
#include "engine/nodes/Node.h"

namespace engine {

class Sprite;

class ProgressTimer : public Node, public ProgressTarget {
public:
    // How the sprite is uncovered: a bar is the only kind.
    enum class Type { BAR };

    // A bar over the sprite (kept with a reference), at 0 %; null sprite: logged, null.
    static ProgressTimer* create(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_; }
    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    // Where the bar grows from, as a share of the sprite (each axis clamped to 0 .. 1).
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    // How much each axis follows the percentage (clamped to 0 .. 1); 0 keeps it whole.
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    // 0 .. 100 (clamped).
    void setPercentage(float percent) override;
    float getPercentage() const override { return percentage_; }
    // The shown part of the sprite in the bar's points.
    Rect getVisibleRect() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    std::string getDescription() const override;

protected:
    ProgressTimer() = default;
    ~ProgressTimer() override;

private:
    Sprite* sprite_ = nullptr;  // held
    Type type_ = Type::BAR;
    Vec2 midpoint_ = Vec2(0.5f, 0.5f);
    Vec2 barChangeRate_ = Vec2(1.0f, 1.0f);
    float percentage_ = 0.0f;
};

}  // namespace engine
