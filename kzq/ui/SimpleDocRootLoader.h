// Reads a scene file into a node or a scene through the process-wide loader library,
// with no outside member binder, selector resolver or loaded listener: for files
// that carry only an animation ("ccb/SpinCoinAnim.ccbi") or whose root class binds
// itself.
#pragma once

namespace engine {
class Node;
class Ref;
class Scene;
class Size;
}  // namespace engine

namespace kzq {

class SimpleDocRootLoader {
public:
    // The file's root (autoreleased, in no scene graph), its members and selectors
    // bound to the root or the owner; null (logged) when the file cannot be read.
    // `parentSize` is what the root's relative position and size are taken against
    // (the window's size when not given).
    static engine::Node* loadNode(const char* file, engine::Ref* owner);
    static engine::Node* loadNode(const char* file, const engine::Size& parentSize, engine::Ref* owner);
    // The same root in a new scene (autoreleased), or null.
    static engine::Scene* loadScene(const char* file, engine::Ref* owner);
    static engine::Scene* loadScene(const char* file, const engine::Size& parentSize, engine::Ref* owner);
};

}  // namespace kzq
