// GameHarness.h -- boots the whole game headless for game-level tests.
//
// One per test. It builds on plume::test::EngineHarness (manual clock, captured log, frame
// stepping, touches and keys) and adds what the game needs around it: a data folder of its own (a
// fresh temporary one, removed at the end, or a given one), the built assets on the search path, a
// recording audio engine and a recording platform side, the device language, and the AppDelegate.
// launch() runs the shell's start-up and one frame; restart() ends the game as a process end would
// (optionally through the background transition, which saves) and starts it again on the same data
// folder, so a test can check what survives.
//
// Fixture art: addFixtureFrames() writes a small sprite sheet (a valid PNG header and its plist)
// into the data folder and loads it, for tests that need frames whatever the shipped art contains.
// writeTextFile() writes a language file there, found before the shipped ones.
#pragma once

#include "engine/core/app/Application.h"
#include "engine/core/audio/RecordingAudioEngine.h"
#include "engine/core/base/Types.h"
#include "support/EngineHarness.h"
#include "support/RecordingPlatformChannel.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class AppDelegate;

namespace plumewing::test {

class GameHarness {
  public:
    struct FixtureFrame {
        std::string name;
        plume::Size size;
    };

    // A fresh temporary data folder, removed when the harness ends.
    GameHarness();
    // The given data folder (created when missing, kept at the end).
    explicit GameHarness(std::filesystem::path dataFolder);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Before launch(): the language the device reports, and a scene to go to after the first menu.
    void setLanguage(plume::LanguageType language) { _language = language; }
    void setStartScene(int sceneId) { _startScene = sceneId; }

    // The shell's start-up (initGLContextAttrs, applicationDidFinishLaunching) and one frame.
    bool launch();
    // Ends the running game as a process end would: through the background transition first when
    // `background` (which saves), then every game and engine singleton is dropped. The data folder
    // stays.
    void shutdown(bool background = true);
    // shutdown(background) and launch() on the same data folder.
    bool restart(bool background = true);
    bool isLaunched() const { return _app != nullptr; }

    void enterBackground();
    void enterForeground();

    // Time and input, as the engine harness offers them.
    void stepFrames(int n = 1) { _engine->stepFrames(n); }
    void advanceSeconds(double seconds) { _engine->advanceSeconds(seconds); }
    void tap(plume::Vec2 point) { _engine->tap(point); }
    void pressBack() { _engine->pressBack(); }
    plume::test::EngineHarness& engine() { return *_engine; }
    bool logContains(std::string_view text) const { return _engine->logContains(text); }
    std::size_t logCount(std::string_view text) const { return _engine->logCount(text); }

    plume::RecordingAudioEngine& audio() { return _audio; }
    RecordingPlatformChannel& platform() { return _platform; }
    AppDelegate* app() { return _app.get(); }
    const std::filesystem::path& dataFolder() const { return _dataFolder; }
    // The store's file in the data folder.
    std::filesystem::path saveFile() const;

    // Writes a sheet holding the named frames (and its texture's PNG header) into the data folder;
    // returns its name as the game would ask for it ("fixtures/<name>.plist").
    std::string writeFixtureSheet(const std::string& name, const std::vector<FixtureFrame>& frames);
    // Writes a sheet holding the named frames and loads it into the frame cache.
    void addFixtureFrames(const std::vector<FixtureFrame>& frames);
    // The frames the dialogs and notices draw from, at their usual sizes.
    void addDialogFixtureFrames();
    // Writes a language file (key -> text) into the data folder, which is searched first; the text
    // table reads the files again at its next look-up.
    void writeTextFile(const std::string& fileName, const std::map<std::string, std::string>& texts);

  private:
    void installPlatform();
    void dropSingletons();

    std::filesystem::path _dataFolder;
    bool _ownsFolder = false;
    std::unique_ptr<plume::test::EngineHarness> _engine;
    plume::RecordingAudioEngine _audio;
    RecordingPlatformChannel _platform;
    std::unique_ptr<AppDelegate> _app;
    plume::LanguageType _language = plume::LanguageType::ENGLISH;
    int _fixtureSheets = 0;
    int _startScene = -1;
};

// A minimal PNG file of the given size: a signature, a valid header chunk and an end chunk (the
// engine reads only the header).
std::string makePngHeaderFile(std::uint32_t width, std::uint32_t height);

} // namespace plumewing::test
