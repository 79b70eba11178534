// WebAudioEngine.h -- music and sound effects through Web Audio (js/plume_web.js).
//
// It keeps the desktop engine's rules: a file whose name starts with "bgm" is music (one at a time,
// a new one replaces the old, played by a media element so it streams), everything else is an effect,
// decoded once and played on its own voice, at most 32 at a time (a 33rd is dropped, as a phone mixer
// drops it). Ids count up for the life of the page and never refer to another sound. The browser
// decodes the game's mp3 and wav files itself.
//
// Browsers refuse sound before the player's first touch or key: the audio context is made at that
// gesture. Effects asked for earlier are dropped in silence; the music asked for earlier starts at the
// gesture, if it is still wanted. No error is shown for either.
//
// A file that is missing or will not decode is named once in the log and never played.
//
// Does not: positional audio, crossfades, or streaming effects.
#pragma once

#include "engine/core/audio/AudioEngine.h"

#include <string>

namespace plume {

class WebAudioEngine final : public AudioEngine {
  public:
    WebAudioEngine();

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
};

} // namespace plume
