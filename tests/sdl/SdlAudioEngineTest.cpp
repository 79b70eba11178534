// Mixer audio on SDL's dummy audio device: ids, states, and silence instead of failure.
#include "engine/sdl/audio/SdlAudioEngine.h"

#include "engine/core/assets/FileUtils.h"
#include "engine/core/base/Log.h"
#include "support/EngineHarness.h"
#include "support/WavFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace plume {
namespace {

using test::writeWav;

struct SdlAudioEngineTest : ::testing::Test {
    SdlAudioEngineTest() {
        // The machine's own sound setup (often none on a build server) must not decide the outcome.
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder = std::filesystem::temp_directory_path() / ("plume_audio_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "sound");
        writeWav(folder / "sound/effect.wav", 22050 * 5); // long enough to still play during the test
        writeWav(folder / "sound/bgm_loop.wav", 22050 * 5);
        std::ofstream(folder / "sound/broken.wav") << "RIFF but not really";
        FileUtils::getInstance().setSearchPaths({folder.string()});
    }
    ~SdlAudioEngineTest() override {
        FileUtils::getInstance().resetForTests();
        std::filesystem::remove_all(folder);
    }
    test::EngineHarness harness;
    std::filesystem::path folder;
};

TEST_F(SdlAudioEngineTest, EffectsAndMusicGetIdsThatControlOnlyTheirOwnSound) {
    SdlAudioEngine audio;
    ASSERT_TRUE(audio.hasDevice()) << "SDL_AUDIODRIVER=dummy gives a device";
    const int effect = audio.play2d("sound/effect.wav", false, 0.5f);
    const int music = audio.play2d("sound/bgm_loop.wav", true, 1.f);
    ASSERT_NE(effect, AudioEngine::INVALID_AUDIO_ID);
    ASSERT_NE(music, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_NE(effect, music);
    EXPECT_EQ(audio.getState(effect), AudioEngine::AudioState::PLAYING);
    EXPECT_EQ(audio.getState(music), AudioEngine::AudioState::PLAYING);

    audio.pauseAll();
    EXPECT_EQ(audio.getState(effect), AudioEngine::AudioState::PAUSED);
    EXPECT_EQ(audio.getState(music), AudioEngine::AudioState::PAUSED);
    audio.resumeAll();
    EXPECT_EQ(audio.getState(effect), AudioEngine::AudioState::PLAYING);

    // A stopped effect's id stays dead even when a new sound takes its channel.
    audio.stop(effect);
    EXPECT_EQ(audio.getState(effect), AudioEngine::AudioState::ERROR);
    const int next = audio.play2d("sound/effect.wav");
    audio.stop(effect);
    audio.pause(effect);
    EXPECT_EQ(audio.getState(next), AudioEngine::AudioState::PLAYING);

    // A new piece of music replaces the old; the old id no longer reaches it.
    const int music2 = audio.play2d("sound/bgm_loop.wav", true);
    EXPECT_EQ(audio.getState(music), AudioEngine::AudioState::ERROR);
    audio.stop(music);
    EXPECT_EQ(audio.getState(music2), AudioEngine::AudioState::PLAYING);

    audio.stopAll();
    EXPECT_EQ(audio.getState(next), AudioEngine::AudioState::ERROR);
    EXPECT_EQ(audio.getState(music2), AudioEngine::AudioState::ERROR);
}

TEST_F(SdlAudioEngineTest, MoreEffectsThanChannelsNeverReuseAnId) {
    SdlAudioEngine audio;
    std::vector<int> ids;
    ids.reserve(40);
    for (int i = 0; i < 40; ++i) {
        ids.push_back(audio.play2d("sound/effect.wav"));
    }
    std::vector<int> valid;
    for (int id : ids) {
        if (id != AudioEngine::INVALID_AUDIO_ID) {
            valid.push_back(id);
        }
    }
    EXPECT_GE(valid.size(), 16u);
    std::sort(valid.begin(), valid.end());
    EXPECT_EQ(std::adjacent_find(valid.begin(), valid.end()), valid.end());
    for (int id : valid) {
        EXPECT_EQ(audio.getState(id), AudioEngine::AudioState::PLAYING);
    }
}

TEST_F(SdlAudioEngineTest, MissingOrUndecodableFilesAreSilentWithOneLogLineEach) {
    SdlAudioEngine audio;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(audio.play2d("sound/broken.wav"), AudioEngine::INVALID_AUDIO_ID);
        EXPECT_EQ(audio.play2d("sound/missing.mp3"), AudioEngine::INVALID_AUDIO_ID);
        EXPECT_EQ(audio.play2d("sound/bgm_missing.mp3", true), AudioEngine::INVALID_AUDIO_ID);
    }
    EXPECT_EQ(harness.logCount("sound/broken.wav"), 1u);
    EXPECT_EQ(harness.logCount("sound/missing.mp3"), 1u);
    EXPECT_EQ(harness.logCount("sound/bgm_missing.mp3"), 1u);
    // Ids that never were, or are nonsense, are ignored.
    audio.stop(12345);
    audio.setVolume(-7, 0.5f);
    EXPECT_EQ(audio.getState(AudioEngine::INVALID_AUDIO_ID), AudioEngine::AudioState::ERROR);
}

TEST_F(SdlAudioEngineTest, NoAudioDeviceRunsSilentWithOneLogLine) {
    ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    SdlAudioEngine audio;
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_EQ(harness.logCount("no audio device"), 1u);
    const int id = audio.play2d("sound/effect.wav", true);
    EXPECT_EQ(id, AudioEngine::INVALID_AUDIO_ID);
    audio.pauseAll();
    audio.resumeAll();
    audio.setVolume(id, 0.5f);
    audio.stopAll();
    EXPECT_EQ(audio.getState(id), AudioEngine::AudioState::ERROR);
    EXPECT_EQ(harness.logCount("no audio device"), 1u);
}

// ALSA, the sound system of a Linux machine, prints lines of its own when there is no sound card.
// Everything the engine's start writes to standard error is caught in a child process: where the
// machine has no card (a build server) it is exactly the engine's one line; where it has one, no
// line of ALSA's.
TEST(SdlAudioEngineAlsaTest, WithoutASoundCardTheOnlyLineAboutAudioIsTheEnginesOwn) {
    const std::filesystem::path errors =
        std::filesystem::temp_directory_path() / ("plume_alsa_errors_" + std::to_string(::getpid()));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int file = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(file, STDERR_FILENO);
        ::setenv("SDL_AUDIODRIVER", "alsa", 1);
        setLogSink({});
        const bool device = SdlAudioEngine().hasDevice();
        std::_Exit(device ? 10 : 20); // _Exit: no leak report or other exit output in the file
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    std::ifstream in(errors);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    std::filesystem::remove(errors);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("ALSA lib"), std::string::npos) << line;
    }
    if (WEXITSTATUS(status) == 20) {
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("no audio device"), std::string::npos) << lines[0];
    } else {
        EXPECT_EQ(WEXITSTATUS(status), 10);
        std::printf("this machine has a sound card: only the absence of ALSA's lines was checked\n");
    }
}

} // namespace
} // namespace plume
