#include "host/RewardVideoFill.h"

#include "engine/core/base/Log.h"
#include "engine/core/storage/ReplaceFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace plumewing {
namespace {

// The file holds one number; anything longer is not this file's.
constexpr std::size_t kMostFileBytes = 32;

} // namespace

RewardVideoFill::RewardVideoFill(const std::filesystem::path& folder) {
    if (!folder.empty()) {
        _file = folder / kFileName;
        load();
    }
}

RewardVideoFill::~RewardVideoFill() {
    if (_restLeft != _kept) {
        keep();
    }
}

void RewardVideoFill::watched() {
    _restLeft = kRestSeconds;
    keep();
}

void RewardVideoFill::update(float dt) {
    if (_restLeft > 0.f && dt > 0.f) {
        _restLeft = std::max(0.f, _restLeft - dt);
    }
}

void RewardVideoFill::load() {
    if (!_files.exists(_file.string())) {
        return; // no video watched yet on this machine
    }
    std::string text;
    // A file that is larger, not a regular file (a FIFO would hold the start) or closed to the game
    // is damaged as far as the rest goes.
    if (!_files.readFile(_file.string(), text, kMostFileBytes)) {
        plume::log("%s cannot be read; the next reward video is ready now", _file.c_str());
        return;
    }
    const char* end = text.data() + text.size();
    while (end > text.data() && (end[-1] == '\n' || end[-1] == '\r' || end[-1] == ' ')) {
        --end;
    }
    // Read with strtof, which every standard library we build with has (not all have the
    // floating-point from_chars), held to the plain decimal form this file is written in.
    const std::string number(text.data(), static_cast<std::size_t>(end - text.data()));
    char* stop = nullptr;
    float seconds = std::strtof(number.c_str(), &stop);
    const bool plain = !number.empty() && number.find_first_not_of("0123456789.-eE") == std::string::npos;
    if (!plain || stop != number.c_str() + number.size() || !std::isfinite(seconds) || seconds < 0.f) {
        plume::log("%s does not hold a rest in seconds; the next reward video is ready now", _file.c_str());
        return;
    }
    if (seconds > kRestSeconds) {
        plume::log("%s holds a rest of %.0f s, above one rest; it counts as %.0f s", _file.c_str(),
                   static_cast<double>(seconds), static_cast<double>(kRestSeconds));
        seconds = kRestSeconds;
    }
    _restLeft = seconds;
    _kept = seconds;
}

void RewardVideoFill::keep() {
    if (!_file.empty()) {
        std::array<char, kMostFileBytes> text{};
        const int length = std::snprintf(text.data(), text.size(), "%.2f\n", static_cast<double>(_restLeft));
        // Replaced whole, like the save, so that a crash leaves the old value or the new.
        if (length <= 0 ||
            !plume::replaceFile(_files, _file.string(),
                                std::string_view(text.data(), static_cast<std::size_t>(length)))) {
            plume::log("the reward video's rest could not be kept in %s", _file.c_str());
            return;
        }
    }
    _kept = _restLeft;
}

} // namespace plumewing
