// Making the screens' nodes: a new node of a class, initialised and
// autoreleased, and a new scene holding a node.
#pragma once

#include <new>

#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"

// A new autoreleased T after its init(); null when init() fails.
template <class T>
T* createNode() {
    auto* node = new (std::nothrow) T();
    if (node != nullptr && node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

// A new autoreleased scene with content as its child (none when content is null).
inline engine::Scene* sceneHolding(engine::Node* content) {
    engine::Scene* scene = engine::Scene::create();
    if (scene != nullptr && content != nullptr) scene->addChild(content);
    return scene;
}
