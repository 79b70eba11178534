// SdlAudioEngine.h -- music and sound effects through SDL_mixer.
//
// A file whose name starts with "bgm" is music: it streams (one at a time, a new one replaces the
// old). Everything else is an effect: decoded once, kept by path, and played on the next free
// mixing channel. MP3 and WAV decoders are checked at start-up.
//
// Ids count up for the life of the process and never refer to another sound: an effect's id is
// tied to the channel it started on, and once that channel has finished or been taken by a newer
// sound the old id is simply ignored.
//
// Silence instead of failure: with no audio device the engine runs silent (one log line), and a
// file that is missing or will not decode is named once in the log and never played.
//
// Does not: positional audio, crossfades, or streaming effects.
#pragma once

#include "engine/core/audio/AudioEngine.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace plume {

class SdlAudioEngine final : public AudioEngine {
  public:
    SdlAudioEngine();
    ~SdlAudioEngine() override;
    SdlAudioEngine(const SdlAudioEngine&) = delete;
    SdlAudioEngine& operator=(const SdlAudioEngine&) = delete;

    // False when no audio device could be opened (every call is then ignored).
    bool hasDevice() const { return _open; }

    int play2d(const std::string& filePath, bool loop = false, float volume = 1.0f) override;
    void stop(int audioId) override;
    void stopAll() override;
    void pause(int audioId) override;
    void resume(int audioId) override;
    void pauseAll() override;
    void resumeAll() override;
    void setVolume(int audioId, float volume) override;
    AudioState getState(int audioId) const override;

    static bool isMusicFile(const std::string& filePath);

  private:
    static constexpr int kChannels = 32;

    // The decoded sound kept for `filePath`, decoding it on first use; null (named in the log once)
    // when it is missing or will not decode, and then never tried again.
    template <typename Sound, typename Load>
    Sound* loadOnce(std::unordered_map<std::string, Sound*>& loaded, const std::string& filePath, Load load);
    void logOnce(const std::string& filePath, const char* what, const char* detail);
    // The channel the effect id plays on, or -1 when it has ended.
    int channelOf(int audioId) const;
    bool isCurrentMusic(int audioId) const;

    bool _open = false;
    int _nextId = 1;
    std::unordered_map<std::string, Mix_Chunk*> _effects; // null: will not decode
    std::unordered_map<std::string, Mix_Music*> _music;
    std::unordered_map<int, int> _effectChannels; // id -> channel
    std::vector<int> _channelOwner = std::vector<int>(kChannels, INVALID_AUDIO_ID);
    int _musicId = INVALID_AUDIO_ID;
    std::unordered_set<std::string> _reported;
};

} // namespace plume
