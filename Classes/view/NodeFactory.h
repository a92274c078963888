// Making the screens' nodes: a new node of a class, initialised and
// autoreleased; a new popup dimmed like every popup; and a new scene holding a node.
#pragma once

#include <new>

#include "engine/base/Color4B.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"

// The dim colour of every modal and flash popup.
constexpr engine::Color4B kPopupDimColour(0, 0, 0, 120);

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

// A new autoreleased popup T (a kzq::ModalLayer) dimming with kPopupDimColour; null
// when its initialisation fails. T's constructor sets its pop-in and durations.
template <class T>
T* createPopup() {
    auto* popup = new (std::nothrow) T();
    if (popup != nullptr && popup->initWithColor(kPopupDimColour)) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

// A new autoreleased scene with content as its child (none when content is null).
inline engine::Scene* sceneHolding(engine::Node* content) {
    engine::Scene* scene = engine::Scene::create();
    if (scene != nullptr && content != nullptr) scene->addChild(content);
    return scene;
}
