#include "tools/assetgen/sound/Sounds.h"

#include "tools/assetgen/sound/AudioFile.h"
#include "tools/assetgen/sound/Effects.h"
#include "tools/assetgen/sound/Music.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace assetgen {
namespace {

using audio::Mono;
using audio::Stereo;

// Loudness is set here, not in the synthesis. Each effect is scaled so that its loudest 50 ms
// reach a level in dBFS (RMS), chosen so that the frequent sounds (shots, coins, clicks) sit under
// the rare rewards; then its peak is held under the ceiling (MP3 files as a player decodes them).
struct EffectRow {
    const char* file;
    Mono (*render)();
    double loudnessDb;
};

constexpr EffectRow kEffects[] = {
    {"effect_button_in.mp3", audio::buttonIn, -16.0}, {"effect_button_out.wav", audio::buttonOut, -17.0},
    {"effect_fire.mp3", audio::cannonFire, -14.0},    {"effect_hit.mp3", audio::netHit, -15.0},
    {"effect_catch.mp3", audio::catchChime, -13.0},   {"effect_gettingcoin.mp3", audio::coinArrive, -18.0},
    {"effect_no_bullet.wav", audio::noBullet, -14.0}, {"effect_levelup.mp3", audio::levelUp, -10.0},
    {"effect_powerup.wav", audio::powerUp, -12.0},    {"effect_laser.wav", audio::laserBeam, -11.0},
    {"effect_iceball.mp3", audio::iceBall, -12.0},    {"effect_fireball.wav", audio::fireBall, -10.0},
    {"effect_egg.wav", audio::eggArrive, -13.0},      {"effect_achievement.wav", audio::achievement, -10.0},
};

constexpr double kCeilingDb = -1.0;
constexpr int kMp3Attempts = 4;
constexpr double kLoudnessWindowSeconds = 0.05;

struct MusicRow {
    const char* file;
    Stereo (*render)(double peak);
};

constexpr MusicRow kMusic[] = {
    {"bgm_menu.mp3", audio::menuMusic},
    {"bgm_map.mp3", audio::huntMusic},
};

constexpr int kEffectKbps = 96;
constexpr int kMusicKbps = 128;
constexpr double kMusicPeakDb = -3.0;

bool isMp3(std::string_view file) {
    return file.ends_with(".mp3");
}

// Writes one rendered sound into `stage`, going through a WAV and lame for MP3 names. An MP3 whose
// decoded peak would pass the ceiling is encoded again from a quieter source.
template <typename Samples>
void writeSound(const std::filesystem::path& stage, std::string_view file, Samples samples, int kbps) {
    const std::filesystem::path target = stage / std::string(file);
    if (!isMp3(file)) {
        audio::writeWav(target, samples);
        return;
    }
    std::filesystem::path wav = target;
    wav.replace_extension(".source.wav");
    const double ceiling = audio::dbToGain(kCeilingDb);
    for (int attempt = 0;; ++attempt) {
        audio::writeWav(wav, samples);
        audio::encodeMp3(wav, target, kbps);
        const double peak = audio::decodedPeak(target);
        if (peak <= ceiling) {
            break;
        }
        if (attempt == kMp3Attempts) {
            throw std::runtime_error("sound " + std::string(file) + " still peaks too high after encoding");
        }
        audio::scale(samples, 0.98 * ceiling / peak);
    }
    std::filesystem::remove(wav);
}

// RMS of the loudest window, hopping by a quarter window.
double loudestWindowRms(const Mono& m) {
    const std::size_t window = std::min(m.size(), audio::samplesFor(kLoudnessWindowSeconds));
    double best = 0.0;
    for (std::size_t start = 0; start + window <= m.size(); start += std::max<std::size_t>(1, window / 4)) {
        double sum = 0.0;
        for (std::size_t i = start; i < start + window; ++i) {
            sum += static_cast<double>(m[i]) * static_cast<double>(m[i]);
        }
        best = std::max(best, std::sqrt(sum / static_cast<double>(window)));
    }
    return best;
}

void renderEffect(const std::filesystem::path& stage, const EffectRow& row) {
    Mono m = row.render();
    const double loudness = loudestWindowRms(m);
    if (loudness <= 0.0) {
        throw std::runtime_error(std::string("sound ") + row.file + " rendered silent");
    }
    double gain = audio::dbToGain(row.loudnessDb) / loudness;
    const double ceiling = audio::dbToGain(kCeilingDb);
    gain = std::min(gain, ceiling / static_cast<double>(audio::peakOf(m)));
    audio::scale(m, gain);
    writeSound(stage, row.file, std::move(m), kEffectKbps);
}

void renderMusic(const std::filesystem::path& stage, const MusicRow& row) {
    writeSound(stage, row.file, row.render(audio::dbToGain(kMusicPeakDb)), kMusicKbps);
}

} // namespace

void generateSounds(const std::filesystem::path& outDir) {
    const std::filesystem::path stage =
        std::filesystem::temp_directory_path() / ("plumewing-sounds-" + std::to_string(::getpid()));
    std::filesystem::remove_all(stage);
    std::filesystem::create_directories(stage);
    try {
        // Every sound is independent, so they render side by side; the bytes do not depend on the
        // order in which they finish.
        std::vector<std::future<void>> jobs;
        for (const MusicRow& row : kMusic) {
            jobs.push_back(std::async(std::launch::async, [&stage, &row] { renderMusic(stage, row); }));
        }
        for (const EffectRow& row : kEffects) {
            jobs.push_back(std::async(std::launch::async, [&stage, &row] { renderEffect(stage, row); }));
        }
        for (std::future<void>& job : jobs) {
            job.get();
        }
        const std::filesystem::path soundDir = outDir / "sound";
        std::filesystem::create_directories(soundDir);
        for (const auto& entry : std::filesystem::directory_iterator(stage)) {
            std::filesystem::copy_file(entry.path(), soundDir / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    } catch (...) {
        std::filesystem::remove_all(stage);
        throw;
    }
    std::filesystem::remove_all(stage);
}

} // namespace assetgen
