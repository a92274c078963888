#include "engine/reader/NodeLoaderLibrary.h"

#include <new>

#include "engine/Log.h"
#include "engine/reader/LayerColorLoader.h"
#include "engine/reader/LayerLoader.h"
#include "engine/reader/NodeLoader.h"
#include "engine/reader/SceneLoader.h"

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

void NodeLoaderLibrary::registerDefaultNodeLoaders() {
    registerNodeLoader("Node", NodeLoader::loader());
    registerNodeLoader("Layer", LayerLoader::loader());
    registerNodeLoader("LayerColor", LayerColorLoader::loader());
    registerNodeLoader("Scene", SceneLoader::loader());
}

void NodeLoaderLibrary::registerNodeLoader(const std::string& className, NodeLoader* loader) {
    if (className.empty() || !loader) {
        log("error:NodeLoaderLibrary::registerNodeLoader, empty class name or null loader, class=%s",
            className.c_str());
        return;
    }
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
    NodeLoader* loader = it->second;
    loaders_.erase(it);
    loader->release();
}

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
    std::map<std::string, NodeLoader*> loaders;
    loaders.swap(loaders_);
    for (auto& entry : loaders) entry.second->release();
}

}  // namespace engine
