// A particle emitter, simulated by count only (particles are not drawn): it emits
// `emission rate` particles a second for `duration` seconds (for ever when the
// duration is kDurationInfinity), each living `life` seconds (the variance is kept
// but not applied, so runs are deterministic). With auto-remove on it removes itself
// from its parent (with clean-up) on the first frame after it stopped emitting and
// its last particle died. The simulation runs while the node is on stage.
#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Node.h"

namespace engine {

class ParticleSystem : public Node {
public:
    static constexpr float kDurationInfinity = -1.0f;

    // A system read from an emitter property list: "duration", "particleLifespan",
    // "particleLifespanVariance", "maxParticles" and "textureFileName" (the rate is
    // maxParticles / life). Null (logged) when the file is missing or not a property list.
    static ParticleSystem* create(const std::string& plistFile);
    // An emitter of up to `count` particles, endless, life 1 s, rate count / s.
    static ParticleSystem* createWithTotalParticles(int count);

    // Seconds of emission from the start, or kDurationInfinity.
    void setDuration(float seconds) { duration_ = seconds; }
    float getDuration() const { return duration_; }
    // Seconds each particle lives (at least 0).
    void setLife(float seconds);
    float getLife() const { return life_; }
    void setLifeVar(float seconds) { lifeVar_ = seconds; }
    float getLifeVar() const { return lifeVar_; }
    // Most particles alive at once (at least 0).
    void setTotalParticles(int count);
    int getTotalParticles() const { return totalParticles_; }
    // Particles per second.
    void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
    float getEmissionRate() const { return emissionRate_; }
    void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    // The particle picture (kept for scene files; not drawn).
    void setTextureFile(const std::string& file) { textureFile_ = file; }
    const std::string& getTextureFile() const { return textureFile_; }

    // Whether it is still emitting.
    bool isActive() const { return active_; }
    // Stops emitting; living particles run out their life.
    void stopSystem();
    // Starts again from time 0 with no particle.
    void resetSystem();
    int getParticleCount() const { return static_cast<int>(ages_.size()); }
    // Seconds since the start (or the last reset).
    float getElapsed() const { return elapsed_; }

    bool init() override;
    std::string getDescription() const override;

protected:
    ParticleSystem() = default;

private:
    void step(float dt);

    float duration_ = kDurationInfinity;
    float life_ = 1.0f;
    float lifeVar_ = 0.0f;
    int totalParticles_ = 0;
    float emissionRate_ = 0.0f;
    bool autoRemoveOnFinish_ = false;
    std::string textureFile_;

    bool active_ = true;
    float elapsed_ = 0.0f;
    float emitCarry_ = 0.0f;
    std::vector<float> ages_;
};

}  // namespace engine
