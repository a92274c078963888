/*
 * Simulates audio playback as plain state: one music track, a map of active effects, two volumes
 * and two sets of preloaded paths. Each music or effect operation also appends an AudioCall to a
 * shared log, even when it changes nothing, so the log shows what was requested and the state
 * shows what took hold. Operations that take their path from current state build the record before
 * clearing that state. The inspection methods read the state or scan the log without changing
 * either.
 */
#include "engine/AudioEngine.h"

#include <iterator>
#include <memory>

#include "engine/Value.h"

namespace engine {
namespace {

// Holding the pointer in a function-local static creates it on first use and lets getInstance and
// end share it.
std::unique_ptr<AudioEngine>& instanceSlot() {
    static std::unique_ptr<AudioEngine> instance;
    return instance;
}

const char* opName(AudioCall::Op op) {
    switch (op) {
        case AudioCall::Op::NONE: return "none";
        case AudioCall::Op::PRELOAD_MUSIC: return "preloadBackgroundMusic";
        case AudioCall::Op::PLAY_MUSIC: return "playBackgroundMusic";
        case AudioCall::Op::STOP_MUSIC: return "stopBackgroundMusic";
        case AudioCall::Op::PAUSE_MUSIC: return "pauseBackgroundMusic";
        case AudioCall::Op::RESUME_MUSIC: return "resumeBackgroundMusic";
        case AudioCall::Op::MUSIC_VOLUME: return "setBackgroundMusicVolume";
        case AudioCall::Op::PLAY_EFFECT: return "playEffect";
        case AudioCall::Op::STOP_EFFECT: return "stopEffect";
        case AudioCall::Op::STOP_ALL_EFFECTS: return "stopAllEffects";
        case AudioCall::Op::PAUSE_EFFECT: return "pauseEffect";
        case AudioCall::Op::PAUSE_ALL_EFFECTS: return "pauseAllEffects";
        case AudioCall::Op::RESUME_EFFECT: return "resumeEffect";
        case AudioCall::Op::RESUME_ALL_EFFECTS: return "resumeAllEffects";
        case AudioCall::Op::EFFECTS_VOLUME: return "setEffectsVolume";
        case AudioCall::Op::PRELOAD_EFFECT: return "preloadEffect";
        case AudioCall::Op::UNLOAD_EFFECT: return "unloadEffect";
    }
    // Without a default case, a compiler can warn when a new Op has no name; this return covers
    // values outside the enumerators.
    return "?";
}

std::string number(float v) { return Value(v).asString(); }

AudioCall callOf(AudioCall::Op op, const std::string& path = "") {
    AudioCall call;
    call.op = op;
    call.path = path;
    return call;
}

}  // namespace

// Appends the path only when there is one, then only the fields that matter for the operation. A
// stop of effect 3 playing a.mp3 gives "stopEffect a.mp3 id=3", while stopAllEffects gives just
// its name.
std::string AudioCall::describe() const {
    std::string text = opName(op);
    if (!path.empty()) text += " " + path;
    switch (op) {
        case Op::PLAY_MUSIC: text += " loop=" + std::to_string(loop ? 1 : 0); break;
        case Op::STOP_MUSIC: text += " release=" + std::to_string(releaseData ? 1 : 0); break;
        case Op::MUSIC_VOLUME:
        case Op::EFFECTS_VOLUME: text += " volume=" + number(volume); break;
        case Op::PLAY_EFFECT:
            text += " loop=" + std::to_string(loop ? 1 : 0) + " pitch=" + number(pitch) + " pan=" + number(pan) +
                    " gain=" + number(gain) + " id=" + std::to_string(id);
            break;
        case Op::STOP_EFFECT:
        case Op::PAUSE_EFFECT:
        case Op::RESUME_EFFECT: text += " id=" + std::to_string(id); break;
        default: break;
    }
    return text;
}

AudioEngine* AudioEngine::getInstance() {
    std::unique_ptr<AudioEngine>& slot = instanceSlot();
    if (!slot) slot.reset(new AudioEngine());
    return slot.get();
}

// Destroys the object, so pointers obtained earlier from getInstance must not be used afterwards.
void AudioEngine::end() { instanceSlot().reset(); }

void AudioEngine::record(AudioCall call) {
    // Dropping half the log at once avoids shifting the whole vector on every later call. With
    // 10000 entries the oldest 5000 go, and the new call makes 5001.
    if (calls_.size() >= kMaxLoggedCalls) calls_.erase(calls_.begin(), calls_.begin() + kMaxLoggedCalls / 2);
    calls_.push_back(std::move(call));
}

// The first test is written as a negation because every comparison with NaN is false. So -0.2 and
// NaN give 0, 1.5 gives 1, and 0.3 passes unchanged.
float AudioEngine::clampVolume(float volume) {
    if (!(volume > 0.0f)) return 0.0f;  // also NaN
    return volume > 1.0f ? 1.0f : volume;
}

void AudioEngine::preloadBackgroundMusic(const std::string& path) {
    record(callOf(AudioCall::Op::PRELOAD_MUSIC, path));
    if (!path.empty()) preloadedMusic_.insert(path);
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    AudioCall call = callOf(AudioCall::Op::PLAY_MUSIC, path);
    call.loop = loop;
    record(std::move(call));
    // A play with an empty path is logged but leaves the current music running.
    if (path.empty()) return;
    musicPath_ = path;
    musicLoop_ = loop;
    musicPlaying_ = true;
    musicPaused_ = false;
    // Playing counts as preloading, so the path stays in the set until a stop with releaseData
    // removes it.
    preloadedMusic_.insert(path);
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    // The record and the erase below both need musicPath_, so it is cleared only after them. Only
    // the current track is forgotten; other preloaded music stays.
    AudioCall call = callOf(AudioCall::Op::STOP_MUSIC, musicPath_);
    call.releaseData = releaseData;
    record(std::move(call));
    if (releaseData) preloadedMusic_.erase(musicPath_);
    musicPath_.clear();
    musicLoop_ = false;
    musicPlaying_ = false;
    musicPaused_ = false;
}

void AudioEngine::pauseBackgroundMusic() {
    record(callOf(AudioCall::Op::PAUSE_MUSIC, musicPath_));
    // Without this check, a pause while nothing plays would leave a paused flag with no music
    // behind it.
    if (musicPlaying_) musicPaused_ = true;
}

void AudioEngine::resumeBackgroundMusic() {
    record(callOf(AudioCall::Op::RESUME_MUSIC, musicPath_));
    if (musicPlaying_) musicPaused_ = false;
}

bool AudioEngine::isBackgroundMusicPlaying() const { return musicPlaying_ && !musicPaused_; }

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // Clamped before logging, so the record holds the volume in force rather than the one
    // requested.
    musicVolume_ = clampVolume(volume);
    AudioCall call = callOf(AudioCall::Op::MUSIC_VOLUME);
    call.volume = musicVolume_;
    record(std::move(call));
}

unsigned int AudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    const unsigned int id = nextEffectId_++;
    // With a 32-bit unsigned int, handing out 4294967295 wraps the counter to 0, and the next id
    // is then 1.
    if (nextEffectId_ == 0) nextEffectId_ = 1;  // 0 is never an id
    AudioCall call = callOf(AudioCall::Op::PLAY_EFFECT, path);
    call.id = id;
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    record(std::move(call));
    while (effects_.size() >= kMaxActiveEffects) effects_.erase(effects_.begin());
    Effect effect;
    effect.path = path;
    effect.loop = loop;
    effects_[id] = effect;
    // An effect with an empty path still gets an id and an active slot, but adds nothing to the
    // preloaded set.
    if (!path.empty()) preloadedEffects_.insert(path);
    return id;
}

void AudioEngine::stopEffect(unsigned int id) {
    // The path is looked up before the erase, which would otherwise lose it. An unknown id is
    // logged with an empty path and the erase does nothing.
    AudioCall call = callOf(AudioCall::Op::STOP_EFFECT, getEffectPath(id));
    call.id = id;
    record(std::move(call));
    effects_.erase(id);
}

void AudioEngine::stopAllEffects() {
    record(callOf(AudioCall::Op::STOP_ALL_EFFECTS));
    effects_.clear();
}

void AudioEngine::pauseEffect(unsigned int id) { setEffectPaused(AudioCall::Op::PAUSE_EFFECT, id, true); }

void AudioEngine::pauseAllEffects() { setAllEffectsPaused(AudioCall::Op::PAUSE_ALL_EFFECTS, true); }

void AudioEngine::resumeEffect(unsigned int id) { setEffectPaused(AudioCall::Op::RESUME_EFFECT, id, false); }

void AudioEngine::resumeAllEffects() { setAllEffectsPaused(AudioCall::Op::RESUME_ALL_EFFECTS, false); }

// Shared by pause and resume, which differ only in the logged operation and the flag. An inactive
// id is logged and otherwise ignored, so resuming cannot bring back a stopped effect.
void AudioEngine::setEffectPaused(AudioCall::Op op, unsigned int id, bool paused) {
    AudioCall call = callOf(op, getEffectPath(id));
    call.id = id;
    record(std::move(call));
    const auto it = effects_.find(id);
    if (it != effects_.end()) it->second.paused = paused;
}

// Reaches only effects active now; one started after a pause of all begins unpaused. A resume of
// all also resumes effects that were paused singly.
void AudioEngine::setAllEffectsPaused(AudioCall::Op op, bool paused) {
    record(callOf(op));
    for (auto& entry : effects_) entry.second.paused = paused;
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    AudioCall call = callOf(AudioCall::Op::EFFECTS_VOLUME);
    call.volume = effectsVolume_;
    record(std::move(call));
}

void AudioEngine::preloadEffect(const std::string& path) {
    record(callOf(AudioCall::Op::PRELOAD_EFFECT, path));
    if (!path.empty()) preloadedEffects_.insert(path);
}

void AudioEngine::unloadEffect(const std::string& path) {
    record(callOf(AudioCall::Op::UNLOAD_EFFECT, path));
    preloadedEffects_.erase(path);
    // Unloading a sound silences every effect that plays it.
    for (auto it = effects_.begin(); it != effects_.end();) {
        // Erasing invalidates the iterator, so the loop continues from the one erase returns.
        it = it->second.path == path ? effects_.erase(it) : std::next(it);
    }
}

std::vector<unsigned int> AudioEngine::getActiveEffects() const {
    std::vector<unsigned int> ids;
    for (const auto& entry : effects_) ids.push_back(entry.first);
    return ids;
}

bool AudioEngine::isEffectPlaying(unsigned int id) const {
    const auto it = effects_.find(id);
    return it != effects_.end() && !it->second.paused;
}

// Returns a copy, so the path stays valid after the effect is erased.
std::string AudioEngine::getEffectPath(unsigned int id) const {
    const auto it = effects_.find(id);
    return it == effects_.end() ? "" : it->second.path;
}

// Counts only what the log still holds, so calls trimmed by record or removed by clearCalls are
// not included.
size_t AudioEngine::countCalls(AudioCall::Op op) const {
    size_t n = 0;
    for (const AudioCall& call : calls_) n += call.op == op ? 1 : 0;
    return n;
}

// Keeps one entry per matching call, including repeats and empty paths, so its size equals
// countCalls for the same operation.
std::vector<std::string> AudioEngine::pathsOf(AudioCall::Op op) const {
    std::vector<std::string> paths;
    for (const AudioCall& call : calls_) {
        if (call.op == op) paths.push_back(call.path);
    }
    return paths;
}

}  // namespace engine
