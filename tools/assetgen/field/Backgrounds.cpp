// The three hunting grounds and the bottom bar. Each ground is a painted sky over a low horizon,
// kept soft and a little hazy so the birds, which carry dark outlines, stand out against it.
// Distant layers are blurred more than near ones.
#include "tools/assetgen/core/Art.h"
#include "tools/assetgen/core/Picture.h"
#include "tools/assetgen/core/Style.h"
#include "tools/assetgen/field/FieldParts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

namespace assetgen {
namespace {

// Paints three landscapes and a bottom rail, and registers each as an image. A landscape starts
// with an opaque sky and stacks shapes from far to near; many go through a helper that paints a
// transparent picture, blurs it and lays it on the canvas. Positions that look random come from a
// hash of fixed seeds, so they repeat on every run. A grain pass over the finished pixels ends
// each landscape, but not the rail.
constexpr double kPi = std::numbers::pi;
// Scene coordinates are plain numbers meant for this canvas, and each blurred layer has the same
// size, so both share one coordinate system.
constexpr int kW = 1136;
constexpr int kH = 640;

// Mixes the bits of n with wrapping unsigned arithmetic, then divides the low 24 bits by 2^24. The
// result is at least 0 and below 1, so hash01(n) * 3 truncates to 0, 1 or 2. Callers vary the seed
// to get separate values for each property.
double hash01(std::uint32_t n) {
    n = (n ^ 61u) ^ (n >> 16);
    n *= 9u;
    n ^= n >> 4;
    n *= 0x27d4eb2du;
    n ^= n >> 15;
    return static_cast<double>(n & 0xffffff) / static_cast<double>(0x1000000);
}

// Paints into a layer of its own, blurs it, and lays it over the canvas.
void layer(cairo_t* cr, int blur, const std::function<void(cairo_t*)>& paint) {
    Picture pic;
    pic.w = kW;
    pic.h = kH;
    // Zero means transparent, so the canvas stays visible wherever paint draws nothing.
    pic.px.assign(static_cast<size_t>(kW) * kH, 0);
    cairo_surface_t* s = surfaceFor(pic);
    cairo_t* lc = cairo_create(s);
    paint(lc);
    cairo_destroy(lc);
    blurSurface(s, blur);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(s);
}

// A faint deterministic grain, one level either way, so the long soft gradients do not band.
void dither(cairo_t* cr) {
    cairo_surface_t* s = cairo_get_target(cr);
    // Cairo needs a flush before its pixels are edited directly and the mark-dirty call below
    // afterwards, or its drawing may miss the edits.
    cairo_surface_flush(s);
    auto* px = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s));
    const int w = cairo_image_surface_get_width(s);
    const int h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s) / 4;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint32_t& p = px[y * stride + x];
            // The factor 4099 exceeds the width, so each pixel has its own seed. Hashes of 0.2,
            // 0.5 and 0.9 give -1, 0 and 1, and one n serves all three channels, so the grain
            // shifts brightness more than hue.
            const int n = static_cast<int>(hash01(static_cast<std::uint32_t>(y * 4099 + x)) * 3.0) - 1;
            std::uint32_t out = p & 0xff000000u;
            for (int shift = 0; shift < 24; shift += 8) {
                const int c = static_cast<int>((p >> shift) & 0xff) + n;
                // Clamping stops a step below 0 or above 255 from spilling into the next channel.
                // The upper limit relies on opaque pixels, since premultiplied colour must not
                // exceed alpha.
                out |= static_cast<std::uint32_t>(std::clamp(c, 0, 255)) << shift;
            }
            p = out;
        }
    }
    cairo_surface_mark_dirty(s);
}

// Takes stops as fractions of the canvas height. Past the last one cairo holds its colour: after
// 0.82, from about y = 525, the sky stays flat.
void sky(cairo_t* cr, std::initializer_list<std::pair<double, Rgba>> stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, kH);
    for (const auto& [at, c] : stops) {
        cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, c.a);
    }
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// A puffy cloud: overlapping balls, lit on top and shaded underneath.
void cloud(cairo_t* cr, double x, double y, double scale, Rgba light, Rgba shade, std::uint32_t seed) {
    const int balls = 7;
    auto path = [&] {
        cairo_new_path(cr);
        for (int i = 0; i < balls; ++i) {
            const double t = static_cast<double>(i) / (balls - 1);
            const double bx = x + (t - 0.5) * 220 * scale;
            // The sine gives the cloud its dome: before the random part and scaling, the middle
            // ball measures 56 and the end ones 26.
            const double r =
                (26 + 30 * std::sin(t * kPi) + 12 * hash01(seed + static_cast<std::uint32_t>(i))) * scale;
            const double by = y - r * 0.45 + 6 * scale * hash01(seed * 7 + static_cast<std::uint32_t>(i));
            cairo_new_sub_path(cr);
            cairo_arc(cr, bx, by, r, 0, 2 * kPi);
        }
        // The slab closes gaps between balls along the base. All shapes form one path, so a single
        // fill covers overlaps once and translucent clouds stay even.
        cairo_rectangle(cr, x - 110 * scale, y - 14 * scale, 220 * scale, 26 * scale);
    };
    path();
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y - 70 * scale, 0, y + 14 * scale);
    cairo_pattern_add_color_stop_rgba(p, 0, light.r, light.g, light.b, light.a);
    cairo_pattern_add_color_stop_rgba(p, 0.6, light.r, light.g, light.b, light.a);
    cairo_pattern_add_color_stop_rgba(p, 1, shade.r, shade.g, shade.b, shade.a);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A rolling ridge line from a sum of sines; filled down to the bottom of the picture.
void ridge(cairo_t* cr, double base, double amp, double freq, std::uint32_t seed, Rgba top, Rgba bottom) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, kH);
    const double p1 = hash01(seed) * 6;
    const double p2 = hash01(seed + 1) * 6;
    for (int x = 0; x <= kW; x += 4) {
        // The weights 0.6 and 0.4 add up to 1, so the crest stays within amp of base: 455 and 26
        // give 429 to 481.
        const double y = base - amp * (0.6 * std::sin(x * freq + p1) + 0.4 * std::sin(x * freq * 2.3 + p2));
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, kW, kH);
    cairo_close_path(cr);
    fillLinear(cr, 0, base - amp, 0, kH, top, bottom);
    // fillLinear keeps the path, which would otherwise join the caller's next shape.
    cairo_new_path(cr);
}

// Jagged mountains with snow caps.
void mountains(cairo_t* cr, double base, double height, int peaks, std::uint32_t seed, Rgba rock, Rgba shade,
               bool snow) {
    // Peaks sit at even indexes and valleys at odd ones, ending on a peak: peaks = 7 gives 15
    // points. The face and snow loops rely on this order.
    std::vector<std::pair<double, double>> pts;
    const double step = static_cast<double>(kW + 200) / peaks;
    for (int i = 0; i <= peaks; ++i) {
        // A peak shifts by at most a fifth of a step and its valley lies half a step further on,
        // so x keeps rising from point to point.
        const double x = -100 + i * step + (hash01(seed + static_cast<std::uint32_t>(i)) - 0.5) * step * 0.4;
        // Summits rise at least 0.55 of height above base and valleys at most 0.25, so valleys
        // stay lower.
        const double peak = base - height * (0.55 + 0.45 * hash01(seed * 3 + static_cast<std::uint32_t>(i)));
        pts.push_back({x, peak});
        if (i < peaks) {
            pts.push_back(
                {x + step * 0.5, base - height * 0.25 * hash01(seed * 5 + static_cast<std::uint32_t>(i))});
        }
    }
    auto outlinePath = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, -100, kH);
        for (const auto& [x, y] : pts) {
            cairo_line_to(cr, x, y);
        }
        cairo_line_to(cr, kW + 100, kH);
        cairo_close_path(cr);
    };
    outlinePath();
    fillLinear(cr, 0, base - height, 0, base + 60, rock, shade);
    cairo_new_path(cr);
    // Shaded right faces.
    for (size_t i = 0; i + 1 < pts.size(); i += 2) {
        const auto [px, py] = pts[i];
        const auto [vx, vy] = pts[i + 1];
        cairo_move_to(cr, px, py);
        cairo_line_to(cr, vx, vy);
        cairo_line_to(cr, px + (vx - px) * 0.2, base + 80);
        cairo_close_path(cr);
    }
    setColor(cr, darken(shade, 0.15).withAlpha(0.35));
    cairo_fill(cr);
    if (snow) {
        for (size_t i = 0; i < pts.size(); i += 2) {
            const auto [px, py] = pts[i];
            const double depth = (base - py) * 0.28;
            cairo_new_path(cr);
            cairo_move_to(cr, px, py);
            cairo_line_to(cr, px + depth * 0.7, py + depth);
            cairo_line_to(cr, px + depth * 0.3, py + depth * 0.8);
            cairo_line_to(cr, px, py + depth * 1.05);
            cairo_line_to(cr, px - depth * 0.35, py + depth * 0.75);
            cairo_line_to(cr, px - depth * 0.75, py + depth);
            cairo_close_path(cr);
            setColor(cr, hex(0xfaf8ff, 0.95));
            cairo_fill(cr);
        }
    }
}

// Stacks a wide faint glow, a tighter stronger one and the disc; r = 46 gives glows of 230 and
// 101. The disc's path remains afterwards, so the scenes draw the sun alone in a layer.
void sunGlow(cairo_t* cr, double x, double y, double r, Rgba core, Rgba halo) {
    softGlow(cr, x, y, r * 5, halo.withAlpha(halo.a * 0.5));
    softGlow(cr, x, y, r * 2.2, halo);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    fillRadial(cr, x - r * 0.2, y - r * 0.2, r * 1.2, palette::kWhite.withAlpha(core.a), core);
}

void flowers(cairo_t* cr, double top, double bottom, int count, std::uint32_t seed) {
    static const Rgba kColours[] = {hex(0xffffff), hex(0xffe07a), hex(0xff9ec0), hex(0xffb86a)};
    for (int i = 0; i < count; ++i) {
        const double x = hash01(seed + static_cast<std::uint32_t>(i) * 3) * kW;
        // t acts as depth, setting both y and the radius, from 1.5 at the top to nearly 4 at the
        // bottom, so lower flowers look nearer.
        const double t = hash01(seed + static_cast<std::uint32_t>(i) * 3 + 1);
        const double y = top + (bottom - top) * t;
        const double r = 1.5 + 2.5 * t;
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        setColor(cr, kColours[i % 4].withAlpha(0.9));
        cairo_fill(cr);
    }
}

void pines(cairo_t* cr, double base, double size, int count, std::uint32_t seed, Rgba colour) {
    for (int i = 0; i < count; ++i) {
        const double x = (i + hash01(seed + static_cast<std::uint32_t>(i))) * kW / count;
        const double s = size * (0.7 + 0.5 * hash01(seed * 3 + static_cast<std::uint32_t>(i)));
        const double y = base + 8 * hash01(seed * 7 + static_cast<std::uint32_t>(i));
        cairo_new_path(cr);
        for (int tier = 0; tier < 3; ++tier) {
            // Each tier starts 0.35 s above the last but is 0.55 s tall, so neighbours overlap and
            // leave no gap.
            const double ty = y - s * (0.35 * tier);
            const double tw = s * (0.42 - tier * 0.1);
            cairo_move_to(cr, x - tw, ty);
            cairo_line_to(cr, x, ty - s * 0.55);
            cairo_line_to(cr, x + tw, ty);
            cairo_close_path(cr);
        }
        setColor(cr, colour);
        cairo_fill(cr);
    }
}

// Works from back to front, with blur falling from 6 on the clouds to none on the nearest ridge.
// The order matters, because each ridge is filled to the bottom edge and covers whatever lies
// behind it.
void dawnMeadow(cairo_t* cr) {
    sky(cr, {{0, hex(0x7fbfee)}, {0.45, hex(0xc8e4f4)}, {0.7, hex(0xffe2c8)}, {0.82, hex(0xffcfa0)}});
    layer(cr, 2, [](cairo_t* c) { sunGlow(c, 250, 420, 46, hex(0xfff0b0), hex(0xffd890, 0.7)); });
    layer(cr, 6, [](cairo_t* c) {
        cloud(c, 170, 130, 0.9, hex(0xfff6f0), hex(0xf4c8c8), 11);
        cloud(c, 560, 80, 0.7, hex(0xfff6f0), hex(0xf4c8c8), 21);
        cloud(c, 930, 170, 1.1, hex(0xfff6f0), hex(0xf0c0c8), 31);
        cloud(c, 720, 300, 0.6, hex(0xfff0e8, 0.9), hex(0xf8c8b0, 0.9), 41);
    });
    layer(cr, 4, [](cairo_t* c) { ridge(c, 455, 26, 0.006, 5, hex(0xa8c4e0), hex(0xc4d8e8)); });
    layer(cr, 2, [](cairo_t* c) { ridge(c, 490, 30, 0.008, 7, hex(0x9ccf8a), hex(0x7ab86a)); });
    layer(cr, 1, [](cairo_t* c) {
        ridge(c, 540, 28, 0.005, 9, hex(0x7cc45a), hex(0x5aa844));
        flowers(c, 540, 600, 90, 100);
    });
    ridge(cr, 595, 18, 0.009, 13, hex(0x5cb046), hex(0x3f9038));
    flowers(cr, 595, 640, 70, 200);
    // Morning haze over the horizon.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 380, 0, 520);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.93, 0.85, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 0.93, 0.85, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.93, 0.85, 0);
    cairo_rectangle(cr, 0, 380, kW, 140);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Follows the same back-to-front order. Far summits lie between about y = 280 and 365 and near
// ones between 370 and 437, so the nearer range leaves the far summits in view.
void mountainNoon(cairo_t* cr) {
    sky(cr, {{0, hex(0x3d8fd8)}, {0.5, hex(0x86c8f2)}, {0.8, hex(0xd6efff)}});
    layer(cr, 2, [](cairo_t* c) { sunGlow(c, 930, 80, 40, hex(0xfffbe0), hex(0xfff6c0, 0.75)); });
    layer(cr, 5, [](cairo_t* c) {
        cloud(c, 200, 110, 1.2, hex(0xffffff), hex(0xc8dcf0), 51);
        cloud(c, 640, 190, 0.8, hex(0xffffff), hex(0xc8dcf0), 61);
        cloud(c, 1000, 260, 1.0, hex(0xffffff), hex(0xc4d8f0), 71);
        cloud(c, 420, 330, 0.55, hex(0xffffff, 0.9), hex(0xd0e0f0, 0.9), 81);
    });
    layer(cr, 4, [](cairo_t* c) { mountains(c, 470, 190, 7, 3, hex(0xb4c6ec), hex(0xd4e0f4), true); });
    layer(cr, 2, [](cairo_t* c) { mountains(c, 520, 150, 5, 17, hex(0x7a92cc), hex(0x9ab0dc), true); });
    layer(cr, 1, [](cairo_t* c) {
        ridge(c, 540, 14, 0.01, 23, hex(0x4a9a6a), hex(0x3a8458));
        pines(c, 548, 60, 26, 400, hex(0x2f7a52));
    });
    ridge(cr, 600, 14, 0.008, 29, hex(0x6cbf5a), hex(0x4a9a44));
    flowers(cr, 600, 640, 50, 500);
}

// The sun's centre lies exactly on the horizon at y = 440, and the opaque sea then covers its
// lower half. Glints and waves must follow the sea, and the headland comes last to cover them.
void duskCoast(cairo_t* cr) {
    sky(cr, {{0, hex(0x4a3c8e)}, {0.32, hex(0xa45a9e)}, {0.55, hex(0xf08a7a)}, {0.68, hex(0xffc07a)}});
    layer(cr, 2, [](cairo_t* c) { sunGlow(c, 720, 440, 62, hex(0xffd26a), hex(0xffa060, 0.75)); });
    layer(cr, 6, [](cairo_t* c) {
        cloud(c, 220, 150, 1.0, hex(0xffb8c0), hex(0x9a5a9e), 91);
        cloud(c, 620, 90, 0.8, hex(0xffc0b8), hex(0xa0609e), 101);
        cloud(c, 980, 200, 1.2, hex(0xffb0b0), hex(0x8a5098), 111);
        cloud(c, 440, 330, 0.6, hex(0xffd0a0, 0.9), hex(0xd07a8a, 0.9), 121);
    });
    // The sea below the horizon, hiding the lower half of the sun.
    cairo_rectangle(cr, 0, 440, kW, kH - 440);
    fillLinear(cr, 0, 440, 0, kH, hex(0xc87a9a), hex(0x3a3a7e));
    cairo_new_path(cr);
    // The sun's road on the water: broken glints, wider and sparser towards the viewer.
    for (int i = 0; i < 30; ++i) {
        const double y = 446 + i * 6.5;
        const double half = 26 + i * 4.2;
        // Integer division raises the count from 2 to 6, while half grows from 26 to 148; the
        // width outpaces the count, so the glints thin out.
        const int pieces = 2 + i / 6;
        for (int k = 0; k < pieces; ++k) {
            // k stays below 31, so no two glints share a seed.
            const std::uint32_t seed = static_cast<std::uint32_t>(i * 31 + k);
            const double x = 720 + (hash01(seed + 700) - 0.5) * half * 2;
            const double len = 10 + 30 * hash01(seed + 800) * (1 + i * 0.03);
            cairo_new_path(cr);
            roundedRect(cr, x - len / 2, y, len, 2.5 + i * 0.05, 1.2);
            setColor(cr, hex(0xffe6a6, 0.8 - i * 0.02));
            cairo_fill(cr);
        }
    }
    // Little wave crests.
    for (int i = 0; i < 70; ++i) {
        const double x = hash01(static_cast<std::uint32_t>(i) + 900) * kW;
        const double t = hash01(static_cast<std::uint32_t>(i) + 1000);
        const double y = 452 + t * 180;
        cairo_new_path(cr);
        cairo_move_to(cr, x - 6 - 10 * t, y);
        cairo_curve_to(cr, x - 3, y - 3, x + 3, y - 3, x + 6 + 10 * t, y);
        setColor(cr, hex(0xffd8e8, 0.35));
        cairo_set_line_width(cr, 1.5 + t);
        cairo_stroke(cr);
    }
    // A headland on the left with a lighthouse.
    layer(cr, 1, [](cairo_t* c) {
        cairo_new_path(c);
        cairo_move_to(c, 0, kH);
        cairo_line_to(c, 0, 400);
        cairo_curve_to(c, 80, 380, 160, 390, 210, 420);
        cairo_curve_to(c, 260, 450, 300, 520, 360, 560);
        cairo_curve_to(c, 400, 590, 420, 620, 440, kH);
        cairo_close_path(c);
        fillLinear(c, 0, 380, 0, kH, hex(0x6a3e6a), hex(0x3a2448));
        cairo_save(c);
        cairo_clip(c);
        // Rock ledges catching the last light.
        for (int i = 0; i < 6; ++i) {
            const double y = 430 + i * 34;
            cairo_new_path(c);
            cairo_move_to(c, -10, y);
            cairo_curve_to(c, 80, y - 14, 160, y + 10, 260 + i * 30, y + 20);
            setColor(c, hex(0xb8708a, 0.35 - i * 0.04));
            cairo_set_line_width(c, 5);
            cairo_stroke(c);
        }
        // The tower rises well above the headland, so the clip must end here or it would be cut
        // away.
        cairo_restore(c);
        cairo_new_path(c);
        cairo_move_to(c, 0, 404);
        // Repeats the headland's top curve about 4 pixels lower, so the upper side of this 8-pixel
        // stroke meets the edge.
        cairo_curve_to(c, 80, 384, 160, 394, 212, 424);
        setColor(c, hex(0x8aa05a));
        cairo_set_line_width(c, 8);
        cairo_stroke(c);
        // Tower.
        cairo_new_path(c);
        cairo_move_to(c, 112, 392);
        cairo_line_to(c, 120, 300);
        cairo_line_to(c, 146, 300);
        cairo_line_to(c, 154, 392);
        cairo_close_path(c);
        fillLinear(c, 112, 0, 154, 0, hex(0xfff0e0), hex(0xd8b0b8));
        for (int i = 0; i < 3; ++i) {
            cairo_new_path(c);
            const double y = 318 + i * 26;
            cairo_rectangle(c, 110, y, 46, 9);
            setColor(c, hex(0xd8403a));
            cairo_fill(c);
        }
        cairo_new_path(c);
        cairo_rectangle(c, 118, 282, 30, 18);
        setColor(c, hex(0xfff0a0));
        cairo_fill(c);
        cairo_new_path(c);
        cairo_move_to(c, 114, 282);
        cairo_line_to(c, 133, 266);
        cairo_line_to(c, 152, 282);
        cairo_close_path(c);
        setColor(c, hex(0xa83a3a));
        cairo_fill(c);
        softGlow(c, 133, 291, 60, hex(0xfff0a0, 0.6));
    });
}

void bottomBar(cairo_t* cr, double w, double h) {
    // A wooden rail with a brass edge along the bottom, and a raised half-round dais in the
    // middle where the cannon stands.
    const double railTop = h - 54;
    const double cx = w / 2;
    const double dais = 100;
    const double dy = h - railTop;
    // Half the width at which the dais circle around (cx, h) crosses the rail top: a radius of 100
    // and dy = 54 give about 84. The radius must not fall below dy, or the root is not a number.
    const double dx = std::sqrt(dais * dais - dy * dy);
    auto shape = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, railTop);
        cairo_line_to(cr, cx - dx, railTop);
        // Angles grow clockwise on screen, so the sweep from about -147 to -33 degrees passes over
        // the top.
        cairo_arc(cr, cx, h, dais, std::atan2(-dy, -dx), std::atan2(-dy, dx));
        cairo_line_to(cr, w, railTop);
        cairo_line_to(cr, w, h);
        cairo_line_to(cr, 0, h);
        cairo_close_path(cr);
    };
    // The negative offset casts the shadow upwards, above the rail.
    dropShadow(cr, shape, 0, -2, 5, 0.35);
    shape();
    fillLinear3(cr, 0, 0, 0, h, hex(0xc8844a), hex(0x9a5a2e), hex(0x6e3a1c));
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // Wood grain.
    for (int i = 0; i < 9; ++i) {
        const double y = railTop + 8 + i * 6;
        cairo_new_path(cr);
        cairo_move_to(cr, 0, y);
        for (int x = 0; x <= static_cast<int>(w); x += 16) {
            cairo_line_to(cr, x, y + 1.6 * std::sin(x * 0.013 + i * 1.7));
        }
        setColor(cr, hex(0x5a2e14, 0.16));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // Planks.
    for (int i = 1; i < 8; ++i) {
        const double x = i * w / 8;
        // Seams are 142 pixels apart at this width, so only the middle one is skipped.
        if (std::abs(x - cx) < dais + 20) {
            continue;
        }
        cairo_new_path(cr);
        cairo_move_to(cr, x, railTop);
        cairo_line_to(cr, x, h);
        setColor(cr, hex(0x4a2410, 0.4));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // The dais: a brass plate with a ring where the cannon turns.
    cairo_new_path(cr);
    cairo_arc(cr, cx, h, dais - 12, kPi, 2 * kPi);
    cairo_close_path(cr);
    fillRadial(cr, cx - 20, h - 60, 110, hex(0xffe8a0), hex(0xc8862a));
    outline(cr, 3);
    cairo_new_path(cr);
    cairo_arc(cr, cx, h, dais - 30, kPi, 2 * kPi);
    setColor(cr, hex(0x8a5418, 0.7));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < 9; ++i) {
        // The added 0.5 centres the studs in nine 20-degree slots, which keeps the end ones off
        // the bottom edge.
        const double a = kPi + kPi * (i + 0.5) / 9;
        cairo_new_path(cr);
        cairo_arc(cr, cx + (dais - 21) * std::cos(a), h + (dais - 21) * std::sin(a), 2.6, 0, 2 * kPi);
        setColor(cr, hex(0xfff4c0));
        cairo_fill_preserve(cr);
        outline(cr, 1);
    }
    // Without the clip, the outer half of the edge strokes can show.
    cairo_restore(cr);
    // Brass edge along the top of the rail and round the dais.
    shape();
    setColor(cr, palette::kOutline);
    cairo_set_line_width(cr, 7);
    // Narrower strokes follow on the same kept path; brass of 3.5 over 7 leaves 1.75 of dark on
    // each side.
    cairo_stroke_preserve(cr);
    setColor(cr, hex(0xffc850));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke_preserve(cr);
    setColor(cr, hex(0xfff0b0, 0.8));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Rivets along the rail.
    for (int i = 0; i < 28; ++i) {
        const double x = 20 + i * (w - 40) / 27;
        if (std::abs(x - cx) < dais + 24) {
            continue;
        }
        cairo_new_path(cr);
        cairo_arc(cr, x, railTop + 7, 2.4, 0, 2 * kPi);
        setColor(cr, hex(0xffe08a));
        cairo_fill_preserve(cr);
        outline(cr, 1);
    }
}

} // namespace

// The landscape painters ignore the size they are handed, so they must be registered at kW by kH.
// The grain runs after the whole scene, because a later blur would smooth it away.
void registerBackgrounds() {
    addImage("imgs/game_bg_0.png", kW, kH, [](cairo_t* cr, double, double) {
        dawnMeadow(cr);
        dither(cr);
    });
    addImage("imgs/game_bg_1.png", kW, kH, [](cairo_t* cr, double, double) {
        mountainNoon(cr);
        dither(cr);
    });
    addImage("imgs/game_bg_2.png", kW, kH, [](cairo_t* cr, double, double) {
        duskCoast(cr);
        dither(cr);
    });
    // The rail does use the size passed in. A height of 108 leaves 8 pixels above the dais radius
    // of 100 for the edge and shadow.
    addImage("imgs/game_bottom_bar.png", kW, 108,
             [](cairo_t* cr, double w, double h) { bottomBar(cr, w, h); });
}

} // namespace assetgen
