// Coins, the golden egg (flying, cracking open, the gold inside) and the hammer that strikes it.
#include "tools/assetgen/core/Art.h"
#include "tools/assetgen/core/Style.h"
#include "tools/assetgen/field/FieldParts.h"

#include <cmath>
#include <numbers>
#include <string>

namespace assetgen {
namespace {

constexpr double kPi = std::numbers::pi;

// A gold coin turned by `angle` about its vertical axis: the face narrows and the rim shows.
void paintCoin(cairo_t* cr, double cx, double cy, double r, double angle, double lw) {
    // The floor of 0.12 keeps a sliver of face when the coin is edge-on and the cosine reaches 0.
    const double sx = std::max(0.12, std::abs(std::cos(angle)));
    // The rim is widest at a quarter turn. With r = 20 and an angle of 72 degrees, sx is 0.31 and
    // edge about 3. The sign of the angle makes no difference, and its size should not exceed pi,
    // where the sine turns negative and the rim is lost.
    const double edge = r * 0.16 * std::sin(std::abs(angle));
    // Rim seen edge-on.
    if (edge > 0.5) {
        cairo_new_path(cr);
        // The far face sits half an edge to the right and the near face half an edge to the left;
        // the rectangle bridges the two.
        ellipsePath(cr, cx + edge * 0.5, cy, r * sx, r);
        cairo_rectangle(cr, cx - edge * 0.5, cy - r, edge, 2 * r);
        setColor(cr, palette::kOutline);
        cairo_set_line_width(cr, lw * 2);
        // Stroked at double width before the fill, which then hides the inner half and leaves a
        // line about lw wide outside.
        cairo_stroke_preserve(cr);
        setColor(cr, palette::kGoldDeep);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    ellipsePath(cr, cx - edge * 0.5, cy, r * sx, r);
    fillRadial(cr, cx - edge * 0.5 - r * 0.35 * sx, cy - r * 0.4, r * 1.6, palette::kGoldLight,
               palette::kGoldDeep);
    outline(cr, lw);
    // Raised inner ring and a star.
    cairo_new_path(cr);
    ellipsePath(cr, cx - edge * 0.5, cy, r * 0.72 * sx, r * 0.72);
    setColor(cr, hex(0xb86a10, 0.6));
    cairo_set_line_width(cr, lw * 0.8);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx - edge * 0.5, cy);
    cairo_scale(cr, sx, 1);
    cairo_new_path(cr);
    starPath(cr, 0, 0, r * 0.48, r * 0.2, 5);
    // Cairo keeps path points already transformed, so the star stays squashed after the restore
    // while the gradient and the stroke's pen are no longer scaled.
    cairo_restore(cr);
    fillLinear(cr, 0, cy - r * 0.5, 0, cy + r * 0.5, palette::kGoldLight, palette::kOrange);
    setColor(cr, hex(0xb86a10, 0.8));
    cairo_set_line_width(cr, lw * 0.6);
    cairo_stroke(cr);
    // Shine.
    cairo_new_path(cr);
    ellipsePath(cr, cx - edge * 0.5 - r * 0.35 * sx, cy - r * 0.45, r * 0.22 * sx, r * 0.14);
    setColor(cr, palette::kWhite.withAlpha(0.85));
    cairo_fill(cr);
}

void eggPath(cairo_t* cr, double cx, double bottom, double rx, double ry) {
    // Wider at the bottom, pointed at the top.
    const double cy = bottom - ry;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, bottom);
    cairo_curve_to(cr, cx + rx * 1.05, bottom, cx + rx * 1.02, cy - ry * 0.2, cx + rx * 0.6, cy - ry * 0.7);
    cairo_curve_to(cr, cx + rx * 0.35, cy - ry * 1.02, cx - rx * 0.35, cy - ry * 1.02, cx - rx * 0.6,
                   cy - ry * 0.7);
    cairo_curve_to(cr, cx - rx * 1.02, cy - ry * 0.2, cx - rx * 1.05, bottom, cx, bottom);
    cairo_close_path(cr);
}

void eggBody(cairo_t* cr, double cx, double bottom, double rx, double ry, double lw) {
    cairo_new_path(cr);
    eggPath(cr, cx, bottom, rx, ry);
    fillRadial(cr, cx - rx * 0.4, bottom - ry * 1.35, ry * 1.9, palette::kGoldLight, palette::kGoldDeep);
    cairo_save(cr);
    // Everything up to the restore is trimmed to the shell, so the band and zigzag can overshoot
    // to 1.2 * rx. Cairo intersects clips, so if the caller has already clipped to half an egg,
    // only that half is decorated.
    cairo_clip_preserve(cr);
    // A band of red and jewels round the middle, and a zigzag above it.
    const double band = bottom - ry * 0.85;
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - rx * 1.2, band - ry * 0.09, rx * 2.4, ry * 0.18);
    fillLinear(cr, 0, band - ry * 0.09, 0, band + ry * 0.09, palette::kCoral, palette::kRedDeep);
    cairo_new_path(cr);
    for (int i = 0; i <= 12; ++i) {
        const double x = cx - rx * 1.2 + rx * 2.4 * i / 12;
        const double y = band - ry * 0.22 + (i % 2 == 0 ? 0 : -ry * 0.1);
        cairo_line_to(cr, x, y);
    }
    setColor(cr, hex(0xfff6c0, 0.9));
    cairo_set_line_width(cr, lw * 1.1);
    cairo_stroke(cr);
    for (int i = -2; i <= 2; ++i) {
        cairo_new_path(cr);
        // Jewels sit at 0, 0.42 and 0.84 of rx on either side; the clip trims the outermost pair
        // at the shell's edge, which makes the band seem to run round it.
        cairo_arc(cr, cx + i * rx * 0.42, band, ry * 0.05, 0, 2 * kPi);
        setColor(cr, i % 2 == 0 ? hex(0x5ad0ff) : hex(0x7aff8a));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The path is built again after the restore so that the outline is stroked without the clip,
    // which would cut away its outer half.
    cairo_new_path(cr);
    eggPath(cr, cx, bottom, rx, ry);
    outline(cr, lw);
    cairo_new_path(cr);
    ellipsePath(cr, cx - rx * 0.42, bottom - ry * 1.35, rx * 0.18, ry * 0.26);
    setColor(cr, palette::kWhite.withAlpha(0.8));
    cairo_fill(cr);
}

// Points are shares of the egg's size: x from the centre line in rx, y upward from the bottom in
// ry. Taking a pointer and a count lets a caller draw only a stretch of a longer crack.
void crackLine(cairo_t* cr, const double (*pts)[2], int n, double cx, double bottom, double rx, double ry,
               double lw) {
    cairo_new_path(cr);
    for (int i = 0; i < n; ++i) {
        const double x = cx + pts[i][0] * rx;
        const double y = bottom - pts[i][1] * ry;
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    setColor(cr, hex(0xfff6c0, 0.9));
    cairo_set_line_width(cr, lw * 2.6);
    // Mitred joins keep the corners of the zigzag sharp.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    // The wide pale stroke goes first and the path is kept, so the narrower dark one leaves a
    // light border on both sides.
    cairo_stroke_preserve(cr);
    setColor(cr, palette::kOutline);
    cairo_set_line_width(cr, lw * 1.2);
    cairo_stroke(cr);
}

// Ten frames: intact, cracks spreading, light leaking, the top flying off, the shell open.
void paintEggFrame(cairo_t* cr, double w, double h, int frame) {
    const double lw = std::max(2.0, w * 0.02);
    const double cx = w / 2;
    const double bottom = h - lw * 2;
    const double rx = h * 0.285;
    const double ry = h * 0.4;
    // The zigzag where the shell will split, and cracks that branch from it.
    static constexpr double kSplit[][2] = {{-1.05, 1.15}, {-0.7, 1.3}, {-0.4, 1.12}, {-0.1, 1.34},
                                           {0.2, 1.1},    {0.5, 1.32}, {0.8, 1.12},  {1.05, 1.26}};
    // The branches start on points of kSplit, A on its fourth, B on its sixth and C on its second.
    // Moving one of those points means moving the branch's first point with it.
    static constexpr double kCrackA[][2] = {{-0.1, 1.34}, {-0.2, 1.55}, {-0.05, 1.7}, {-0.15, 1.86}};
    static constexpr double kCrackB[][2] = {{0.5, 1.32}, {0.42, 1.05}, {0.6, 0.8}};
    static constexpr double kCrackC[][2] = {{-0.7, 1.3}, {-0.55, 1.5}, {-0.7, 1.62}};
    if (frame < 7) {
        // The egg rocks by 3 degrees: right on frame 4, left on 5, right on 6. The two
        // translations around the rotation make the egg's foot the pivot, so it stays planted.
        const double shake = frame >= 4 ? (frame % 2 == 0 ? 1 : -1) * 3.0 : 0;
        cairo_save(cr);
        cairo_translate(cr, cx, bottom);
        cairo_rotate(cr, shake * kPi / 180);
        cairo_translate(cr, -cx, -bottom);
        if (frame >= 4) {
            softGlow(cr, cx, bottom - ry * 1.2, rx * (1.3 + 0.15 * (frame - 4)),
                     palette::kGoldLight.withAlpha(0.55));
        }
        eggBody(cr, cx, bottom, rx, ry, lw);
        // Frames 1, 2 and 3 show 4, 6 and 8 points, and later frames stay at 8, the size of
        // kSplit.
        const int splitPoints = frame == 0 ? 0 : std::min(8, 2 + frame * 2);
        if (splitPoints > 1) {
            // Centring the stretch makes the crack grow both ways from the middle: 4 points start
            // at index 2, 6 at index 1 and 8 at index 0. The count is even, so the division leaves
            // no remainder.
            const int start = (8 - splitPoints) / 2;
            crackLine(cr, kSplit + start, splitPoints, cx, bottom, rx, ry, lw);
        }
        if (frame >= 3) {
            crackLine(cr, kCrackA, frame >= 5 ? 4 : 3, cx, bottom, rx, ry, lw);
        }
        if (frame >= 4) {
            crackLine(cr, kCrackB, 3, cx, bottom, rx, ry, lw);
        }
        if (frame >= 5) {
            crackLine(cr, kCrackC, 3, cx, bottom, rx, ry, lw);
        }
        if (frame >= 5) {
            // Light through the widening crack.
            for (int i = 0; i < 3; ++i) {
                const double x = cx + (-0.6 + 0.6 * i) * rx;
                const double y = bottom - 1.22 * ry;
                cairo_save(cr);
                cairo_translate(cr, x, y);
                // The shafts lean by -0.35, 0 and 0.35 radians, so they fan outward from the
                // crack.
                cairo_rotate(cr, (-0.5 + 0.5 * i) * 0.7);
                cairo_new_path(cr);
                cairo_move_to(cr, -rx * 0.06, 0);
                cairo_line_to(cr, -rx * 0.2, -ry * 0.9);
                cairo_line_to(cr, rx * 0.2, -ry * 0.9);
                cairo_line_to(cr, rx * 0.06, 0);
                cairo_close_path(cr);
                cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, -ry * 0.9);
                cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.85, 0.9);
                cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 0.85, 0);
                // The pattern is set while the rotation is in force, so the fade follows the
                // tilted shaft.
                cairo_set_source(cr, p);
                cairo_fill(cr);
                cairo_pattern_destroy(p);
                cairo_restore(cr);
            }
        }
        cairo_restore(cr);
        return;
    }
    // Opened: the lower shell stays, the cap flies up and away, light pours out.
    const double open = (frame - 6) / 3.0;
    softGlow(cr, cx, bottom - ry * 1.1, rx * (1.5 + 0.3 * open), palette::kGoldLight.withAlpha(0.7));
    for (int i = 0; i < 8; ++i) {
        // Eight rays fan out to about 60 degrees on either side of straight up. Each is 0.16
        // radians wide at a spacing of 0.3, so gaps remain between them.
        const double a = -kPi / 2 + (i - 3.5) * 0.3;
        cairo_new_path(cr);
        cairo_move_to(cr, cx, bottom - ry * 1.15);
        cairo_line_to(cr, cx + std::cos(a - 0.08) * rx * 1.6,
                      bottom - ry * 1.15 + std::sin(a - 0.08) * rx * 1.6);
        cairo_line_to(cr, cx + std::cos(a + 0.08) * rx * 1.6,
                      bottom - ry * 1.15 + std::sin(a + 0.08) * rx * 1.6);
        cairo_close_path(cr);
        setColor(cr, hex(0xfffbe0, 0.45 * (1 - open * 0.3)));
        cairo_fill(cr);
    }
    // Lower shell, clipped below the split line.
    cairo_save(cr);
    cairo_new_path(cr);
    // The clip runs from the lower left corner along the split to the lower right. The split's
    // ends at 1.05 * rx lie outside the shell, so the cut goes right across it.
    cairo_move_to(cr, 0, h);
    for (const auto& p : kSplit) {
        cairo_line_to(cr, cx + p[0] * rx, bottom - p[1] * ry);
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    cairo_clip(cr);
    eggBody(cr, cx, bottom, rx, ry, lw);
    cairo_restore(cr);
    // Jagged rim of the open shell.
    crackLine(cr, kSplit, 8, cx, bottom, rx, ry, lw);
    // The cap, tipped off to the side and lifting as the egg opens.
    cairo_save(cr);
    // The cap turns about a point on the centre line at the split's mean height. At frame 9 it has
    // moved 30 pixels right and 23 up and tilted by 43 degrees; at frame 7, a third of each.
    cairo_translate(cr, cx + rx * 0.55 * open, bottom - ry * (1.2 + 0.3 * open));
    cairo_rotate(cr, 0.75 * open);
    cairo_translate(cr, -cx, -(bottom - ry * 1.2));
    // A second save lets the clip be dropped before the rim is drawn while the cap's position and
    // tilt stay in force.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w, 0);
    // The split is walked from right to left, because the outline arrives from the upper right
    // corner; the other direction would make it cross itself.
    for (int i = 7; i >= 0; --i) {
        cairo_line_to(cr, cx + kSplit[i][0] * rx, bottom - kSplit[i][1] * ry);
    }
    cairo_close_path(cr);
    cairo_clip(cr);
    eggBody(cr, cx, bottom, rx, ry, lw);
    cairo_restore(cr);
    crackLine(cr, kSplit, 8, cx, bottom, rx, ry, lw);
    cairo_restore(cr);
}

void paintEggGold(cairo_t* cr, double w, double h) {
    const double lw = std::max(1.6, w * 0.018);
    softGlow(cr, w / 2, h * 0.6, w * 0.5, palette::kGoldLight.withAlpha(0.7));
    // A heap of coins, back row first.
    static constexpr double kCoins[][3] = {{0.3, 0.5, 0.2},   {0.7, 0.5, -0.4},  {0.5, 0.42, 0.9},
                                           {0.22, 0.72, 0.5}, {0.5, 0.7, 0.0},   {0.78, 0.72, 1.1},
                                           {0.36, 0.86, 0.3}, {0.64, 0.86, -0.2}};
    // Each entry holds x and y as shares of the frame and the turn angle. Later coins cover
    // earlier ones, so the table's order from back to front matters.
    for (const auto& c : kCoins) {
        paintCoin(cr, w * c[0], h * c[1], w * 0.15, c[2], lw);
    }
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        starPath(cr, w * (0.2 + 0.3 * i), h * (0.2 + 0.12 * (i % 2)), w * 0.06, w * 0.018, 4);
        setColor(cr, palette::kWhite);
        cairo_fill(cr);
    }
}

// Hammer standing on its handle's end (the game anchors it at the bottom centre).
void paintHammer(cairo_t* cr, double w, double h) {
    const double lw = std::max(2.0, w * 0.035);
    const double cx = w / 2;
    // Handle.
    cairo_new_path(cr);
    roundedRect(cr, cx - w * 0.08, h * 0.3, w * 0.16, h * 0.68, w * 0.07);
    // Dark, light, dark across the width makes the flat handle look round.
    fillLinear3(cr, cx - w * 0.08, 0, cx + w * 0.08, 0, palette::kWoodDark, lighten(palette::kWood, 0.3),
                palette::kWoodDark);
    outline(cr, lw);
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        roundedRect(cr, cx - w * 0.1, h * (0.7 + 0.07 * i), w * 0.2, h * 0.035, 2);
        setColor(cr, palette::kRedDeep);
        cairo_fill_preserve(cr);
        outline(cr, lw * 0.6);
    }
    // Head: a barrel-shaped golden mallet.
    const double hy = h * 0.04;
    // The head ends at 0.34 of h and the handle starts at 0.30, so the head, painted later, covers
    // the handle's top.
    const double hh = h * 0.3;
    dropShadow(
        cr, [&] { roundedRect(cr, w * 0.06, hy, w * 0.88, hh, hh * 0.3); }, 0, 3, 3, 0.3);
    cairo_new_path(cr);
    roundedRect(cr, w * 0.06, hy, w * 0.88, hh, hh * 0.3);
    fillLinear3(cr, 0, hy, 0, hy + hh, palette::kGoldLight, palette::kGold, palette::kGoldDeep);
    outline(cr, lw);
    for (int side = 0; side < 2; ++side) {
        // Both caps lie flush with the head's ends, at 0.06 and 0.94 of w, and stand 0.015 of h
        // proud of it above and below.
        const double x = side == 0 ? w * 0.06 : w * 0.94 - w * 0.14;
        cairo_new_path(cr);
        roundedRect(cr, x, hy - h * 0.015, w * 0.14, hh + h * 0.03, w * 0.05);
        fillLinear3(cr, 0, hy, 0, hy + hh, palette::kCoral, palette::kRed, palette::kRedDeep);
        outline(cr, lw);
    }
    // Painted last so that the shine runs over the caps as well as the gold.
    glossyHighlight(cr, w * 0.06, hy, w * 0.88, hh, 0.6);
}

std::string numbered(const char* base, int i) {
    return std::string(base) + "_" + std::to_string(i) + ".png";
}

} // namespace

void registerRewards() {
    for (int i = 0; i < 5; ++i) {
        // Half a turn over five frames; a coin looks the same from both sides.
        addFrame(numbered("gold", i), 46, 46, [i](cairo_t* cr, double w, double) {
            // Steps of 36 degrees go from 0 to 144. The next would be 180, which looks like frame
            // 0, so the loop closes without a repeated frame.
            paintCoin(cr, w / 2, w / 2, w * 0.44, i * kPi / 5, std::max(1.6, w * 0.04));
        });
    }
    addFrame("egg_fly.png", 60, 72, [](cairo_t* cr, double w, double h) {
        softGlow(cr, w / 2, h * 0.55, w * 0.5, palette::kGoldLight.withAlpha(0.6));
        // The same body as the cracking egg, at nearly the same ratio of width to height (0.71),
        // so the two look like one egg at different sizes.
        eggBody(cr, w / 2, h - 3, w * 0.34, h * 0.4, 2.0);
    });
    // The count must stay at ten, because paintEggFrame ties its stages to fixed frame numbers.
    for (int i = 0; i < 10; ++i) {
        addFrame(numbered("egg", i), 184, 190,
                 [i](cairo_t* cr, double w, double h) { paintEggFrame(cr, w, h, i); });
    }
    addFrame("egg_gold.png", 120, 96, [](cairo_t* cr, double w, double h) { paintEggGold(cr, w, h); });
    addFrame("hammer.png", 110, 150, [](cairo_t* cr, double w, double h) { paintHammer(cr, w, h); });
}

} // namespace assetgen
