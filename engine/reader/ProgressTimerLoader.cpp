/*
 * Makes a progress bar over a sprite and sets its type, midpoint, change rate and percentage. The
 * sprite goes in at creation, so createNode looks it up in the reader's properties, and the later
 * sprite property only reports whether its value gives a frame. Type comes early in the list and
 * percentage last, after the settings that shape the bar.
 */
#include "engine/reader/ProgressTimerLoader.h"

#include <new>

#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/reader/SceneImage.h"
#include "engine/reader/SceneProperty.h"
#include "engine/reader/SceneReader.h"

namespace engine {

ProgressTimerLoader* ProgressTimerLoader::loader() { return autoreleased(new (std::nothrow) ProgressTimerLoader()); }

// The bar needs its sprite when made; without one it starts on an empty sprite.
Node* ProgressTimerLoader::createNode(Node*, SceneReader* reader) {
    Sprite* sprite = SceneImage::toSprite(SceneProperty::member(reader->getProperties(), "sprite"));
    return ProgressTimer::create(sprite ? sprite : Sprite::create());
}

void ProgressTimerLoader::getPropertyNames(std::vector<std::string>& names) const {
    names.insert(names.end(), {"sprite", "type"});
    NodeLoader::getPropertyNames(names);
    names.insert(names.end(), {"midpoint", "barChangeRate", "percentage"});
}

bool ProgressTimerLoader::onHandleProperty(Node* node, const std::string& name, const Value& value,
                                           SceneReader* reader) {
    auto* bar = dynamic_cast<ProgressTimer*>(node);
    if (!bar) return NodeLoader::onHandleProperty(node, name, value, reader);
    // No sprite is set here: a false result only reports the value, and the bar keeps the sprite
    // it was made with.
    if (name == "sprite") return SceneImage::toSpriteFrame(value) != nullptr;  // taken by createNode
    if (name == "type") {
        std::string type;
        // "bar" is the one type accepted; other text leaves the type as it was.
        if (!SceneProperty::toString(value, type) || type != "bar") return false;
        bar->setType(ProgressTimer::Type::BAR);
        return true;
    }
    if (name == "midpoint" || name == "barChangeRate") {
        Vec2 point;
        if (!SceneProperty::toVec2(value, point)) return false;
        if (name == "midpoint") {
            bar->setMidpoint(point);
        } else {
            bar->setBarChangeRate(point);
        }
        return true;
    }
    if (name == "percentage") {
        float percent = 0.0f;
        // Both ends count: 0 and 100 are set, while 100.5 is refused instead of being clamped.
        if (!SceneProperty::toFloat(value, percent) || percent < 0.0f || percent > 100.0f) return false;
        bar->setPercentage(percent);
        return true;
    }
    return NodeLoader::onHandleProperty(node, name, value, reader);
}

}  // namespace engine
