// RecordingAudioEngine.h -- a silent audio engine that remembers every call.
//
// The default engine of headless runs and tests. Each call is appended to calls() with its
// arguments; sounds never end by themselves (a non-looping effect stays PLAYING until stopped), so
// states only change by the calls the game makes.
#pragma once

#include "engine/core/audio/AudioEngine.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace plume {

class RecordingAudioEngine final : public AudioEngine {
  public:
    enum class CallKind { PLAY, STOP, STOP_ALL, PAUSE, RESUME, PAUSE_ALL, RESUME_ALL, SET_VOLUME };
    struct Call {
        CallKind kind;
        std::string file; // PLAY only
        int id = INVALID_AUDIO_ID;
        bool loop = false;
        float volume = 1.f;
    };

    int play2d(const std::string& filePath, bool loop = false, float volume = 1.0f) override;
    void stop(int audioId) override;
    void stopAll() override;
    void pause(int audioId) override;
    void resume(int audioId) override;
    void pauseAll() override;
    void resumeAll() override;
    void setVolume(int audioId, float volume) override;
    AudioState getState(int audioId) const override;

    const std::vector<Call>& calls() const { return _calls; }
    // How many times the file was started.
    std::size_t playCount(const std::string& filePath) const;
    // Ids currently playing or paused.
    std::size_t activeCount() const { return _sounds.size(); }
    // Empties the record and stops every sound; ids keep counting up.
    void clear();

  private:
    struct Sound {
        std::string file;
        bool loop = false;
        float volume = 1.f;
        bool paused = false;
    };
    std::vector<Call> _calls;
    std::unordered_map<int, Sound> _sounds;
    int _nextId = 1;
};

} // namespace plume
