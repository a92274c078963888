/*
 * Simulates an emitter as a list of particle ages that one timer advances every frame. That timer
 * calls step(), which ages the particles, drops the expired ones, then emits new ones while the
 * system is active. Both create functions run init() first, which starts the timer, and then fill
 * in the settings. stopSystem() ends emission only, so the timer keeps running until the last
 * particle has died.
 */
#include "engine/nodes/ParticleSystem.h"

#include <algorithm>
#include <cstdio>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {
namespace {

const char* const kStepKey = "ParticleSystem.step";

const Value& field(const ValueMap& map, const char* key) {
    const auto found = map.find(key);
    return found == map.end() ? Value::null() : found->second;
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    const ValueMap map = FileUtils::getInstance()->getValueMapFromFile(plistFile);
    if (map.empty()) {
        log("error:ParticleSystem::create, missing or empty emitter file, file=%s", plistFile.c_str());
        return nullptr;
    }
    auto* system = new ParticleSystem();
    system->init();
    system->setDuration(field(map, "duration").asFloat());
    system->setLife(field(map, "particleLifespan").asFloat());
    system->setLifeVar(field(map, "particleLifespanVariance").asFloat());
    // Life and maximum must be set before the rate, which reads their clamped values: 200
    // particles living 4 s give 50 a second. A life of 0 would divide by zero, so the maximum
    // itself becomes the rate.
    system->setTotalParticles(field(map, "maxParticles").asInt());
    system->setEmissionRate(system->life_ > 0.0f ? static_cast<float>(system->totalParticles_) / system->life_
                                                 : static_cast<float>(system->totalParticles_));
    system->setTextureFile(field(map, "textureFileName").asString());
    system->autorelease();
    return system;
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int count) {
    auto* system = new ParticleSystem();
    system->init();
    system->setTotalParticles(count);
    system->setEmissionRate(static_cast<float>(system->totalParticles_));
    system->autorelease();
    return system;
}

bool ParticleSystem::init() {
    if (!Node::init()) return false;
    schedule([this](float dt) { step(dt); }, 0.0f, kStepKey);
    return true;
}

void ParticleSystem::setLife(float seconds) { life_ = std::max(0.0f, seconds); }

void ParticleSystem::setTotalParticles(int count) {
    totalParticles_ = std::max(0, count);
    // New particles are appended, so shrinking the list drops the youngest ones.
    if (ages_.size() > static_cast<size_t>(totalParticles_)) ages_.resize(static_cast<size_t>(totalParticles_));
}

void ParticleSystem::stopSystem() {
    active_ = false;
    emitCarry_ = 0.0f;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0.0f;
    emitCarry_ = 0.0f;
    ages_.clear();
    // The timer is gone after auto-removal or a clean-up; otherwise the running one is kept.
    if (!isScheduled(kStepKey)) schedule([this](float dt) { step(dt); }, 0.0f, kStepKey);
}

void ParticleSystem::step(float dt) {
    for (float& age : ages_) age += dt;
    ages_.erase(std::remove_if(ages_.begin(), ages_.end(), [this](float age) { return age >= life_; }), ages_.end());
    if (active_) {
        elapsed_ += dt;
        // Fractions of a particle carry over between frames: at 10 a second, a 0.25 s frame adds
        // 2.5, emits 2 and keeps 0.5.
        emitCarry_ += emissionRate_ * dt;
        while (emitCarry_ >= 1.0f && ages_.size() < static_cast<size_t>(totalParticles_)) {
            ages_.push_back(0.0f);
            emitCarry_ -= 1.0f;
        }
        // At the limit the backlog is discarded, or it would burst out as soon as particles died.
        if (ages_.size() >= static_cast<size_t>(totalParticles_)) emitCarry_ = 0.0f;
        if (duration_ != kDurationInfinity && elapsed_ >= duration_) stopSystem();
        return;
    }
    if (ages_.empty() && autoRemoveOnFinish_) {
        unschedule(kStepKey);
        // Kept last, as the parent's reference may be the only one holding this node.
        removeFromParent();
    }
}

std::string ParticleSystem::getDescription() const {
    char text[96];
    std::snprintf(text, sizeof(text), "particles=%d%s%s", getParticleCount(), active_ ? " active" : "",
                  autoRemoveOnFinish_ ? " auto-remove" : "");
    return text;
}

}  // namespace engine
