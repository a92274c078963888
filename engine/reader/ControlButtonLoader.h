// The node loader of class "ControlButton": titles, title colours and nine-patch
// backgrounds per state, and the control selector bound to the events the file names.
#pragma once

#include "engine/reader/LayerLoader.h"

namespace engine {

class ControlButtonLoader : public LayerLoader {
public:
    // A new loader, autoreleased.
    static ControlButtonLoader* loader();

    Node* createNode(Node* parent, SceneReader* reader) override;
    void getPropertyNames(std::vector<std::string>& names) const override;
    bool onHandleProperty(Node* node, const std::string& name, const Value& value, SceneReader* reader) override;

protected:
    ControlButtonLoader() = default;
};

}  // namespace engine
