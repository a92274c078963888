// The node loader of class "ParticleSystem": an emitter from its description file
// (or of a particle count), with its timing and self-removal.
#pragma once

#include "engine/reader/NodeLoader.h"

namespace engine {

class ParticleSystemLoader : public NodeLoader {
public:
    // A new loader, autoreleased.
    static ParticleSystemLoader* loader();

    Node* createNode(Node* parent, SceneReader* reader) override;
    void getPropertyNames(std::vector<std::string>& names) const override;
    bool onHandleProperty(Node* node, const std::string& name, const Value& value, SceneReader* reader) override;

protected:
    ParticleSystemLoader() = default;
};

}  // namespace engine
