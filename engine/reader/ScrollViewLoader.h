// The node loader of class "ScrollView": a view over a container; the entry's children
// go into the container and take its size as their parent size.
#pragma once

#include "engine/reader/LayerLoader.h"

namespace engine {

class ScrollViewLoader : public LayerLoader {
public:
    // A new loader, autoreleased.
    static ScrollViewLoader* loader();

    Node* createNode(Node* parent, SceneReader* reader) override;
    void getPropertyNames(std::vector<std::string>& names) const override;
    bool onHandleProperty(Node* node, const std::string& name, const Value& value, SceneReader* reader) override;
    Node* getChildContainer(Node* node) const override;

protected:
    ScrollViewLoader() = default;
};

}  // namespace engine
