// The node loader of class "Node": makes the node of a scene-file entry (the node
// factory) and sets the properties every node kind shares. Loaders of other kinds
// derive from it; a game view's loader overrides only createNode to make its view.
#pragma once

#include <string>
#include <vector>

#include "engine/Value.h"
#include "engine/base/Ref.h"
#include "engine/math/Size.h"

namespace engine {

class Node;
class NodeLoaderLibrary;
class Scene;
class SceneReader;

class NodeLoader : public Ref {
public:
    // A new loader, autoreleased.
    static NodeLoader* loader();

    // The node factory: a new node (autoreleased) for an entry of this loader's
    // class, before its properties are set; `parent` is the node it will join (null
    // for the root). Null fails the read.
    virtual Node* createNode(Node* parent, SceneReader* reader);

    // The property names this loader sets, in the order they are applied. A
    // derived loader adds its own before or after the base's.
    virtual void getPropertyNames(std::vector<std::string>& names) const;
    // Sets one property on the node; `reader` gives the parent's size for relative
    // layout and resolves selectors. Returns false when the value has the wrong
    // form (the reader logs it and goes on).
    virtual bool onHandleProperty(Node* node, const std::string& name, const Value& value, SceneReader* reader);
    // The node the entry's children are added to, whose size is their parent size:
    // the node itself unless the kind keeps a content node.
    virtual Node* getChildContainer(Node* node) const;

    // Reads `file` with a reader on `library` (no outside assigner, resolver or
    // listener) and the owner; the root must be made by this loader. The root,
    // autoreleased and not in the scene graph, or null (logged) when the file cannot
    // be read or its root is of another class. Without a parent size the window's
    // size is the root's parent size.
    Node* readNodeGraph(NodeLoaderLibrary* library, const std::string& file, Ref* owner);
    Node* readNodeGraph(NodeLoaderLibrary* library, const std::string& file, Ref* owner, const Size& parentSize);
    // The same root in a new scene (autoreleased), or null.
    Scene* readScene(NodeLoaderLibrary* library, const std::string& file, Ref* owner);

protected:
    NodeLoader() = default;

    // The loader() of every loader: the new loader autoreleased (null stays null).
    template <class T>
    static T* autoreleased(T* loader) {
        if (loader) loader->autorelease();
        return loader;
    }
};

}  // namespace engine
