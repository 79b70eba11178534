/*
 * Plays music and effects through SDL_mixer and hands out integer ids by which later calls find
 * the sound again. play2d gets the decoded file from loadOnce, starts it, and records the id as
 * the current music or against a mixing channel. The other calls turn an id back into a live sound
 * with isCurrentMusic and channelOf, so the id of an ended sound has no effect. Unless the
 * constructor opened the device, _open stays false and playback calls return early.
 */
#include "engine/sdl/audio/SdlAudioEngine.h"

#include "engine/core/assets/FileUtils.h"
#include "engine/core/base/Log.h"
#include "engine/sdl/audio/AlsaErrorHandler.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace plume {
namespace {

// Scales 0..1 to SDL_mixer's 0..128, so 0.5 becomes 64. NaN and infinities count as full volume;
// clamp alone would let NaN through to lround.
int mixerVolume(float volume) {
    if (!std::isfinite(volume)) {
        volume = 1.f;
    }
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

std::string baseName(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

// A failed step undoes the ones before it, because the destructor does nothing while _open is
// false.
SdlAudioEngine::SdlAudioEngine() {
    // Without a sound card ALSA would print its own lines before the single one below.
    AlsaErrorHandler::installSilent();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("no audio device (%s); the game runs silent", SDL_GetError());
        return;
    }
    const int decoders = Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("no audio device (%s); the game runs silent", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    _open = true;
    Mix_AllocateChannels(kChannels);
    if ((decoders & MIX_INIT_MP3) == 0 || !Mix_HasMusicDecoder("MP3") || !Mix_HasChunkDecoder("MP3")) {
        log("MP3 decoding is not available (%s); .mp3 sounds will be silent", Mix_GetError());
    }
    if (!Mix_HasChunkDecoder("WAVE")) {
        log("WAV decoding is not available; .wav sounds will be silent");
    }
}

// Playback stops before the sounds are freed; null entries are files that failed to load.
SdlAudioEngine::~SdlAudioEngine() {
    if (!_open) {
        return;
    }
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, chunk] : _effects) {
        if (chunk) {
            Mix_FreeChunk(chunk);
        }
    }
    for (auto& [path, music] : _music) {
        if (music) {
            Mix_FreeMusic(music);
        }
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Only the start of the file name counts, case-sensitively: "music/bgm_title.mp3" is music,
// "bgm/click.wav" is an effect.
bool SdlAudioEngine::isMusicFile(const std::string& filePath) {
    return baseName(filePath).rfind("bgm", 0) == 0;
}

void SdlAudioEngine::logOnce(const std::string& filePath, const char* what, const char* detail) {
    if (_reported.insert(filePath).second) {
        log("sound %s %s (%s); it will not be heard", filePath.c_str(), what, detail);
    }
}

// A null result is stored too, so a failed file is not searched for again. The key is the path as
// the caller wrote it, so two spellings of one file load separately.
template <typename Sound, typename Load>
Sound* SdlAudioEngine::loadOnce(std::unordered_map<std::string, Sound*>& loaded, const std::string& filePath,
                                Load load) {
    auto it = loaded.find(filePath);
    if (it != loaded.end()) {
        return it->second;
    }
    Sound* sound = nullptr;
    const std::string fullPath = FileUtils::getInstance().fullPathForFilename(filePath);
    if (fullPath.empty()) {
        logOnce(filePath, "is missing", "no such file in the asset folders");
    } else {
        sound = load(fullPath.c_str());
        if (!sound) {
            logOnce(filePath, "cannot be decoded", Mix_GetError());
        }
    }
    loaded.emplace(filePath, sound);
    return sound;
}

int SdlAudioEngine::play2d(const std::string& filePath, bool loop, float volume) {
    if (!_open) {
        return INVALID_AUDIO_ID;
    }
    if (isMusicFile(filePath)) {
        Mix_Music* music = loadOnce(_music, filePath, Mix_LoadMUS);
        if (!music) {
            return INVALID_AUDIO_ID;
        }
        Mix_VolumeMusic(mixerVolume(volume));
        // For music the loop argument counts plays, so 1 is once; for effects, below, it counts
        // repeats, so 0 is once.
        if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
            logOnce(filePath, "cannot be played", Mix_GetError());
            return INVALID_AUDIO_ID;
        }
        // Music and effects share one counter, so an id can never match both.
        _musicId = _nextId++;
        return _musicId;
    }
    Mix_Chunk* chunk = loadOnce(_effects, filePath, [](const char* path) { return Mix_LoadWAV(path); });
    if (!chunk) {
        return INVALID_AUDIO_ID;
    }
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) {
        // Every channel is busy: this one effect is dropped, as a phone mixer would.
        if (channel >= kChannels) {
            // The sound has already started, on a channel that _channelOwner has no slot for.
            Mix_HaltChannel(channel);
        }
        return INVALID_AUDIO_ID;
    }
    // A channel keeps the volume of its last effect, and which channel it is becomes known only
    // when playback starts, so the volume is set here each time.
    Mix_Volume(channel, mixerVolume(volume));
    const int id = _nextId++;
    // Drops the previous effect's id, so _effectChannels holds at most one id per channel.
    if (_channelOwner[channel] != INVALID_AUDIO_ID) {
        _effectChannels.erase(_channelOwner[channel]);
    }
    _channelOwner[channel] = id;
    _effectChannels[id] = channel;
    return id;
}

// An effect that ends by itself leaves its entry behind until its channel is reused, so the mixer
// is asked whether the channel is still active.
int SdlAudioEngine::channelOf(int audioId) const {
    auto it = _effectChannels.find(audioId);
    if (it == _effectChannels.end()) {
        return -1;
    }
    const int channel = it->second;
    if (_channelOwner[channel] != audioId || (!Mix_Playing(channel) && !Mix_Paused(channel))) {
        return -1;
    }
    return channel;
}

// _musicId outlives music that ends by itself, hence the question to the mixer.
bool SdlAudioEngine::isCurrentMusic(int audioId) const {
    return audioId != INVALID_AUDIO_ID && audioId == _musicId && (Mix_PlayingMusic() || Mix_PausedMusic());
}

void SdlAudioEngine::stop(int audioId) {
    if (!_open) {
        return;
    }
    if (isCurrentMusic(audioId)) {
        Mix_HaltMusic();
        _musicId = INVALID_AUDIO_ID;
        return;
    }
    const int channel = channelOf(audioId);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
    }
    // Erased last, since channelOf needs the entry to find the channel.
    _effectChannels.erase(audioId);
}

// _nextId is not reset, so ids from before the stop stay dead; decoded sounds stay loaded.
void SdlAudioEngine::stopAll() {
    if (!_open) {
        return;
    }
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    _musicId = INVALID_AUDIO_ID;
    _effectChannels.clear();
    std::fill(_channelOwner.begin(), _channelOwner.end(), INVALID_AUDIO_ID);
}

void SdlAudioEngine::pause(int audioId) {
    if (!_open) {
        return;
    }
    if (isCurrentMusic(audioId)) {
        Mix_PauseMusic();
    } else if (const int channel = channelOf(audioId); channel >= 0) {
        Mix_Pause(channel);
    }
}

void SdlAudioEngine::resume(int audioId) {
    if (!_open) {
        return;
    }
    if (isCurrentMusic(audioId)) {
        Mix_ResumeMusic();
    } else if (const int channel = channelOf(audioId); channel >= 0) {
        Mix_Resume(channel);
    }
}

void SdlAudioEngine::pauseAll() {
    if (!_open) {
        return;
    }
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void SdlAudioEngine::resumeAll() {
    if (!_open) {
        return;
    }
    Mix_Resume(-1);
    Mix_ResumeMusic();
}

void SdlAudioEngine::setVolume(int audioId, float volume) {
    if (!_open) {
        return;
    }
    if (isCurrentMusic(audioId)) {
        Mix_VolumeMusic(mixerVolume(volume));
    } else if (const int channel = channelOf(audioId); channel >= 0) {
        Mix_Volume(channel, mixerVolume(volume));
    }
}

// ERROR covers an ended sound and an unknown id alike, as well as a missing device.
AudioEngine::AudioState SdlAudioEngine::getState(int audioId) const {
    if (!_open) {
        return AudioState::ERROR;
    }
    if (isCurrentMusic(audioId)) {
        return Mix_PausedMusic() ? AudioState::PAUSED : AudioState::PLAYING;
    }
    const int channel = channelOf(audioId);
    if (channel < 0) {
        return AudioState::ERROR;
    }
    return Mix_Paused(channel) ? AudioState::PAUSED : AudioState::PLAYING;
}

} // namespace plume
