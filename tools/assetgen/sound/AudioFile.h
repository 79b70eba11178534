// AudioFile.h -- writing rendered sounds to disk: 16-bit PCM WAV, and MP3 through Debian's lame.
//
// Samples are floats in [-1, 1]; anything beyond is a bug upstream and is reported rather than
// silently clipped. Does not: tag files or pick bit rates by itself; it reads back only what it
// needs to check its own output.
#pragma once

#include "tools/assetgen/sound/Dsp.h"

#include <filesystem>

namespace assetgen::audio {

// 16-bit little-endian PCM at kSampleRate. Throws std::runtime_error when the file cannot be
// written or a sample lies outside [-1, 1].
void writeWav(const std::filesystem::path& path, const Mono& samples);
void writeWav(const std::filesystem::path& path, const Stereo& samples);

// Constant-bit-rate MP3 from a WAV file, with lame's gapless (encoder delay and padding) header so
// loops can restart without a gap on decoders that honour it. Same input, same bytes: lame embeds
// no time or path. Throws std::runtime_error when lame is missing or fails.
void encodeMp3(const std::filesystem::path& wav, const std::filesystem::path& mp3, int kbps);

// Decodes an MP3 with lame and returns the highest absolute sample (0..1) of what a player will
// hear, so the caller can check that the encoding did not push a peak into clipping.
double decodedPeak(const std::filesystem::path& mp3);

} // namespace assetgen::audio
