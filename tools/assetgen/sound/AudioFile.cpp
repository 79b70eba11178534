/*
 * Writes samples as 16-bit WAV files and uses the external program lame to turn them into MP3 and
 * to measure an MP3's peak after decoding. A WAV is assembled in memory, header first, then
 * written in one go. Both MP3 functions go through runLame(), which blocks until the encoder exits
 * and throws if it fails. decodedPeak() decodes to a temporary WAV and scans its samples.
 */
#include "tools/assetgen/sound/AudioFile.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <vector>

// POSIX leaves this declaration to the program; passing it on gives lame the same environment as
// this process.
extern char** environ;

namespace assetgen::audio {
namespace {

// Low byte first, as WAV requires, whatever the byte order of the machine.
void put16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::vector<char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}

// Copies exactly four characters without a terminator, hence the trailing space in "fmt ".
void putTag(std::vector<char>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

std::int16_t toPcm(float v, const std::filesystem::path& path) {
    // Written as a negation so that NaN, which fails any comparison, is rejected as well.
    if (!(std::fabs(v) <= 1.0f)) {
        throw std::runtime_error("sound " + path.filename().string() + " has a sample outside [-1, 1]");
    }
    // Scaling by 32767 keeps 1.0 within range, where 32768 would overflow; -1.0 becomes -32767.
    return static_cast<std::int16_t>(std::lround(v * 32767.0f));
}

void write(const std::filesystem::path& path, const std::vector<const Mono*>& channels) {
    // The list must not be empty, and the first channel's length is used for all, so the channels
    // must be equally long.
    const std::size_t frames = channels.front()->size();
    const auto count = static_cast<std::uint16_t>(channels.size());
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames * count * 2);

    std::vector<char> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 bytes of header minus 8 is 36.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, count);
    put32(out, kSampleRate);
    // Bytes per second, then bytes per frame: 2 for mono, 4 for stereo.
    put32(out, kSampleRate * count * 2);
    put16(out, static_cast<std::uint16_t>(count * 2));
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    // Samples are interleaved, one from each channel per frame: left, right, left, right.
    for (std::size_t i = 0; i < frames; ++i) {
        for (const Mono* ch : channels) {
            put16(out, static_cast<std::uint16_t>(toPcm((*ch)[i], path)));
        }
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // A file that could not be opened leaves the stream failed too, so this covers both cases.
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace

void writeWav(const std::filesystem::path& path, const Mono& samples) {
    write(path, {&samples});
}

void writeWav(const std::filesystem::path& path, const Stereo& samples) {
    if (samples.left.size() != samples.right.size()) {
        throw std::runtime_error("sound " + path.filename().string() + " has channels of different lengths");
    }
    write(path, {&samples.left, &samples.right});
}

namespace {

void runLame(std::vector<std::string> args, const std::string& what) {
    // The first string is argv[0], the program's own name, not an option.
    args.insert(args.begin(), {"lame", "--quiet"});
    // These pointers refer to the strings in args, so args must not change from here until the
    // process is started. A null pointer must end the list.
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "lame", nullptr, nullptr, argv.data(), environ);
    // posix_spawnp returns the error number itself, so the message uses that and not errno.
    if (spawned != 0) {
        throw std::runtime_error(std::string("cannot run the MP3 encoder 'lame' (") + std::strerror(spawned) +
                                 "); install the Debian package lame");
    }
    int status = 0;
    // A signal can interrupt the wait without the child having ended, so EINTR means try again.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            throw std::runtime_error("lost track of the MP3 encoder while working on " + what);
        }
    }
    // The exit code has meaning only after a normal exit, hence the order of the two tests.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the MP3 encoder 'lame' failed on " + what);
    }
}

// The caller must make sure four bytes are available. The casts come before the shifts because a
// top byte of 128 or more, shifted by 24, would not fit in an int.
std::uint32_t read32(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

} // namespace

void encodeMp3(const std::filesystem::path& wav, const std::filesystem::path& mp3, int kbps) {
    // -q 2 is lame's high-quality search; --noreplaygain keeps loudness analysis out of the header;
    // CBR keeps the duration readable from any frame header.
    runLame({"--nohist", "--noreplaygain", "--cbr", "-b", std::to_string(kbps), "-q", "2", wav.string(),
             mp3.string()},
            wav.filename().string());
}

double decodedPeak(const std::filesystem::path& mp3) {
    // "theme.mp3" decodes to "theme.decoded.wav" in the same directory, and a file of that name is
    // removed afterwards.
    std::filesystem::path wav = mp3;
    wav.replace_extension(".decoded.wav");
    runLame({"--decode", mp3.string(), wav.string()}, mp3.filename().string());
    std::ifstream file(wav, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                           std::istreambuf_iterator<char>());
    file.close();
    // Removed before parsing, so the throw at the end leaves no temporary file behind.
    std::filesystem::remove(wav);

    // Walk the RIFF chunks to the samples; lame writes 16-bit PCM.
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = read32(bytes, at + 4);
        if (std::memcmp(&bytes[at], "data", 4) == 0) {
            // Clamped to the file's real size in case the chunk declares more data than there is.
            const std::size_t end = std::min(bytes.size(), at + 8 + size);
            int peak = 0;
            for (std::size_t i = at + 8; i + 1 < end; i += 2) {
                // Narrowing to 16 bits restores the sign: bytes 0x00 0x80 give -32768. The
                // absolute value is taken as an int, where 32768 fits.
                const auto v = static_cast<std::int16_t>(bytes[i] | bytes[i + 1] << 8);
                peak = std::max(peak, std::abs(static_cast<int>(v)));
            }
            return peak / 32768.0;
        }
        // RIFF chunks are padded to an even length, so a chunk of 5 bytes takes up 6 after its
        // 8-byte header.
        at += 8 + size + (size & 1);
    }
    throw std::runtime_error("cannot read back the decoded samples of " + mp3.filename().string());
}

} // namespace assetgen::audio
