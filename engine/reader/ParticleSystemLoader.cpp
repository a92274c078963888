/*
 * Makes an emitter from a description file or, failing that, from a particle count, then applies
 * the entry's own values on top. createNode reads file and totalParticles straight from the
 * reader's properties, because the choice is made before the node has any property set. When the
 * same names come round to onHandleProperty, file is only checked, while totalParticles is set on
 * the emitter.
 */
#include "engine/reader/ParticleSystemLoader.h"

#include <new>

#include "engine/nodes/ParticleSystem.h"
#include "engine/reader/SceneProperty.h"
#include "engine/reader/SceneReader.h"

namespace engine {

ParticleSystemLoader* ParticleSystemLoader::loader() { return autoreleased(new (std::nothrow) ParticleSystemLoader()); }

// The emitter of the description file; without one (or when it cannot be read,
// which the system logs) an emitter of the file's particle count, so the scene
// still builds.
Node* ParticleSystemLoader::createNode(Node*, SceneReader* reader) {
    const Value& properties = reader->getProperties();
    std::string file;
    if (SceneProperty::toString(SceneProperty::member(properties, "file"), file) && !file.empty()) {
        if (ParticleSystem* system = ParticleSystem::create(file)) return system;
    }
    int count = 0;
    // A bad count does not stop the build: -5 becomes 0 here, and when the handler later refuses
    // -5 the emitter keeps its 0.
    SceneProperty::toInt(SceneProperty::member(properties, "totalParticles"), count);
    return ParticleSystem::createWithTotalParticles(count < 0 ? 0 : count);
}

void ParticleSystemLoader::getPropertyNames(std::vector<std::string>& names) const {
    names.push_back("file");
    NodeLoader::getPropertyNames(names);
    names.insert(names.end(), {"totalParticles", "duration", "life", "lifeVar", "emissionRate", "textureFile",
                               "autoRemoveOnFinish"});
}

bool ParticleSystemLoader::onHandleProperty(Node* node, const std::string& name, const Value& value,
                                            SceneReader* reader) {
    auto* system = dynamic_cast<ParticleSystem*>(node);
    if (!system) return NodeLoader::onHandleProperty(node, name, value, reader);
    std::string text;
    // Claiming file here keeps it from NodeLoader, which does not know the name and would report a
    // good value as wrong.
    if (name == "file" || name == "textureFile") {
        if (!SceneProperty::toString(value, text)) return false;
        if (name == "textureFile") system->setTextureFile(text);  // the file was taken by createNode
        return true;
    }
    if (name == "totalParticles") {
        int count = 0;
        if (!SceneProperty::toInt(value, count) || count < 0) return false;
        system->setTotalParticles(count);
        return true;
    }
    if (name == "autoRemoveOnFinish") {
        bool remove = false;
        if (!SceneProperty::toBool(value, remove)) return false;
        system->setAutoRemoveOnFinish(remove);
        return true;
    }
    float number = 0.0f;
    if (name == "duration" || name == "life" || name == "lifeVar" || name == "emissionRate") {
        if (!SceneProperty::toFloat(value, number)) return false;
        if (name == "duration") {
            // A negative duration passes only if it equals kDurationInfinity exactly. The other
            // three values have no such marker and are refused when negative, while 0 is accepted
            // for all four.
            if (number < 0.0f && number != ParticleSystem::kDurationInfinity) return false;
            system->setDuration(number);
        } else if (number < 0.0f) {
            return false;
        } else if (name == "life") {
            system->setLife(number);
        } else if (name == "lifeVar") {
            system->setLifeVar(number);
        } else {
            system->setEmissionRate(number);
        }
        return true;
    }
    return NodeLoader::onHandleProperty(node, name, value, reader);
}

}  // namespace engine
