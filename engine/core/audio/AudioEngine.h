// AudioEngine.h -- playing music and sound effects by file name.
//
// The game asks for a sound and gets an id for stopping it or changing its volume later. Ids are
// unique for the life of the process; an id that has ended or was never valid is ignored by every
// call. The SDL backend installs a real engine; without one RecordingAudioEngine records what was
// asked, so headless runs and tests are silent and checkable.
//
// Does not: positional sound, streaming control, or decoding (a backend's concern).
#pragma once

#include <cstdint>
#include <string>

namespace plume {

class AudioEngine {
  public:
    static constexpr int INVALID_AUDIO_ID = -1;
    enum class AudioState : std::int8_t { ERROR = -1, INITIALIZING, PLAYING, PAUSED };

    virtual ~AudioEngine() = default;

    // Starts the file; INVALID_AUDIO_ID when it cannot be played.
    virtual int play2d(const std::string& filePath, bool loop = false, float volume = 1.0f) = 0;
    virtual void stop(int audioId) = 0;
    virtual void stopAll() = 0;
    virtual void pause(int audioId) = 0;
    virtual void resume(int audioId) = 0;
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    // Volume from 0 to 1 (clamped).
    virtual void setVolume(int audioId, float volume) = 0;
    // ERROR for an id that is not playing or paused.
    virtual AudioState getState(int audioId) const = 0;

    // The installed engine; a RecordingAudioEngine unless a backend or test installed another.
    static AudioEngine& get();
    // Installs an engine (not owned); nullptr restores the recording one.
    static void install(AudioEngine* engine);
};

} // namespace plume
