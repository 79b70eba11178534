// RenderScale.h -- how many pixels a frame is drawn with, and the rule that lowers them when frames
// run late.
//
// The game's frame is bound by fill rate on a weak device: the heaviest field frame covers its
// picture several times over, and a phone's screen has more pixels than the design size. A backend
// draws the picture into a target smaller than the picture on screen and scales it up; the scale
// is chosen here, the same way on every backend:
//   - the target never needs more than twice the design size per axis (renderTargetSize);
//   - the player fixes the scale (1, 0.75 or 0.5), or leaves it on auto;
//   - on auto, RenderScaleGovernor reads the cost of each drawn frame and moves between
//     kRenderScaleLevels: down when frames run late, up when there is room, never below 0.5, and at
//     most once every kHoldSeconds, so the picture never flickers between two sharpnesses.
// Time comes in as numbers from the caller (frame costs and a steady clock), so the rule is tested
// with made-up frames and no waiting.
//
// Does not: draw, measure time itself, or know any window.
#pragma once

#include "engine/core/base/Types.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plume {

// From the sharpest to the cheapest; auto moves one level at a time upward, and as far as it needs
// downward.
inline constexpr float kRenderScaleLevels[] = {1.f, 0.875f, 0.75f, 0.625f, 0.5f};

// What the player chose: "auto", or one fixed scale.
struct RenderScaleSetting {
    bool automatic = true;
    float fixed = 1.f; // when not automatic

    // "auto", "1", "0.75" or "0.5"; nothing for any other text.
    static std::optional<RenderScaleSetting> parse(std::string_view text);
    // The words parse accepts, for help texts: "auto|1|0.75|0.5".
    static std::string choices();
    std::string text() const;

    bool operator==(const RenderScaleSetting&) const = default;
};

// The size, in whole pixels, of the target a picture of `picture` pixels is drawn into at `scale`:
// at most twice `design` per axis, at least one pixel, in the picture's shape.
Size renderTargetSize(Size picture, Size design, float scale);

class RenderScaleGovernor {
  public:
    static constexpr double kBudgetSeconds = 1.0 / 60.0;
    // Between two changes, and before the first one (the first frames decode pictures and fill
    // caches, and a scale just changed needs its own frames judged).
    static constexpr double kHoldSeconds = 3.0;
    // Late: the median frame of a judged stretch costs more than this share of the budget (a little
    // over one, for a display's own jitter when present waits for it).
    static constexpr double kLateShare = 1.03;
    // After a move down, the predicted cost at the new scale stays under this share.
    static constexpr double kTargetShare = 0.9;
    // Room: the next scale up, predicted from this one, costs under this share of the budget.
    static constexpr double kRoomShare = 0.85;
    // When frames are on time but their cost cannot show room (a host whose present waits for the
    // display), the next scale up is tried after this long on time, and after twice as long each
    // time a try runs late, up to kMaxProbeSeconds.
    static constexpr double kFirstProbeSeconds = 10.0;
    static constexpr double kMaxProbeSeconds = 160.0;

    explicit RenderScaleGovernor(RenderScaleSetting setting = {});

    // One drawn frame: what it cost in seconds (the work of the frame, without any waiting the
    // host chose to do), at `now` seconds of a steady clock. True when the scale changed.
    bool frameDrawn(double costSeconds, double now);
    // Frames stopped (the game went to the background, the window was hidden): what was gathered
    // is dropped, and judging starts again at `now` with a fresh hold.
    void restart(double now);

    float scale() const { return kRenderScaleLevels[_level]; }
    bool automatic() const { return _setting.automatic; }
    // The median frame cost of the last judged stretch, in seconds (0 before the first).
    double lastMedianSeconds() const { return _lastMedian; }

  private:
    void judge(double now);
    void moveTo(std::size_t level, double now);

    RenderScaleSetting _setting;
    std::size_t _level = 0;
    std::vector<double> _costs; // since the last judgement
    std::optional<double> _since;
    double _onTimeSince = 0.0;
    double _probeSeconds = kFirstProbeSeconds;
    bool _probing = false;
    double _lastMedian = 0.0;
};

} // namespace plume
