// The loaded notification: a node that implements it hears, once, that the scene
// reader has read it with everything below it and bound their members.
#pragma once

namespace engine {

class Node;
class NodeLoader;

class NodeLoaderListener {
public:
    virtual ~NodeLoaderListener() = default;

    // `node` (this object as a node, or the root when the listener was handed to the
    // reader) and its whole subtree are read, their properties set and their
    // members and selectors bound; `nodeLoader` made it. The root hears it last.
    virtual void onNodeLoaded(Node* node, NodeLoader* nodeLoader) = 0;
};

}  // namespace engine
