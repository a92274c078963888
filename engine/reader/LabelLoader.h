// The node loader of class "Label": a system-font text with its box and alignments.
#pragma once

#include "engine/reader/NodeLoader.h"

namespace engine {

class LabelLoader : public NodeLoader {
public:
    // A new loader, autoreleased.
    static LabelLoader* loader();

    Node* createNode(Node* parent, SceneReader* reader) override;
    void getPropertyNames(std::vector<std::string>& names) const override;
    bool onHandleProperty(Node* node, const std::string& name, const Value& value, SceneReader* reader) override;

protected:
    LabelLoader() = default;
};

}  // namespace engine
