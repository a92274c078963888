/*
 * Keeps a map from class name to NodeLoader and owns one reference for each entry. Registration
 * retains; replacement, unregistering and purge release, and the destructor purges, so the
 * references balance over the library's life. Lookups hand out plain pointers without a reference.
 * The default library is an empty one on which the engine's loaders are registered by the same
 * route as game loaders.
 */
#include "engine/reader/NodeLoaderLibrary.h"

#include <new>

#include "engine/Log.h"
#include "engine/reader/ClippingNodeLoader.h"
#include "engine/reader/ControlButtonLoader.h"
#include "engine/reader/DrawNodeLoader.h"
#include "engine/reader/LabelAtlasLoader.h"
#include "engine/reader/LabelLoader.h"
#include "engine/reader/LayerColorLoader.h"
#include "engine/reader/LayerLoader.h"
#include "engine/reader/MenuItemImageLoader.h"
#include "engine/reader/MenuItemSpriteLoader.h"
#include "engine/reader/MenuLoader.h"
#include "engine/reader/NodeLoader.h"
#include "engine/reader/ParticleSystemLoader.h"
#include "engine/reader/ProgressTimerLoader.h"
#include "engine/reader/RenderTextureLoader.h"
#include "engine/reader/Scale9SpriteLoader.h"
#include "engine/reader/SceneLoader.h"
#include "engine/reader/ScrollViewLoader.h"
#include "engine/reader/SpriteLoader.h"

namespace engine {

NodeLoaderLibrary* NodeLoaderLibrary::create() {
    auto* library = new (std::nothrow) NodeLoaderLibrary();
    if (library) library->autorelease();
    return library;
}

NodeLoaderLibrary* NodeLoaderLibrary::createDefault() {
    NodeLoaderLibrary* library = create();
    if (library) library->registerDefaultNodeLoaders();
    return library;
}

NodeLoaderLibrary::~NodeLoaderLibrary() { purge(); }

// The loaders arrive autoreleased, so the reference taken by registerNodeLoader is what keeps them
// past the pool's next drain. If one cannot be allocated, loader() gives null, which is logged and
// skipped, and the remaining classes are still registered. A game loader already registered under
// one of these names, such as "Sprite", is replaced.
void NodeLoaderLibrary::registerDefaultNodeLoaders() {
    registerNodeLoader("Node", NodeLoader::loader());
    registerNodeLoader("Layer", LayerLoader::loader());
    registerNodeLoader("LayerColor", LayerColorLoader::loader());
    registerNodeLoader("Scene", SceneLoader::loader());
    registerNodeLoader("Sprite", SpriteLoader::loader());
    registerNodeLoader("Label", LabelLoader::loader());
    registerNodeLoader("LabelAtlas", LabelAtlasLoader::loader());
    registerNodeLoader("Menu", MenuLoader::loader());
    registerNodeLoader("MenuItemSprite", MenuItemSpriteLoader::loader());
    registerNodeLoader("MenuItemImage", MenuItemImageLoader::loader());
    registerNodeLoader("ControlButton", ControlButtonLoader::loader());
    registerNodeLoader("Scale9Sprite", Scale9SpriteLoader::loader());
    registerNodeLoader("ClippingNode", ClippingNodeLoader::loader());
    registerNodeLoader("DrawNode", DrawNodeLoader::loader());
    registerNodeLoader("ProgressTimer", ProgressTimerLoader::loader());
    registerNodeLoader("ScrollView", ScrollViewLoader::loader());
    registerNodeLoader("RenderTexture", RenderTextureLoader::loader());
    registerNodeLoader("ParticleSystem", ParticleSystemLoader::loader());
}

void NodeLoaderLibrary::registerNodeLoader(const std::string& className, NodeLoader* loader) {
    if (className.empty() || !loader) {
        log("error:NodeLoaderLibrary::registerNodeLoader, empty class name or null loader, class=%s",
            className.c_str());
        return;
    }
    // Retaining first matters when the same loader is registered again: a count of 1 goes to 2 and
    // back to 1, whereas releasing first would reach 0 and destroy it.
    loader->retain();
    auto it = loaders_.find(className);
    if (it != loaders_.end()) {
        it->second->release();
        it->second = loader;
    } else {
        loaders_.emplace(className, loader);
    }
}

void NodeLoaderLibrary::unregisterNodeLoader(const std::string& className) {
    auto it = loaders_.find(className);
    if (it == loaders_.end()) return;
    // The pointer is saved because erase invalidates the iterator; the entry is gone before
    // release may destroy the loader.
    NodeLoader* loader = it->second;
    loaders_.erase(it);
    loader->release();
}

// The result is borrowed; retain it if it must survive a later replacement, unregistering or
// purge.
NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& className) const {
    auto it = loaders_.find(className);
    return it == loaders_.end() ? nullptr : it->second;
}

std::vector<std::string> NodeLoaderLibrary::getClassNames() const {
    std::vector<std::string> names;
    names.reserve(loaders_.size());
    for (const auto& entry : loaders_) names.push_back(entry.first);
    return names;
}

void NodeLoaderLibrary::purge() {
    // Swapping empties loaders_ before the first release, so a loader's destructor that comes back
    // to the library finds no entry already released. The library can be filled again afterwards.
    std::map<std::string, NodeLoader*> loaders;
    loaders.swap(loaders_);
    for (auto& entry : loaders) entry.second->release();
}

}  // namespace engine
