// The node loader of class "Menu": a layer that takes the touches of its menu items.
#pragma once

#include "engine/reader/LayerLoader.h"

namespace engine {

class MenuLoader : public LayerLoader {
public:
    // A new loader, autoreleased.
    static MenuLoader* loader();

    Node* createNode(Node* parent, SceneReader* reader) override;
    void getPropertyNames(std::vector<std::string>& names) const override;
    bool onHandleProperty(Node* node, const std::string& name, const Value& value, SceneReader* reader) override;

protected:
    MenuLoader() = default;
};

}  // namespace engine
