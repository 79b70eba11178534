#include "engine/core/render/RenderScale.h"

#include "engine/core/base/Log.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace plume {
namespace {

struct SettingWord {
    std::string_view word;
    RenderScaleSetting setting;
};

constexpr SettingWord kSettingWords[] = {
    {"auto", {true, 1.f}},
    {"1", {false, 1.f}},
    {"0.75", {false, 0.75f}},
    {"0.5", {false, 0.5f}},
};

constexpr std::size_t kLevelCount = std::size(kRenderScaleLevels);

std::size_t levelOf(float scale) {
    for (std::size_t i = 0; i < kLevelCount; ++i) {
        if (kRenderScaleLevels[i] == scale) {
            return i;
        }
    }
    return 0;
}

// What a frame that cost `cost` at `from` would cost at `to`: the frame is bound by its pixels,
// which go with the square of the scale. The part of the frame that is not pixels does not shrink,
// so this promises too little going down (the next judgement goes on down) and too much going up
// (a move up is only made with room to spare).
double predictedCost(double cost, float from, float to) {
    const double ratio = static_cast<double>(to) / static_cast<double>(from);
    return cost * ratio * ratio;
}

} // namespace

std::optional<RenderScaleSetting> RenderScaleSetting::parse(std::string_view text) {
    for (const SettingWord& word : kSettingWords) {
        if (word.word == text) {
            return word.setting;
        }
    }
    return std::nullopt;
}

std::string RenderScaleSetting::choices() {
    std::string words;
    for (const SettingWord& word : kSettingWords) {
        words += (words.empty() ? "" : "|") + std::string(word.word);
    }
    return words;
}

std::string RenderScaleSetting::text() const {
    for (const SettingWord& word : kSettingWords) {
        if (word.setting == *this) {
            return std::string(word.word);
        }
    }
    return "auto";
}

Size renderTargetSize(Size picture, Size design, float scale) {
    if (picture.width <= 0.f || picture.height <= 0.f) {
        return {};
    }
    float cap = 1.f;
    if (design.width > 0.f && design.height > 0.f) {
        cap = std::min({1.f, 2.f * design.width / picture.width, 2.f * design.height / picture.height});
    }
    const float k = cap * std::clamp(scale, kRenderScaleLevels[kLevelCount - 1], 1.f);
    return {std::max(1.f, std::round(picture.width * k)), std::max(1.f, std::round(picture.height * k))};
}

RenderScaleGovernor::RenderScaleGovernor(RenderScaleSetting setting)
    : _setting(setting), _level(setting.automatic ? 0 : levelOf(setting.fixed)) {
    _costs.reserve(512);
}

bool RenderScaleGovernor::frameDrawn(double costSeconds, double now) {
    if (!_setting.automatic) {
        return false;
    }
    if (!_since) {
        restart(now);
    }
    _costs.push_back(costSeconds);
    if (now - *_since < kHoldSeconds) {
        return false;
    }
    const std::size_t before = _level;
    judge(now);
    return _level != before;
}

void RenderScaleGovernor::restart(double now) {
    _costs.clear();
    _since = now;
    _onTimeSince = now;
}

void RenderScaleGovernor::judge(double now) {
    const auto middle = _costs.begin() + static_cast<std::ptrdiff_t>(_costs.size() / 2);
    std::nth_element(_costs.begin(), middle, _costs.end());
    const double median = *middle;
    const std::size_t judged = _costs.size();
    _lastMedian = median;
    _costs.clear();
    _since = now;
    const float scale = kRenderScaleLevels[_level];

    if (median > kBudgetSeconds * kLateShare) {
        _onTimeSince = now;
        if (_level + 1 == kLevelCount) {
            return;
        }
        std::size_t to = _level + 1;
        if (_probing) {
            // The try up ran late: back to where it came from, and the next try waits longer.
            _probeSeconds = std::min(2.0 * _probeSeconds, kMaxProbeSeconds);
            _probing = false;
        } else {
            while (to + 1 < kLevelCount &&
                   predictedCost(median, scale, kRenderScaleLevels[to]) > kBudgetSeconds * kTargetShare) {
                ++to;
            }
        }
        log("render scale %.3g -> %.3g: frames take %.1f ms (median of %zu), over the %.1f ms budget",
            static_cast<double>(scale), static_cast<double>(kRenderScaleLevels[to]), median * 1000.0, judged,
            kBudgetSeconds * 1000.0);
        moveTo(to, now);
        return;
    }
    if (_probing) {
        // The try up held: from here, the next try waits the shortest time again.
        _probing = false;
        _probeSeconds = kFirstProbeSeconds;
    }
    if (_level == 0) {
        return;
    }
    const float up = kRenderScaleLevels[_level - 1];
    const bool room = predictedCost(median, scale, up) <= kBudgetSeconds * kRoomShare;
    if (!room && now - _onTimeSince < _probeSeconds) {
        return;
    }
    _probing = !room;
    log("render scale %.3g -> %.3g: frames take %.1f ms (median of %zu), %s", static_cast<double>(scale),
        static_cast<double>(up), median * 1000.0, judged,
        room ? "room to spare" : "on time for a while, trying the next scale up");
    moveTo(_level - 1, now);
}

void RenderScaleGovernor::moveTo(std::size_t level, double now) {
    _level = level;
    _onTimeSince = now;
}

} // namespace plume
