// The ice and fire bursts of the two placed props and the range ring shown while dragging one.
// Each burst fills its frame at full size: the game scales it so its half-width is the radius.
#include "tools/assetgen/core/Art.h"
#include "tools/assetgen/core/Style.h"
#include "tools/assetgen/field/FieldParts.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

namespace assetgen {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kBurstSize = 360;

// Mixes the bits of n, keeps the low 24 and divides by 2^24, so the result is at least 0 and below
// 1. No state is kept: the same n gives the same value on each run. Whether a caller puts the
// frame number into the seed decides if a detail holds still or flickers.
double hash01(std::uint32_t n) {
    n = (n ^ 61u) ^ (n >> 16);
    n *= 9u;
    n ^= n >> 4;
    n *= 0x27d4eb2du;
    n ^= n >> 15;
    return static_cast<double>(n & 0xffffff) / static_cast<double>(0x1000000);
}

// Adds a four-cornered shard to the current path and leaves the painting to the caller. The widest
// point lies a quarter of the way out: r0 = 18 and r1 = 98 put it at 38.
void shardPath(cairo_t* cr, double cx, double cy, double angle, double r0, double r1, double width) {
    const double ca = std::cos(angle);
    const double sa = std::sin(angle);
    auto at = [&](double along, double across) {
        cairo_line_to(cr, cx + ca * along - sa * across, cy + sa * along + ca * across);
    };
    // This leaves no current point, so the first cairo_line_to acts as a move and the shard is not
    // joined to an earlier shape.
    cairo_new_sub_path(cr);
    at(r0, 0);
    at(r0 + (r1 - r0) * 0.25, width);
    at(r1, 0);
    at(r0 + (r1 - r0) * 0.25, -width);
    cairo_close_path(cr);
}

// Gathers six arms, 60 degrees apart, with two side twigs each, into one path. A single stroke
// covers them, so the slightly transparent white does not build up where lines meet, and it
// empties the path for the next flake.
void snowflake(cairo_t* cr, double cx, double cy, double r, double lw) {
    for (int i = 0; i < 6; ++i) {
        const double a = kPi / 3 * i;
        const double ex = cx + r * std::cos(a);
        const double ey = cy + r * std::sin(a);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, ex, ey);
        for (int s = -1; s <= 1; s += 2) {
            const double mx = cx + r * 0.6 * std::cos(a);
            const double my = cy + r * 0.6 * std::sin(a);
            cairo_move_to(cr, mx, my);
            cairo_line_to(cr, mx + r * 0.3 * std::cos(a + s * 0.8), my + r * 0.3 * std::sin(a + s * 0.8));
        }
    }
    setColor(cr, palette::kWhite.withAlpha(0.95));
    cairo_set_line_width(cr, lw);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Nine frames: a frost ring bursts out, crystals shoot up, then it all settles into a frost patch.
void paintIce(cairo_t* cr, double w, int frame) {
    // Over frames 0 to 8, t runs from 0 to 1. grow goes 0.35, 0.57, 0.79 and is capped at 1 from
    // frame 3; settle stays 0 through frame 4, then rises by 0.25 a frame. These divisors are tied
    // to the frame count in registerSkillBursts.
    const double c = w / 2;
    const double t = frame / 8.0;
    const double grow = std::min(1.0, 0.35 + frame * 0.22);
    const double settle = frame >= 5 ? (frame - 4) / 4.0 : 0;
    // Frosted floor.
    cairo_new_path(cr);
    cairo_arc(cr, c, c, c * 0.92 * grow, 0, 2 * kPi);
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, c * 0.92 * grow);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.85, 0.97, 1, 0.75);
    cairo_pattern_add_color_stop_rgba(p, 0.7, 0.55, 0.85, 1, 0.45);
    // The alpha reaches 0 exactly at the disc's own radius, so the frost has no hard edge.
    cairo_pattern_add_color_stop_rgba(p, 1, 0.3, 0.65, 0.95, 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The shock ring.
    const double ring = c * (0.3 + 0.62 * std::min(1.0, t * 1.6));
    cairo_new_path(cr);
    cairo_arc(cr, c, c, ring, 0, 2 * kPi);
    setColor(cr, hex(0xe8fbff, 0.9 * (1 - settle)));
    cairo_set_line_width(cr, w * 0.025 * (1 - settle * 0.6));
    cairo_stroke(cr);
    // Crystal shards round the centre, longest at the peak of the burst.
    const int shards = 14;
    // Switches from growing to shrinking without a jump: frames 3 and 4 both give 1, and the last
    // frame leaves the shards at 0.65 of their full length.
    const double peak = frame < 4 ? grow : 1 - settle * 0.35;
    for (int i = 0; i < shards; ++i) {
        // The seed leaves out the frame, so a shard keeps its direction throughout. The jitter
        // stays below 0.2 radians, less than the 0.449 between neighbours, so shards never swap
        // places.
        const double a = 2 * kPi * i / shards + hash01(static_cast<std::uint32_t>(i)) * 0.2;
        // With w = 360 and peak = 1 the length is 81 to just under 153. Added to the inner offset
        // of 18, tips stay within 171 of the centre, inside the half-width of 180.
        const double len = c * (0.45 + 0.4 * hash01(static_cast<std::uint32_t>(i + 40))) * peak;
        cairo_new_path(cr);
        shardPath(cr, c, c, a, c * 0.1, c * 0.1 + len, w * 0.03);
        fillLinear(cr, c, c - len, c, c + len, hex(0xffffff, 0.95), hex(0x7ad0ff, 0.9));
        outline(cr, 1.6, hex(0x2a6ab0, 0.9));
    }
    // Central ice block.
    cairo_new_path(cr);
    starPath(cr, c, c, c * 0.2 * (0.7 + 0.3 * grow), c * 0.12, 6);
    fillRadial(cr, c - c * 0.05, c - c * 0.07, c * 0.25, palette::kWhite, palette::kIce);
    outline(cr, 2.0, hex(0x2a6ab0));
    // Snowflakes drifting outward.
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * kPi * (i + 0.5) / 8 + frame * 0.05;
        // With w = 360 the flakes travel from 54 to 153; the largest has a radius of 17.64, so it
        // still fits the frame at the end.
        const double d = c * (0.3 + 0.55 * t);
        snowflake(cr, c + d * std::cos(a), c + d * std::sin(a), w * (0.025 + 0.012 * (i % 3)), 2.0);
    }
    // Glints.
    for (int i = 0; i < 5; ++i) {
        // Here the frame is part of the seed, so the glints jump to new places and twinkle. The
        // step of 7 exceeds the five glints, so no two frames share an angle seed.
        const double a = hash01(static_cast<std::uint32_t>(frame * 7 + i)) * 2 * kPi;
        const double d = c * 0.7 * hash01(static_cast<std::uint32_t>(frame * 11 + i + 100));
        cairo_new_path(cr);
        starPath(cr, c + d * std::cos(a), c + d * std::sin(a), w * 0.03, w * 0.007, 4);
        setColor(cr, palette::kWhite);
        cairo_fill(cr);
    }
}

// Adds one tongue to the path: a base 2 * width across at r0, sides bulging towards 1.2 * width,
// and a tip that curl pushes sideways.
void flamePath(cairo_t* cr, double cx, double cy, double angle, double r0, double len, double width,
               double curl) {
    const double ca = std::cos(angle);
    const double sa = std::sin(angle);
    auto pt = [&](double along, double across, double& x, double& y) {
        x = cx + ca * along - sa * across;
        y = cy + sa * along + ca * across;
    };
    double x0, y0, x1, y1, x2, y2, x3, y3, x4, y4;
    pt(r0, -width, x0, y0);
    pt(r0 + len * 0.5, -width * 1.2, x1, y1);
    pt(r0 + len, curl, x2, y2);
    pt(r0 + len * 0.5, width * 1.2, x3, y3);
    pt(r0, width, x4, y4);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x0, y0);
    // The second control point equals the end point, and the next curve starts the same way, which
    // makes the tip a sharp point instead of a rounded one.
    cairo_curve_to(cr, x1, y1, x2, y2, x2, y2);
    cairo_curve_to(cr, x2, y2, x3, y3, x4, y4);
    cairo_close_path(cr);
}

// Eight frames: a fireball swells, flame tongues lick outward, then it burns down to embers.
void paintFire(cairo_t* cr, double w, int frame) {
    // Over frames 0 to 7, t runs from 0 to 1. grow goes 0.3, 0.55, 0.8 and then 1; fade stays 0
    // through frame 4 and rises by a third a frame, so the ring below has vanished by frame 7.
    const double c = w / 2;
    const double t = frame / 7.0;
    const double grow = std::min(1.0, 0.3 + frame * 0.25);
    const double fade = frame >= 5 ? (frame - 4) / 3.0 : 0;
    softGlow(cr, c, c, c * 0.98 * grow, hex(0xff8a2e, 0.55 * (1 - fade * 0.5)));
    // Scorched ring.
    cairo_new_path(cr);
    cairo_arc(cr, c, c, c * (0.35 + 0.55 * std::min(1.0, t * 1.5)), 0, 2 * kPi);
    setColor(cr, hex(0xffd060, 0.8 * (1 - fade)));
    cairo_set_line_width(cr, w * 0.03);
    cairo_stroke(cr);
    // Flame tongues in three layers: red outside, orange, then yellow.
    const Rgba layers[3] = {hex(0xe8341c, 0.95), hex(0xff8a1e, 0.95), hex(0xffe07a, 0.95)};
    for (int layer = 0; layer < 3; ++layer) {
        // Inner layers have fewer and shorter tongues (12, 10, 8 at scales 1, 0.72, 0.44) and are
        // painted later, so the red stays visible beyond them.
        const int n = 12 - layer * 2;
        const double scale = (1.0 - layer * 0.28) * grow * (1 - fade * 0.25);
        for (int i = 0; i < n; ++i) {
            const double a = 2 * kPi * (i + 0.5 * layer) / n + frame * 0.09;
            const double len =
                c * (0.42 + 0.25 * hash01(static_cast<std::uint32_t>(i * 3 + layer * 50 + frame))) * scale;
            // The sine depends on both frame and i, so neighbouring tips sway out of step.
            const double curl = c * 0.12 * std::sin(frame * 1.3 + i);
            cairo_new_path(cr);
            flamePath(cr, c, c, a, c * 0.12, len, c * 0.1 * (1 - layer * 0.2), curl);
            setColor(cr, layers[layer]);
            // Keeps the path because the red layer strokes the same shape afterwards. For the
            // other layers the next cairo_new_path drops it.
            cairo_fill_preserve(cr);
            if (layer == 0) {
                setColor(cr, hex(0x8a1a0a, 0.8));
                cairo_set_line_width(cr, 1.6);
                cairo_stroke(cr);
            }
        }
    }
    // Hot core.
    cairo_new_path(cr);
    {
        const double core = c * 0.24 * grow * (1 - fade * 0.3);
        cairo_arc(cr, c, c, core, 0, 2 * kPi);
        fillRadial(cr, c, c, core * 1.1, hex(0xfffbe0), hex(0xffb02e, 0.9));
    }
    // Embers flying out.
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * kPi * hash01(static_cast<std::uint32_t>(i + 900));
        // The seeds leave out the frame, so an ember flies along a fixed line. fmod sends one that
        // passes 1 back to the inside: an offset of 0.2 at t = 0.9 gives 0.1, a distance of 0.32 *
        // c.
        const double d =
            c * (0.25 + 0.7 * std::fmod(t + hash01(static_cast<std::uint32_t>(i + 300)) * 0.5, 1.0));
        cairo_new_path(cr);
        cairo_arc(cr, c + d * std::cos(a), c + d * std::sin(a), w * (0.008 + 0.006 * (i % 3)), 0, 2 * kPi);
        setColor(cr, hex(0xffe07a, 0.95));
        cairo_fill(cr);
    }
}

// A slowly turning ring of arcs and arrow heads pointing in; neutral gold so it fits both props.
void paintRange(cairo_t* cr, double w) {
    const double c = w / 2;
    const double r = c - 8;
    cairo_new_path(cr);
    cairo_arc(cr, c, c, r, 0, 2 * kPi);
    // Inside r * 0.5 the gradient repeats its first stop, which has alpha 0, so the middle of the
    // ring stays clear.
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, r * 0.5, c, c, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.7, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.9, 0.5, 0.32);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    const int arcs = 8;
    for (int i = 0; i < arcs; ++i) {
        const double a0 = 2 * kPi * i / arcs + 0.08;
        const double a1 = 2 * kPi * (i + 1) / arcs - 0.08;
        cairo_new_path(cr);
        cairo_arc(cr, c, c, r - 4, a0, a1);
        setColor(cr, palette::kOutline.withAlpha(0.6));
        cairo_set_line_width(cr, 9);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The 9-wide dark stroke keeps its path so that the 5-wide gold one can follow it, leaving
        // a dark edge of 2 on both sides.
        cairo_stroke_preserve(cr);
        setColor(cr, palette::kGoldLight.withAlpha(0.95));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        // Arrow head pointing to the centre.
        const double am = (a0 + a1) / 2 + kPi / arcs;
        const double ax = c + (r - 18) * std::cos(am);
        const double ay = c + (r - 18) * std::sin(am);
        cairo_save(cr);
        cairo_translate(cr, ax, ay);
        // The extra half turn makes local +x point at the centre, so the corner at (10, 0) is the
        // tip.
        cairo_rotate(cr, am + kPi);
        cairo_new_path(cr);
        cairo_move_to(cr, 10, 0);
        cairo_line_to(cr, -6, -9);
        cairo_line_to(cr, -6, 9);
        cairo_close_path(cr);
        // cairo_restore brings back the matrix but keeps the path, so the arrow stays where it was
        // built and is painted in unrotated coordinates.
        cairo_restore(cr);
        setColor(cr, palette::kGoldLight.withAlpha(0.95));
        cairo_fill_preserve(cr);
        outline(cr, 2.0, palette::kOutline.withAlpha(0.7));
    }
    cairo_new_path(cr);
    cairo_arc(cr, c, c, r * 0.55, 0, 2 * kPi);
    const double dash[2] = {10, 12};
    cairo_set_dash(cr, dash, 2, 0);
    setColor(cr, palette::kCream.withAlpha(0.7));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Dashes are part of the context's state and would carry over into later strokes.
    cairo_set_dash(cr, nullptr, 0, 0);
}

std::string numbered(const char* base, int i) {
    return std::string(base) + "_" + std::to_string(i) + ".png";
}

} // namespace

void registerSkillBursts() {
    for (int i = 0; i < 9; ++i) {
        // i is captured by value because the painter can run after this loop has ended. The names,
        // such as ice_effect_3.png, have the form that the placement rows list.
        addFrame(numbered("ice_effect", i), kBurstSize, kBurstSize,
                 [i](cairo_t* cr, double w, double) { paintIce(cr, w, i); });
    }
    for (int i = 0; i < 8; ++i) {
        addFrame(numbered("fire_effect", i), kBurstSize, kBurstSize,
                 [i](cairo_t* cr, double w, double) { paintFire(cr, w, i); });
    }
    addFrame("skill_effect_range.png", kBurstSize, kBurstSize,
             [](cairo_t* cr, double w, double) { paintRange(cr, w); });
}

} // namespace assetgen
