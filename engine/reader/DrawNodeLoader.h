// The node loader of class "DrawNode": the filled and outlined polygons it draws.
#pragma once

#include "engine/reader/NodeLoader.h"

namespace engine {

class DrawNodeLoader : public NodeLoader {
public:
    // A new loader, autoreleased.
    static DrawNodeLoader* loader();

    Node* createNode(Node* parent, SceneReader* reader) override;
    void getPropertyNames(std::vector<std::string>& names) const override;
    bool onHandleProperty(Node* node, const std::string& name, const Value& value, SceneReader* reader) override;

protected:
    DrawNodeLoader() = default;
};

}  // namespace engine
