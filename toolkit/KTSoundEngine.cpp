/*
 * Starts music and effects as three stored switches allow, and remembers the last music a scene
 * asked for so that it can be restarted. Play requests pass the switches before they reach the
 * audio engine. A change of the master or music switch goes through switchChanged(), which stops
 * or restarts sound, saves, then tells the watchers.
 */
#include "toolkit/KTSoundEngine.h"

#include "engine/core/audio/AudioEngine.h"
#include "engine/core/storage/UserDefault.h"

#include <algorithm>
#include <vector>

namespace {

KTSoundEngine* gInstance = nullptr;

std::vector<KTSoundEngine::SwitchWatcher*>& watchers() {
    static std::vector<KTSoundEngine::SwitchWatcher*> list;
    return list;
}

// A changed key loses the player's stored choice: readData() would not find it and would take
// true.
constexpr const char* kSoundKey = "dalfkalkdga1dlenable";
constexpr const char* kMusicKey = "datdajfkladhbe2kjahgyuenable";
constexpr const char* kEffectKey = "datebfakkedh3dgeldenable";

} // namespace

KTSoundEngine* KTSoundEngine::getInstance() {
    if (gInstance == nullptr) {
        gInstance = new KTSoundEngine();
        gInstance->readData();
        // A first start stores the switches at once, so that the store always holds all three.
        const plume::UserDefault& store = plume::UserDefault::getInstance();
        if (!store.hasKey(kSoundKey) || !store.hasKey(kMusicKey) || !store.hasKey(kEffectKey)) {
            gInstance->saveData();
        }
    }
    return gInstance;
}

void KTSoundEngine::releaseInstance() {
    if (gInstance != nullptr) {
        gInstance->release();
        gInstance = nullptr;
    }
}

void KTSoundEngine::addSwitchWatcher(SwitchWatcher* watcher) {
    std::vector<SwitchWatcher*>& list = watchers();
    if (watcher != nullptr && std::find(list.begin(), list.end(), watcher) == list.end()) {
        list.push_back(watcher);
    }
}

void KTSoundEngine::removeSwitchWatcher(SwitchWatcher* watcher) {
    std::vector<SwitchWatcher*>& list = watchers();
    list.erase(std::remove(list.begin(), list.end(), watcher), list.end());
}

void KTSoundEngine::tellWatchers() {
    // A watcher may leave or another join while it is told; each one on the list now is told once.
    const std::vector<SwitchWatcher*> now = watchers();
    for (SwitchWatcher* watcher : now) {
        // The live list is searched before each call: if A removes B while A is told, B is still
        // in the copy but is skipped, so a watcher destroyed after leaving is not called.
        const std::vector<SwitchWatcher*>& list = watchers();
        if (std::find(list.begin(), list.end(), watcher) != list.end()) {
            watcher->soundSwitchesChanged();
        }
    }
}

void KTSoundEngine::readData() {
    const plume::UserDefault& store = plume::UserDefault::getInstance();
    _soundEnabled = store.getBoolForKey(kSoundKey, true);
    _musicEnabled = store.getBoolForKey(kMusicKey, true);
    _effectEnabled = store.getBoolForKey(kEffectKey, true);
}

void KTSoundEngine::saveData() {
    plume::UserDefault& store = plume::UserDefault::getInstance();
    store.setBoolForKey(kSoundKey, _soundEnabled);
    store.setBoolForKey(kMusicKey, _musicEnabled);
    store.setBoolForKey(kEffectKey, _effectEnabled);
    store.flush();
}

void KTSoundEngine::playBgm(const std::string& path, bool loop) {
    // Recorded before the switches are looked at, or music refused now could not be started by
    // switchChanged() later.
    _sceneMusic = path;
    _sceneMusicLoops = loop;
    if (path.empty() || !_soundEnabled || !_musicEnabled) {
        return;
    }
    _playingMusic[path] = plume::AudioEngine::get().play2d(path, loop, 1.0f);
}

void KTSoundEngine::stopBgm(const std::string& path) {
    // If scene B starts other music before scene A stops its own, the record already names B's
    // path and stays. It is cleared even when nothing plays, or the music would come back at the
    // next switch-on.
    if (path == _sceneMusic) {
        _sceneMusic.clear();
    }
    auto it = _playingMusic.find(path);
    if (it == _playingMusic.end()) {
        return;
    }
    plume::AudioEngine::get().stop(it->second);
    _playingMusic.erase(it);
}

void KTSoundEngine::playEffect(const std::string& path) {
    if (path.empty() || !_soundEnabled || !_effectEnabled) {
        return;
    }
    plume::AudioEngine::get().play2d(path, false, 1.0f);
}

void KTSoundEngine::setSoundEnable(bool on) {
    if (_soundEnabled == on) {
        return;
    }
    _soundEnabled = on;
    switchChanged(on);
}

void KTSoundEngine::setBGMEnable(bool on) {
    if (_musicEnabled == on) {
        return;
    }
    _musicEnabled = on;
    switchChanged(on);
}

void KTSoundEngine::setEffectEnable(bool on) {
    if (_effectEnabled == on) {
        return;
    }
    _effectEnabled = on;
    tellWatchers();
}

// With the master off, turning music on starts nothing, since both must be on; the change is still
// saved and told. The ids are dropped after stopAll() because their sounds have ended, while
// _sceneMusic stays for the restart.
void KTSoundEngine::switchChanged(bool on) {
    if (!on) {
        plume::AudioEngine::get().stopAll();
        _playingMusic.clear();
    } else if (!_sceneMusic.empty() && _soundEnabled && _musicEnabled) {
        _playingMusic[_sceneMusic] = plume::AudioEngine::get().play2d(_sceneMusic, _sceneMusicLoops, 1.0f);
    }
    saveData();
    tellWatchers();
}
