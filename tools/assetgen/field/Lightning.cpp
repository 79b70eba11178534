// The lightning cannon's effects: sparks on its electrodes, the charge gathering above the
// barrel, the muzzle flash and the beam. Bolts are jagged lines from a seeded generator, so every
// run draws the same bolts.
#include "tools/assetgen/core/Art.h"
#include "tools/assetgen/core/Style.h"
#include "tools/assetgen/field/FieldParts.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace assetgen {
namespace {

constexpr double kPi = std::numbers::pi;

// Small deterministic generator for the jagged paths.
class Jitter {
  public:
    // The multiply and add wrap modulo 2^32, so neighbouring seeds such as 101 and 102 start from
    // states that are far apart.
    explicit Jitter(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    double next() { // -1 .. 1
        // Dropping the low eight bits leaves 24, from 0 to 2^24 - 1; dividing by 2^23 and taking
        // away 1 gives a range that includes -1 but stops just short of 1. The low bits go because
        // they repeat soonest in a generator with a power-of-two modulus.
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

  private:
    std::uint32_t state_;
};

struct P {
    double x;
    double y;
};

// A bolt from a to b by midpoint displacement; `rough` is the sideways wander as a share of length.
std::vector<P> bolt(P a, P b, double rough, int depth, Jitter& j) {
    // Each pass keeps the points it has and adds a displaced midpoint per segment, so depth d
    // gives 2^d + 1 points: 9 at depth 3, 129 at depth 7. The ends a and b never move.
    std::vector<P> pts{a, b};
    double amp = std::hypot(b.x - a.x, b.y - a.y) * rough;
    for (int d = 0; d < depth; ++d) {
        std::vector<P> next;
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            const P p = pts[i];
            const P q = pts[i + 1];
            const double len = std::hypot(q.x - p.x, q.y - p.y);
            // (nx, ny) is the segment's unit normal. A segment of zero length gets no push, which
            // avoids dividing by zero, but it still draws a number from j.
            const double nx = len > 0 ? -(q.y - p.y) / len : 0;
            const double ny = len > 0 ? (q.x - p.x) / len : 0;
            const double off = j.next() * amp;
            next.push_back(p);
            next.push_back({(p.x + q.x) / 2 + nx * off, (p.y + q.y) / 2 + ny * off});
        }
        next.push_back(pts.back());
        pts = std::move(next);
        // Shorter segments get smaller pushes: a bolt of 100 pixels with rough 0.25 strays by up
        // to 25, then 13.75, then about 7.6.
        amp *= 0.55;
    }
    return pts;
}

void strokeBolt(cairo_t* cr, const std::vector<P>& pts, double width, double alpha) {
    // cairo_stroke clears the current path, so the line has to be built again for each pass.
    auto path = [&] {
        cairo_new_path(cr);
        for (size_t i = 0; i < pts.size(); ++i) {
            if (i == 0) {
                cairo_move_to(cr, pts[i].x, pts[i].y);
            } else {
                cairo_line_to(cr, pts[i].x, pts[i].y);
            }
        }
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Glow, colour, core: three passes from wide and faint to thin and white.
    path();
    setColor(cr, hex(0x3aa6ff, 0.25 * alpha));
    cairo_set_line_width(cr, width * 4.5);
    cairo_stroke(cr);
    path();
    setColor(cr, hex(0x7ad8ff, 0.85 * alpha));
    cairo_set_line_width(cr, width * 1.9);
    cairo_stroke(cr);
    path();
    setColor(cr, hex(0xffffff, alpha));
    cairo_set_line_width(cr, width * 0.8);
    cairo_stroke(cr);
}

void paintSpark(cairo_t* cr, double w, int frame) {
    const double c = w / 2;
    softGlow(cr, c, c, w * 0.48, hex(0x8ae0ff, 0.55 + 0.1 * (frame % 2)));
    // The seed depends on the frame alone, so a frame keeps its shape between runs while the four
    // frames differ from one another.
    Jitter j(static_cast<std::uint32_t>(101 + frame));
    const int arms = 3 + frame % 2;
    for (int i = 0; i < arms; ++i) {
        const double a = 2 * kPi * (i + 0.3 * frame) / arms + j.next() * 0.4;
        // The length lies between 0.24 and 0.44 of w, so an arm's tip stays inside the half-width
        // of 0.5: at w = 56 it ends 13 to 25 pixels from the centre.
        const double len = w * (0.34 + 0.1 * j.next());
        strokeBolt(cr, bolt({c, c}, {c + len * std::cos(a), c + len * std::sin(a)}, 0.25, 3, j), w * 0.035,
                   1);
    }
    // Drawn last, so that the disc hides the point where the arms meet.
    cairo_new_path(cr);
    cairo_arc(cr, c, c, w * 0.09, 0, 2 * kPi);
    setColor(cr, palette::kWhite);
    cairo_fill(cr);
}

// Energy gathering into a ball: streaks fall inward while the ball swells.
void paintCharge(cairo_t* cr, double w, int frame, int count) {
    const double c = w / 2;
    // t runs from 0 on the first frame to 1 on the last, so count must be at least 2.
    const double t = static_cast<double>(frame) / (count - 1);
    softGlow(cr, c, c, w * (0.2 + 0.28 * t), hex(0x7ad8ff, 0.5 + 0.4 * t));
    Jitter j(static_cast<std::uint32_t>(300 + frame));
    const int streaks = 10;
    for (int i = 0; i < streaks; ++i) {
        const double a = 2 * kPi * i / streaks + frame * 0.35;
        // Each streak falls inward three times over the animation, and 0.37 staggers them. At
        // frame 0, streak 1 has phase 0.37 and its outer end at about 0.35 of w.
        const double phase = std::fmod(t * 3 + i * 0.37, 1.0);
        const double r0 = w * 0.47 * (1 - phase * 0.7);
        // The outer end comes no closer than 0.141 of w, so the inner end stays at 0.021 or more
        // and a streak never crosses the centre.
        const double r1 = r0 - w * 0.12;
        cairo_new_path(cr);
        cairo_move_to(cr, c + r0 * std::cos(a), c + r0 * std::sin(a));
        cairo_line_to(cr, c + r1 * std::cos(a), c + r1 * std::sin(a));
        setColor(cr, hex(0xbff0ff, 0.9 * (1 - phase * 0.5)));
        cairo_set_line_width(cr, w * 0.025);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    const double r = w * (0.07 + 0.13 * t);
    for (int i = 0; i < 3; ++i) {
        const double a = j.next() * kPi;
        // The bolts reach 1.8 times the ball's radius, so their tips show outside it while the
        // ball, painted next, covers their roots.
        strokeBolt(cr, bolt({c, c}, {c + r * 1.8 * std::cos(a), c + r * 1.8 * std::sin(a)}, 0.3, 3, j),
                   w * 0.018, 0.9);
    }
    cairo_new_path(cr);
    cairo_arc(cr, c, c, r, 0, 2 * kPi);
    fillRadial(cr, c - r * 0.3, c - r * 0.3, r * 1.3, palette::kWhite, hex(0x5ac8ff));
    cairo_new_path(cr);
    cairo_arc(cr, c, c, r, 0, 2 * kPi);
    setColor(cr, hex(0xffffff, 0.9));
    cairo_set_line_width(cr, w * 0.012);
    cairo_stroke(cr);
}

// The flash as the charge leaves the barrel: a white star burst that opens and fades.
void paintMuzzleFlash(cairo_t* cr, double w, int frame) {
    const double c = w / 2;
    const double t = (frame + 1) / 4.0;
    // Frames 0 and 1 are at full strength, then frame 2 drops to 0.7 and frame 3 to 0.4. The
    // divisor 4 above and this slope both assume four frames.
    const double fade = frame < 2 ? 1.0 : 1.0 - (frame - 1) * 0.3;
    softGlow(cr, c, c, w * 0.5, hex(0xbff0ff, 0.8 * fade));
    cairo_new_path(cr);
    starPath(cr, c, c, w * (0.28 + 0.2 * t), w * (0.08 + 0.04 * t), 8);
    setColor(cr, hex(0xe8fbff, 0.95 * fade));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, c, c);
    // An eighth of pi is half the spacing of eight points, which puts the blue points between the
    // white ones.
    cairo_rotate(cr, kPi / 8);
    cairo_new_path(cr);
    starPath(cr, 0, 0, w * (0.18 + 0.14 * t), w * 0.05, 8);
    setColor(cr, hex(0x7ad8ff, 0.9 * fade));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_arc(cr, c, c, w * 0.1 * (1.4 - t * 0.4), 0, 2 * kPi);
    setColor(cr, hex(0xffffff, fade));
    cairo_fill(cr);
}

// The beam grows from the bottom edge of its frame (the game anchors it there) straight up.
void paintBeam(cairo_t* cr, double w, double h, int frame) {
    // Both tables are indexed by frame without a check, so they need an entry for each frame
    // registered as "light".
    static constexpr double kReach[5] = {0.55, 1.0, 1.0, 1.0, 1.0};
    static constexpr double kPower[5] = {0.8, 1.0, 0.9, 1.0, 0.7};
    const double cx = w / 2;
    // The margin of w * 0.1 keeps the tip glow's centre below the frame's upper edge. With 180 by
    // 840, top is 396 on the short first frame and 18 on the others; the column itself starts 18
    // higher.
    const double top = h * (1 - kReach[frame]) + w * 0.1;
    const double power = kPower[frame];
    // Column of light.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.35, 0.7, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.3, 0.45, 0.8, 1, 0.3 * power);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 0.9, 0.97, 1, 0.65 * power);
    cairo_pattern_add_color_stop_rgba(p, 0.7, 0.45, 0.8, 1, 0.3 * power);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.35, 0.7, 1, 0);
    cairo_new_path(cr);
    roundedRect(cr, 0, top - w * 0.1, w, h - top + w * 0.1, w / 2);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Two intertwined bolts, new ones on every frame.
    Jitter j(static_cast<std::uint32_t>(700 + frame * 13));
    for (int b = 0; b < 2; ++b) {
        // The wander is a share of length, so a long beam needs a small one: 0.06 of about 822
        // pixels is 49, against a half-width of 90. Depth 7 keeps the 128 segments short, near 6
        // pixels.
        const auto pts = bolt({cx + j.next() * w * 0.05, h}, {cx + j.next() * w * 0.1, top}, 0.06, 7, j);
        strokeBolt(cr, pts, w * (b == 0 ? 0.06 : 0.035), power);
    }
    // Side forks.
    for (int f = 0; f < 6; ++f) {
        // Heights are shares of the beam's own length, from 0.15 to 0.80, so the forks also fit
        // the shorter first frame.
        const double y = h - (h - top) * (0.15 + 0.13 * f);
        const double side = (f % 2 == 0) ? 1 : -1;
        const P a{cx, y};
        const P b{cx + side * w * (0.28 + 0.1 * j.next()), y - h * 0.05};
        strokeBolt(cr, bolt(a, b, 0.3, 4, j), w * 0.02, 0.8 * power);
    }
    softGlow(cr, cx, top, w * 0.45, hex(0xdff6ff, 0.7 * power));
    softGlow(cr, cx, h - w * 0.2, w * 0.5, hex(0xdff6ff, 0.6 * power));
}

std::string numbered(const char* base, int i) {
    return std::string(base) + "_" + std::to_string(i) + ".png";
}

} // namespace

void registerLightning() {
    for (int i = 0; i < 4; ++i) {
        addFrame(numbered("lightning", i), 56, 56,
                 [i](cairo_t* cr, double w, double) { paintSpark(cr, w, i); });
    }
    // Being constexpr, kCharge can be used inside the lambda without a capture; i is captured by
    // value so each painter keeps its own frame number.
    constexpr int kCharge = 12;
    for (int i = 0; i < kCharge; ++i) {
        addFrame(numbered("collect_power", i), 150, 150,
                 [i](cairo_t* cr, double w, double) { paintCharge(cr, w, i, kCharge); });
    }
    for (int i = 0; i < 4; ++i) {
        addFrame(numbered("weapon_fire", i), 150, 150,
                 [i](cairo_t* cr, double w, double) { paintMuzzleFlash(cr, w, i); });
    }
    // Long enough to reach a top corner of the field from the cannon at any angle.
    for (int i = 0; i < 5; ++i) {
        addFrame(numbered("light", i), 180, 840,
                 [i](cairo_t* cr, double w, double h) { paintBeam(cr, w, h, i); });
    }
}

} // namespace assetgen
