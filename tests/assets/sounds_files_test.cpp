// The sound files as the game finds them in its asset folder: every effect and music file the game
// plays exists, is the format its name says (RIFF/WAVE PCM for .wav, MPEG audio for .mp3), effects
// are short and start and end at silence, and each music loop lasts at least 45 seconds.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

enum class Use { Effect, Music };

struct SoundFile {
    const char* path;
    Use use;
};

// Every file the game passes to the sound engine.
constexpr std::array<SoundFile, 16> kSounds = {{
    {"sound/bgm_menu.mp3", Use::Music},
    {"sound/bgm_map.mp3", Use::Music},
    {"sound/effect_button_in.mp3", Use::Effect},
    {"sound/effect_button_out.wav", Use::Effect},
    {"sound/effect_fire.mp3", Use::Effect},
    {"sound/effect_hit.mp3", Use::Effect},
    {"sound/effect_catch.mp3", Use::Effect},
    {"sound/effect_gettingcoin.mp3", Use::Effect},
    {"sound/effect_no_bullet.wav", Use::Effect},
    {"sound/effect_levelup.mp3", Use::Effect},
    {"sound/effect_powerup.wav", Use::Effect},
    {"sound/effect_laser.wav", Use::Effect},
    {"sound/effect_iceball.mp3", Use::Effect},
    {"sound/effect_fireball.wav", Use::Effect},
    {"sound/effect_egg.wav", Use::Effect},
    {"sound/effect_achievement.wav", Use::Effect},
}};

// Names the file in test output instead of dumping the struct's bytes.
void PrintTo(const SoundFile& sound, std::ostream* os) {
    *os << sound.path;
}

constexpr double kMinMusicSeconds = 45.0;
constexpr double kMaxEffectSeconds = 3.0;

using Bytes = std::vector<unsigned char>;

Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::uint32_t le32(const Bytes& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t le16(const Bytes& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
bool tagAt(const Bytes& b, std::size_t at, std::string_view tag) {
    return at + tag.size() <= b.size() &&
           std::string_view(reinterpret_cast<const char*>(&b[at]), tag.size()) == tag;
}

struct WavInfo {
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t bits = 0;
    std::vector<std::int16_t> samples; // interleaved
};

// Walks the RIFF chunks; an empty result (no samples) means the file is not a usable WAV.
WavInfo readWav(const Bytes& b) {
    WavInfo w;
    if (!tagAt(b, 0, "RIFF") || !tagAt(b, 8, "WAVE")) {
        return w;
    }
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::uint32_t size = le32(b, at + 4);
        const std::size_t body = at + 8;
        if (body + size > b.size()) {
            return WavInfo{};
        }
        if (tagAt(b, at, "fmt ") && size >= 16) {
            w.format = le16(b, body);
            w.channels = le16(b, body + 2);
            w.rate = le32(b, body + 4);
            w.bits = le16(b, body + 14);
        } else if (tagAt(b, at, "data") && w.bits == 16) {
            for (std::size_t i = body; i + 1 < body + size; i += 2) {
                w.samples.push_back(static_cast<std::int16_t>(le16(b, i)));
            }
        }
        at = body + size + (size & 1);
    }
    return w;
}

struct FrameHeader {
    bool ok = false;
    std::size_t length = 0; // bytes, header included
    int samples = 0;
    int rate = 0;
    std::size_t sideInfo = 0; // bytes between the header and the audio data
};

// One MPEG audio layer III frame header at `at`.
FrameHeader parseFrameHeader(const Bytes& b, std::size_t at) {
    static constexpr int kBitrates[2][16] = {
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}, // MPEG-1
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},     // MPEG-2 and 2.5
    };
    static constexpr int kRates[3] = {44100, 48000, 32000};
    FrameHeader h;
    if (at + 4 > b.size() || b[at] != 0xFF || (b[at + 1] & 0xE0) != 0xE0) {
        return h;
    }
    const int version = (b[at + 1] >> 3) & 3; // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    const int layer = (b[at + 1] >> 1) & 3;   // 1 is layer III
    const int bitrateIndex = b[at + 2] >> 4;
    const int rateIndex = (b[at + 2] >> 2) & 3;
    const int padding = (b[at + 2] >> 1) & 1;
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) {
        return h;
    }
    const bool mpeg1 = version == 3;
    const bool mono = (b[at + 3] >> 6) == 3;
    h.rate = kRates[rateIndex] / (mpeg1 ? 1 : version == 2 ? 2 : 4);
    h.samples = mpeg1 ? 1152 : 576;
    const int length = h.samples / 8 * kBitrates[mpeg1 ? 0 : 1][bitrateIndex] * 1000 / h.rate + padding;
    h.length = static_cast<std::size_t>(length);
    h.sideInfo = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    h.ok = true;
    return h;
}

struct Mp3Info {
    bool valid = false;
    int frames = 0;
    double seconds = 0.0;
};

// Follows the frame headers from the start (after an ID3v2 tag, if any) to the end (or an ID3v1
// tag). Every byte must belong to a frame, so a truncated or damaged file fails. The first frame
// of a lame file is its Info (or Xing) header, which holds no audio.
Mp3Info readMp3(const Bytes& b) {
    std::size_t at = 0;
    if (tagAt(b, 0, "ID3") && b.size() > 10) {
        at = 10 + (static_cast<std::size_t>(b[6] & 0x7F) << 21 | (b[7] & 0x7F) << 14 | (b[8] & 0x7F) << 7 |
                   (b[9] & 0x7F));
    }
    Mp3Info info;
    long long samples = 0;
    int rate = 0;
    bool first = true;
    while (at < b.size()) {
        if (b.size() - at == 128 && tagAt(b, at, "TAG")) {
            at = b.size();
            break;
        }
        const FrameHeader h = parseFrameHeader(b, at);
        if (!h.ok || at + h.length > b.size()) {
            return Mp3Info{};
        }
        const std::size_t data = at + 4 + h.sideInfo;
        if (!(first && (tagAt(b, data, "Info") || tagAt(b, data, "Xing")))) {
            samples += h.samples;
            ++info.frames;
        }
        rate = h.rate;
        first = false;
        at += h.length;
    }
    info.valid = info.frames > 0 && at == b.size();
    info.seconds = rate > 0 ? static_cast<double>(samples) / rate : 0.0;
    return info;
}

std::string assetPath(const char* rel) {
    return std::string(PLUME_ASSET_DIR) + "/" + rel;
}

class SoundFilesTest : public ::testing::TestWithParam<SoundFile> {};

TEST_P(SoundFilesTest, IsTheFormatItsNameSaysAndFitsItsUse) {
    const SoundFile& sound = GetParam();
    const Bytes bytes = readFile(assetPath(sound.path));
    ASSERT_FALSE(bytes.empty()) << sound.path << " is missing or empty";
    const std::string_view name(sound.path);

    double seconds = 0.0;
    if (name.ends_with(".wav")) {
        const WavInfo w = readWav(bytes);
        ASSERT_FALSE(w.samples.empty()) << sound.path << " is not a RIFF/WAVE file with 16-bit samples";
        EXPECT_EQ(w.format, 1) << "PCM";
        EXPECT_TRUE(w.channels == 1 || w.channels == 2);
        EXPECT_TRUE(w.rate == 44100 || w.rate == 22050) << w.rate;
        seconds = static_cast<double>(w.samples.size()) / w.channels / w.rate;
        // No sample at full scale (clipping), and silence at both ends (no click as it starts or stops).
        int peak = 0;
        for (std::int16_t s : w.samples) {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
        EXPECT_LT(peak, 32767) << sound.path << " clips";
        EXPECT_LT(std::abs(static_cast<int>(w.samples.front())), 64) << sound.path << " starts with a click";
        EXPECT_LT(std::abs(static_cast<int>(w.samples.back())), 64) << sound.path << " ends with a click";
    } else {
        ASSERT_TRUE(name.ends_with(".mp3"));
        ASSERT_TRUE((bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0) || tagAt(bytes, 0, "ID3"))
            << sound.path << " starts with neither an MPEG frame nor an ID3 tag";
        const Mp3Info m = readMp3(bytes);
        ASSERT_TRUE(m.valid) << sound.path << " is not a clean run of MPEG layer III frames";
        seconds = m.seconds;
    }
    if (sound.use == Use::Music) {
        EXPECT_GE(seconds, kMinMusicSeconds) << sound.path;
    } else {
        EXPECT_GT(seconds, 0.0) << sound.path;
        EXPECT_LE(seconds, kMaxEffectSeconds) << sound.path;
    }
}

INSTANTIATE_TEST_SUITE_P(EverySoundTheGamePlays, SoundFilesTest, ::testing::ValuesIn(kSounds),
                         [](const ::testing::TestParamInfo<SoundFile>& param) {
                             std::string n = std::string(param.param.path).substr(6);
                             for (char& c : n) {
                                 if (c == '.') {
                                     c = '_';
                                 }
                             }
                             return n;
                         });

// Readers that accept anything would pass every file above; damaged copies must fail.
TEST(SoundFileReaders, RefuseDamagedFiles) {
    const Bytes music = readFile(assetPath("sound/bgm_menu.mp3"));
    ASSERT_TRUE(readMp3(music).valid);
    const Bytes truncated(music.begin(), music.end() - 100);
    EXPECT_FALSE(readMp3(truncated).valid);
    Bytes badHeader = music;
    const FrameHeader firstFrame = parseFrameHeader(music, 0);
    ASSERT_TRUE(firstFrame.ok);
    badHeader[firstFrame.length] = 0x00; // the sync byte of the second frame
    EXPECT_FALSE(readMp3(badHeader).valid);

    const Bytes effect = readFile(assetPath("sound/effect_egg.wav"));
    ASSERT_FALSE(readWav(effect).samples.empty());
    Bytes notWave = effect;
    notWave[8] = 'X';
    EXPECT_TRUE(readWav(notWave).samples.empty());
    const Bytes cutShort(effect.begin(), effect.begin() + 60);
    EXPECT_TRUE(readWav(cutShort).samples.empty());
}

} // namespace
