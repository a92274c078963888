// The node-loader library: the registry from the class names a scene file uses to
// the loaders that build them. The default library holds the engine's own loaders;
// game loaders register themselves under their view's class name.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class NodeLoader;

class NodeLoaderLibrary : public Ref {
public:
    // An empty library, autoreleased.
    static NodeLoaderLibrary* create();
    // A library holding the engine's loaders (registerDefaultNodeLoaders), autoreleased.
    static NodeLoaderLibrary* createDefault();

    // Registers the engine's loaders under their class names, replacing what is
    // registered under those names: "Node", "Layer", "LayerColor", "Scene", "Sprite",
    // "Label", "LabelAtlas", "Menu", "MenuItemSprite", "MenuItemImage",
    // "ControlButton", "Scale9Sprite", "ClippingNode", "DrawNode", "ProgressTimer",
    // "ScrollView", "RenderTexture", "ParticleSystem".
    void registerDefaultNodeLoaders();
    // Registers `loader` (taking a reference) under the class name, replacing (and
    // releasing) the one there. An empty name or a null loader is logged and ignored.
    void registerNodeLoader(const std::string& className, NodeLoader* loader);
    // Drops the loader of the class name; unknown names are ignored.
    void unregisterNodeLoader(const std::string& className);
    // The loader of the class name, or null.
    NodeLoader* getNodeLoader(const std::string& className) const;
    // The registered class names in ascending byte order.
    std::vector<std::string> getClassNames() const;
    // Drops every loader.
    void purge();

protected:
    NodeLoaderLibrary() = default;
    ~NodeLoaderLibrary() override;

private:
    std::map<std::string, NodeLoader*> loaders_;  // held
};

}  // namespace engine
