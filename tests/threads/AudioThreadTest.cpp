// The mixer mixes on SDL's audio thread while the game drives its sounds from the main thread:
// short effects end there in the middle of starts, pauses, volume changes and state queries here.
#include "engine/core/assets/FileUtils.h"
#include "engine/sdl/audio/SdlAudioEngine.h"
#include "support/EngineHarness.h"
#include "support/WavFile.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace plume {
namespace {

using State = AudioEngine::AudioState;

struct AudioThreadTest : ::testing::Test {
    AudioThreadTest() {
        // The dummy device still runs the audio thread, consuming sound as fast as a card would.
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder =
            std::filesystem::temp_directory_path() / ("plume_audio_thread_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "sound");
        test::writeWav(folder / "sound/blip.wav", 220); // 10 ms: ends on the audio thread at once
        test::writeWav(folder / "sound/bgm_loop.wav", 22050 * 5);
        FileUtils::getInstance().setSearchPaths({folder.string()});
    }
    ~AudioThreadTest() override {
        FileUtils::getInstance().resetForTests();
        std::filesystem::remove_all(folder);
    }
    test::EngineHarness harness;
    std::filesystem::path folder;
};

TEST_F(AudioThreadTest, EffectsEndingOnTheAudioThreadAreSeenAsEndedFromTheMainThread) {
    SdlAudioEngine audio;
    ASSERT_TRUE(audio.hasDevice()) << "SDL_AUDIODRIVER=dummy gives a device";
    const int music = audio.play2d("sound/bgm_loop.wav", true, 0.8f);
    const int first = audio.play2d("sound/blip.wav");
    ASSERT_NE(first, AudioEngine::INVALID_AUDIO_ID);

    // Not a measurement: the audio thread needs some real time to play the first blip to its end,
    // and the main thread keeps the mixer busy until it has, or gives up after a long while.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int started = 0;
    while (audio.getState(first) != State::ERROR && std::chrono::steady_clock::now() < giveUp) {
        const int blip = audio.play2d("sound/blip.wav", false, 0.5f);
        started += blip != AudioEngine::INVALID_AUDIO_ID ? 1 : 0;
        audio.setVolume(blip, 0.3f);
        audio.pause(blip);
        audio.resume(blip);
        audio.pause(music);
        audio.resume(music);
        std::this_thread::yield();
    }
    EXPECT_EQ(audio.getState(first), State::ERROR) << "the first blip ended on the audio thread";
    EXPECT_GT(started, 0);
    EXPECT_EQ(audio.getState(music), State::PLAYING) << "looping music plays on through it all";

    audio.pauseAll();
    EXPECT_EQ(audio.getState(music), State::PAUSED);
    audio.stopAll();
    EXPECT_EQ(audio.getState(music), State::ERROR);
}

} // namespace
} // namespace plume
