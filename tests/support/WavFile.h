// WavFile.h -- writes small sound files for the audio tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace plume::test {

// A mono 16-bit 22050 Hz WAV of `samples` samples of a quiet square wave.
inline void writeWav(const std::filesystem::path& path, std::uint32_t samples) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(22050);
    u32(22050 * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) {
        u16(static_cast<std::uint16_t>((i / 50) % 2 ? 2000 : -2000));
    }
}

} // namespace plume::test
