// KTSoundEngine.h -- the one door to the audio engine, under the player's switches.
//
// Three switches, remembered in the key-value store: master, music and effects. Music is started
// only by scenes (recorded by path so that a scene stops its own music when it leaves the stage);
// effects are fire-and-forget. Switching music or the master switch off stops every sound; switching
// it on again restarts from the beginning the music last asked for by a scene that has not stopped
// it yet (the scene on the stage), even if that scene entered while music was off. Whatever changes a
// switch, everything that shows the switches is told, so an open panel never shows a stale switch.
// Main thread only.
#pragma once

#include "engine/core/base/Ref.h"

#include <map>
#include <string>

class KTSoundEngine : public plume::Ref {
  public:
    // Something that shows the switches: told after any of them has changed. The list outlives the
    // engine's instance, so a watcher stays told when the engine is made anew.
    class SwitchWatcher {
      public:
        virtual void soundSwitchesChanged() = 0;

      protected:
        ~SwitchWatcher() = default;
    };
    static void addSwitchWatcher(SwitchWatcher* watcher);
    static void removeSwitchWatcher(SwitchWatcher* watcher);

    static KTSoundEngine* getInstance();
    static void releaseInstance();

    // Reads the three switches from the store again.
    void readData();
    // Writes the three switches and flushes the store.
    void saveData();

    void playBgm(const std::string& path, bool loop);
    void stopBgm(const std::string& path);
    void playEffect(const std::string& path);

    void setSoundEnable(bool on);
    void setBGMEnable(bool on);
    // Changes the switch in memory only; the next saveData() (or music/master change) stores it.
    void setEffectEnable(bool on);
    bool isSoundEnable() const { return _soundEnabled; }
    bool isBGMEnable() const { return _musicEnabled; }
    bool isEffectEnable() const { return _effectEnabled; }

  private:
    KTSoundEngine() = default;
    void switchChanged(bool on);
    static void tellWatchers();

    bool _soundEnabled = true;
    bool _musicEnabled = true;
    bool _effectEnabled = true;
    std::map<std::string, int> _playingMusic;
    std::string _sceneMusic;
    bool _sceneMusicLoops = true;
};
