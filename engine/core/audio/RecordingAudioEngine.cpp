/*
 * Keeps two records: the list of calls made and a map of live sounds by id. Calls that act on
 * sounds are listed even when the id is unknown, but only a sound found in the map changes. A
 * sound leaves the map only through stop, stopAll or clear, and getState judges by the map alone.
 */
#include "engine/core/audio/RecordingAudioEngine.h"

#include <algorithm>

namespace plume {

int RecordingAudioEngine::play2d(const std::string& filePath, bool loop, float volume) {
    volume = std::clamp(volume, 0.f, 1.f);
    if (filePath.empty()) {
        // A refused start is still recorded, so playCount("") counts it, but it uses up no id.
        _calls.push_back({CallKind::PLAY, filePath, INVALID_AUDIO_ID, loop, volume});
        return INVALID_AUDIO_ID;
    }
    // Ids start at 1 and are not reused, so a stale id cannot reach a newer sound.
    const int id = _nextId++;
    _sounds.emplace(id, Sound{filePath, loop, volume, false});
    _calls.push_back({CallKind::PLAY, filePath, id, loop, volume});
    return id;
}

void RecordingAudioEngine::stop(int audioId) {
    _calls.push_back({CallKind::STOP, {}, audioId});
    _sounds.erase(audioId);
}

void RecordingAudioEngine::stopAll() {
    _calls.push_back({CallKind::STOP_ALL, {}});
    _sounds.clear();
}

void RecordingAudioEngine::pause(int audioId) {
    _calls.push_back({CallKind::PAUSE, {}, audioId});
    if (const auto it = _sounds.find(audioId); it != _sounds.end()) {
        it->second.paused = true;
    }
}

void RecordingAudioEngine::resume(int audioId) {
    _calls.push_back({CallKind::RESUME, {}, audioId});
    if (const auto it = _sounds.find(audioId); it != _sounds.end()) {
        it->second.paused = false;
    }
}

void RecordingAudioEngine::pauseAll() {
    _calls.push_back({CallKind::PAUSE_ALL, {}});
    for (auto& [id, sound] : _sounds) {
        sound.paused = true;
    }
}

void RecordingAudioEngine::resumeAll() {
    _calls.push_back({CallKind::RESUME_ALL, {}});
    for (auto& [id, sound] : _sounds) {
        sound.paused = false;
    }
}

void RecordingAudioEngine::setVolume(int audioId, float volume) {
    // Clamped before recording, so the list shows the volume applied: 1.5 is stored as 1.
    volume = std::clamp(volume, 0.f, 1.f);
    _calls.push_back({CallKind::SET_VOLUME, {}, audioId, false, volume});
    if (const auto it = _sounds.find(audioId); it != _sounds.end()) {
        it->second.volume = volume;
    }
}

AudioEngine::AudioState RecordingAudioEngine::getState(int audioId) const {
    const auto it = _sounds.find(audioId);
    if (it == _sounds.end()) {
        return AudioState::ERROR;
    }
    return it->second.paused ? AudioState::PAUSED : AudioState::PLAYING;
}

std::size_t RecordingAudioEngine::playCount(const std::string& filePath) const {
    return static_cast<std::size_t>(std::count_if(_calls.begin(), _calls.end(), [&](const Call& c) {
        return c.kind == CallKind::PLAY && c.file == filePath;
    }));
}

// _nextId is left alone, so ids handed out before the clear stay unknown afterwards.
void RecordingAudioEngine::clear() {
    _calls.clear();
    _sounds.clear();
}

} // namespace plume
