// The engine's audio engine, headless: background music and sound effects with their
// volumes, playing nothing but keeping the state a player would hear and a log of every
// call, so tests can assert on what was played. Game thread only; not locked.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

// One recorded call; fields that the call does not take keep their defaults.
struct AudioCall {
    enum class Op {
        NONE,
        PRELOAD_MUSIC,
        PLAY_MUSIC,
        STOP_MUSIC,
        PAUSE_MUSIC,
        RESUME_MUSIC,
        MUSIC_VOLUME,
        PLAY_EFFECT,
        STOP_EFFECT,
        STOP_ALL_EFFECTS,
        PAUSE_EFFECT,
        PAUSE_ALL_EFFECTS,
        RESUME_EFFECT,
        RESUME_ALL_EFFECTS,
        EFFECTS_VOLUME,
        PRELOAD_EFFECT,
        UNLOAD_EFFECT
    };
    Op op = Op::NONE;
    std::string path;
    unsigned int id = 0;  // the effect's id (play: the id handed out)
    bool loop = false;
    bool releaseData = false;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
    float volume = 0.0f;  // the volume set, after clamping to 0 .. 1

    // One line such as "playEffect audio/btn_click.mp3 loop=0 pitch=1 pan=0 gain=1 id=3".
    std::string describe() const;
};

class AudioEngine {
public:
    // At most this many effects play at once; starting one more drops the oldest.
    static constexpr size_t kMaxActiveEffects = 32;
    // The call log keeps at most this many calls; older ones are dropped.
    static constexpr size_t kMaxLoggedCalls = 10000;

    static AudioEngine* getInstance();
    // Drops the instance with its state and log (the next getInstance() starts afresh).
    static void end();

    // Music. Playing replaces what played before; stopping with releaseData also forgets
    // the preloaded music. Pause and resume act only on music that is playing or paused.
    void preloadBackgroundMusic(const std::string& path);
    void playBackgroundMusic(const std::string& path, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // True while music plays and is not paused.
    bool isBackgroundMusicPlaying() const;
    // The path of the music that plays or is paused; "" when none.
    const std::string& getBackgroundMusicPath() const { return musicPath_; }
    bool isBackgroundMusicLooping() const { return musicLoop_; }
    // Volume 0 .. 1 (values outside are clamped, NaN counts as 0). Muting by volume keeps
    // the music playing.
    float getBackgroundMusicVolume() const { return musicVolume_; }
    void setBackgroundMusicVolume(float volume);

    // Effects. playEffect returns the new effect's id (never 0); an effect plays until it
    // is stopped or pushed out by newer ones (see kMaxActiveEffects).
    unsigned int playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                            float gain = 1.0f);
    void stopEffect(unsigned int id);
    void stopAllEffects();
    void pauseEffect(unsigned int id);
    void pauseAllEffects();
    void resumeEffect(unsigned int id);
    void resumeAllEffects();
    float getEffectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);
    void preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);

    // Inspection.
    // Ids of the effects playing or paused, oldest first.
    std::vector<unsigned int> getActiveEffects() const;
    // Whether the effect is playing and not paused.
    bool isEffectPlaying(unsigned int id) const;
    // The path an active effect plays; "" when the id is not active.
    std::string getEffectPath(unsigned int id) const;
    // Whether a music or effect path is preloaded.
    bool isMusicPreloaded(const std::string& path) const { return preloadedMusic_.count(path) != 0; }
    bool isEffectPreloaded(const std::string& path) const { return preloadedEffects_.count(path) != 0; }
    // Every call, oldest first, and how many of them had the operation.
    const std::vector<AudioCall>& getCalls() const { return calls_; }
    size_t countCalls(AudioCall::Op op) const;
    // The paths of the calls with the operation, oldest first.
    std::vector<std::string> pathsOf(AudioCall::Op op) const;
    // Forgets the log, keeping the state.
    void clearCalls() { calls_.clear(); }

private:
    struct Effect {
        std::string path;
        bool loop = false;
        bool paused = false;
    };

    AudioEngine() = default;
    void record(AudioCall call);
    void setEffectPaused(AudioCall::Op op, unsigned int id, bool paused);
    void setAllEffectsPaused(AudioCall::Op op, bool paused);
    static float clampVolume(float volume);

    std::string musicPath_;
    bool musicLoop_ = false;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    unsigned int nextEffectId_ = 1;
    std::map<unsigned int, Effect> effects_;  // by id; ids grow, so oldest first
    std::set<std::string> preloadedMusic_;
    std::set<std::string> preloadedEffects_;
    std::vector<AudioCall> calls_;
};

}  // namespace engine
