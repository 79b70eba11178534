// Cannons, bullets and nets. The bet level shows as the metal (bronze, teal steel, jade, amethyst,
// ruby and gold) and as size; the weapon shows as the barrel (single, triple-shot drum, heavy
// mortar, three-barrel fan, lightning coil). A net's picture is its catch area, so nets grow
// with weapon strength and level.
#include "tools/assetgen/core/Art.h"
#include "tools/assetgen/core/Style.h"
#include "tools/assetgen/field/FieldParts.h"
#include "tools/assetgen/field/LevelMetal.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace assetgen {
namespace {

constexpr double kPi = std::numbers::pi;

// Cannon frame size at level 0 and its growth per level.
struct CannonSize {
    int w;
    int h;
};
constexpr std::array<CannonSize, 5> kCannonBase = {
    {{94, 172}, {102, 172}, {110, 172}, {128, 172}, {110, 178}}};
// Growth is linear on the level 0 size, not compounded: level 4 multiplies by 1 + 0.06 * 4 = 1.24.
constexpr double kCannonGrowth = 0.06;

// Net diameters at level 0 and their growth per level, by weapon.
constexpr std::array<int, 4> kNetBase = {104, 88, 132, 100};
// Four entries, not five, because weapon 4 gets a cannon frame but no net or bullet. Weapon 2 runs
// from 132 at level 0 to 132 + 16 * 4 = 196 at level 4.
constexpr std::array<int, 4> kNetStep = {14, 12, 16, 13};

// Bullet width sets its speed in the game (25 points per tick at 65 wide), so widths stay close.
constexpr std::array<int, 4> kBulletBase = {46, 42, 52, 44};
// Over all weapons and levels the widths run from 42 to 52 + 3 * 4 = 64.
constexpr int kBulletStep = 3;

std::string name2(const char* base, int a, int b) {
    return std::string(base) + "_" + std::to_string(a) + "_" + std::to_string(b) + ".png";
}

// A tapered tube from (cx, y0) up to (cx, y1), widths wb at the bottom and wt at the top.
void tubePath(cairo_t* cr, double cx, double y0, double y1, double wb, double wt) {
    // The tube is added to the current path without clearing it, so a caller that wants only the
    // tube starts a new path first. Cairo's y grows downwards, so the upper end y1 is the smaller
    // number.
    cairo_move_to(cr, cx - wb / 2, y0);
    cairo_line_to(cr, cx - wt / 2, y1);
    cairo_line_to(cr, cx + wt / 2, y1);
    cairo_line_to(cr, cx + wb / 2, y0);
    cairo_close_path(cr);
}

void metalFill(cairo_t* cr, double x0, double x1, const LevelMetal& m) {
    // The gradient runs across the tube only: a bright middle between two darker edges makes a
    // flat shape look round. Callers follow this with outline on the same path, so the fill has to
    // leave that path in place.
    fillLinear3(cr, x0, 0, x1, 0, darken(m.main, 0.15), lighten(m.main, 0.45), darken(m.main, 0.3));
}

void barrel(cairo_t* cr, double cx, double y0, double y1, double wb, double wt, const LevelMetal& m,
            double lw, int bands) {
    // The shadow goes down first so the metal covers all but its offset edge. The path is then
    // built again for the fill.
    dropShadow(
        cr, [&] { tubePath(cr, cx, y0, y1, wb, wt); }, 0, 2, 3, 0.25);
    cairo_new_path(cr);
    tubePath(cr, cx, y0, y1, wb, wt);
    metalFill(cr, cx - wb / 2, cx + wb / 2, m);
    outline(cr, lw);
    // Bands of trim along the barrel.
    for (int i = 1; i <= bands; ++i) {
        // Dividing by bands + 1 keeps bands off both ends: two bands sit at 1/3 and 2/3 of the
        // length, and zero bands skips the loop.
        const double t = static_cast<double>(i) / (bands + 1);
        const double y = y0 + (y1 - y0) * t;
        // The width follows the taper at this height, plus one line width of overhang on each
        // side. With wb 40, wt 30, t 1/3 and lw 3 that is 40 - 3.3 + 6 = 42.7.
        const double w = wb + (wt - wb) * t + lw * 2;
        cairo_new_path(cr);
        roundedRect(cr, cx - w / 2, y - lw * 1.6, w, lw * 3.2, lw * 1.2);
        fillLinear3(cr, cx - w / 2, 0, cx + w / 2, 0, m.trimDark, m.trimLight, m.trimDark);
        outline(cr, lw * 0.8);
    }
    // Muzzle ring.
    const double mw = wt * 1.28;
    cairo_new_path(cr);
    // The ring starts two line widths above the barrel's end and reaches three below it, hiding
    // the seam at the tip. The bore is drawn later so it lies on top of the ring.
    roundedRect(cr, cx - mw / 2, y1 - lw * 2, mw, lw * 5, lw * 2);
    fillLinear3(cr, cx - mw / 2, 0, cx + mw / 2, 0, m.trimDark, m.trimLight, m.trimDark);
    outline(cr, lw);
    // Bore.
    cairo_new_path(cr);
    ellipsePath(cr, cx, y1 + lw * 0.2, wt * 0.34, lw * 1.1);
    setColor(cr, palette::kOutline);
    cairo_fill(cr);
}

void turret(cairo_t* cr, double cx, double cy, double r, const LevelMetal& m, double lw, int level) {
    // A cog-edged mounting ring under the hub.
    cairo_new_path(cr);
    const int teeth = 12;
    for (int i = 0; i < teeth * 2; ++i) {
        // 24 points, 15 degrees apart, alternate between the two radii and so make 12 teeth. The
        // first cairo_line_to acts as a move because the path was just cleared.
        const double a = kPi * i / teeth;
        const double rr = (i % 2 == 0) ? r * 1.24 : r * 1.12;
        cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
    fillRadial(cr, cx - r * 0.4, cy - r * 0.5, r * 1.9, lighten(palette::kWood, 0.3), palette::kWoodDark);
    outline(cr, lw);
    // The ring is already painted here, so the hub's shadow falls on it and lifts the hub
    // visually.
    dropShadow(
        cr, [&] { cairo_arc(cr, cx, cy, r, 0, 2 * kPi); }, 0, 3, 4, 0.3);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    fillRadial(cr, cx - r * 0.35, cy - r * 0.4, r * 1.5, m.trimLight, m.trimDark);
    outline(cr, lw);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * kPi);
    fillRadial(cr, cx - r * 0.3, cy - r * 0.35, r * 1.1, lighten(m.main, 0.5), darken(m.main, 0.2));
    outline(cr, lw * 0.8);
    // Rivets round the rim; one more pair per level so the bet reads at a glance.
    const int rivets = 6 + 2 * level;
    for (int i = 0; i < rivets; ++i) {
        // Level 0 has 6 rivets 60 degrees apart and level 4 has 14. They sit at 0.86 r, between
        // the inner disc's edge at 0.72 r and the hub's edge.
        const double a = 2 * kPi * i / rivets;
        cairo_new_path(cr);
        cairo_arc(cr, cx + r * 0.86 * std::cos(a), cy + r * 0.86 * std::sin(a), lw * 1.1, 0, 2 * kPi);
        setColor(cr, lighten(m.trimLight, 0.4));
        cairo_fill_preserve(cr);
        setColor(cr, m.trimDark);
        cairo_set_line_width(cr, lw * 0.5);
        cairo_stroke(cr);
    }
    // The level's gem in the hub.
    cairo_new_path(cr);
    // The star's last argument grows with the level too, from 4 at level 0 to 8 at level 4, so the
    // gem changes shape as well as colour.
    starPath(cr, cx, cy, r * 0.34, r * 0.17, 4 + level);
    fillRadial(cr, cx - r * 0.1, cy - r * 0.12, r * 0.4, lighten(m.gem, 0.6), m.gem);
    outline(cr, lw * 0.7);
    // The gloss comes last so that it lies over the rivets and the gem alike.
    glossyHighlight(cr, cx - r * 0.72, cy - r * 0.72, r * 1.44, r * 1.44, 0.4);
}

void coil(cairo_t* cr, double cx, double y0, double y1, double w, double lw) {
    const int turns = 5;
    for (int i = 0; i < turns; ++i) {
        // The half step centres each turn in its fifth of the length, at 0.1, 0.3, 0.5, 0.7 and
        // 0.9, which leaves equal gaps at both ends.
        const double y = y0 + (y1 - y0) * (i + 0.5) / turns;
        cairo_new_path(cr);
        ellipsePath(cr, cx, y, w / 2, lw * 1.6);
        setColor(cr, hex(0xffb040));
        cairo_set_line_width(cr, lw * 1.5);
        // The path is kept so the thin dark line runs down the middle of the same thick amber
        // stroke.
        cairo_stroke_preserve(cr);
        setColor(cr, palette::kOutline.withAlpha(0.7));
        cairo_set_line_width(cr, lw * 0.5);
        cairo_stroke(cr);
    }
}

// Paints from back to front: blocks, then barrels, then the turret. Barrels start at the hub's
// centre with a flat lower end, and the turret has to come last to hide it. The mortar's foot
// reaches 0.22 w from the axis, just inside the hub radius of 0.23 w, so a wider barrel needs a
// look at that margin.
void paintCannon(cairo_t* cr, double w, double h, int weapon, int level) {
    const LevelMetal& m = levelMetal(level);
    // Lines scale with the frame so that all levels look alike. The minimum of 2 takes effect only
    // below about 71 pixels of width.
    const double lw = std::max(2.0, w * 0.028);
    const double cx = w / 2;
    const double cy = h / 2; // the game turns the cannon about its centre
    const double r = w * 0.23;
    const double top = h * 0.03;
    // Trunnion blocks either side of the hub, as on a gun carriage.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        // The rectangle is placed by its left edge, so the left block is moved by its own width to
        // mirror the right one: they cover -1.6 r to -1.05 r and 1.05 r to 1.6 r.
        roundedRect(cr, cx + side * r * 1.05 - (side < 0 ? r * 0.55 : 0), cy - r * 0.55, r * 0.55, r * 1.1,
                    r * 0.2);
        fillLinear3(cr, 0, cy - r * 0.55, 0, cy + r * 0.55, lighten(palette::kWood, 0.3), palette::kWood,
                    palette::kWoodDark);
        outline(cr, lw);
    }
    switch (weapon) {
    case 0:
        barrel(cr, cx, cy, top, w * 0.4, w * 0.3, m, lw, 2);
        break;
    case 1:
        // Triple shot: three barrels bound together, fired one after another.
        for (int i = -1; i <= 1; ++i) {
            // The outer barrels end 0.04 h lower, so the middle muzzle stands out. They have no
            // bands of their own because the shared straps below take that place. Neighbours
            // overlap by 0.02 w at the foot and part towards the tip.
            barrel(cr, cx + i * w * 0.15, cy, top + (i == 0 ? 0 : h * 0.04), w * 0.17, w * 0.14, m, lw, 0);
        }
        for (int band = 0; band < 2; ++band) {
            // The straps sit at 45 and 75 percent of the way from hub to muzzle. At 0.54 w they
            // are wider than the three feet together, which span 0.3 w + 0.17 w = 0.47 w.
            const double y = cy - (cy - top) * (0.45 + 0.3 * band);
            cairo_new_path(cr);
            roundedRect(cr, cx - w * 0.27, y - lw * 1.8, w * 0.54, lw * 3.6, lw * 1.4);
            fillLinear3(cr, cx - w * 0.27, 0, cx + w * 0.27, 0, m.trimDark, m.trimLight, m.trimDark);
            outline(cr, lw * 0.8);
        }
        break;
    case 2:
        // Heavy mortar: a wide bore flaring into a bell.
        barrel(cr, cx, cy, top + h * 0.09, w * 0.44, w * 0.46, m, lw, 2);
        cairo_new_path(cr);
        // The bell begins at 0.12 h below the top, lower than the barrel's end at 0.09 h, so it
        // paints over the bore that barrel drew. That is why a new lip and a new bore follow at
        // the true top.
        tubePath(cr, cx, top + h * 0.12, top, w * 0.46, w * 0.62);
        metalFill(cr, cx - w * 0.31, cx + w * 0.31, m);
        outline(cr, lw);
        cairo_new_path(cr);
        roundedRect(cr, cx - w * 0.34, top - lw, w * 0.68, lw * 4, lw * 2);
        fillLinear3(cr, cx - w * 0.34, 0, cx + w * 0.34, 0, m.trimDark, m.trimLight, m.trimDark);
        outline(cr, lw);
        cairo_new_path(cr);
        ellipsePath(cr, cx, top + lw, w * 0.24, lw * 1.3);
        setColor(cr, palette::kOutline);
        cairo_fill(cr);
        break;
    case 3:
        // Fan: two side barrels splayed out about the hub, matching the spread of the shot.
        for (int side = -1; side <= 1; side += 2) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            // The two translations make the hub the pivot instead of the frame's corner. A
            // positive angle turns clockwise on screen, so side 1 leans right. The save and
            // restore keep the tilt from adding up and leave the centre barrel upright.
            cairo_rotate(cr, side * 22 * kPi / 180);
            cairo_translate(cr, -cx, -cy);
            barrel(cr, cx, cy, top + h * 0.07, w * 0.2, w * 0.16, m, lw, 1);
            cairo_restore(cr);
        }
        barrel(cr, cx, cy, top, w * 0.26, w * 0.22, m, lw, 2);
        break;
    default: {
        // Lightning: a coil barrel with a glowing orb, and two electrodes low on each side where
        // the game hangs its sparks.
        for (int side = -1; side <= 1; side += 2) {
            // These two fractions tie the picture to the game's sparks, so move them only together
            // with the game. In the 110 x 178 frame the right electrode lies at about (82, 114),
            // 25 pixels below the hub's centre.
            const double ex = cx + side * w * 0.245;
            const double ey = h * 0.641;
            cairo_new_path(cr);
            cairo_move_to(cr, cx + side * r * 0.5, cy);
            cairo_line_to(cr, ex, ey);
            setColor(cr, palette::kOutline);
            cairo_set_line_width(cr, lw * 3.4);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            // The rod is the same line stroked twice. 3.4 under 1.6 leaves a dark edge of 0.9 line
            // widths on each side.
            cairo_stroke_preserve(cr);
            setColor(cr, m.trimLight);
            cairo_set_line_width(cr, lw * 1.6);
            cairo_stroke(cr);
            cairo_new_path(cr);
            cairo_arc(cr, ex, ey, lw * 2.4, 0, 2 * kPi);
            fillRadial(cr, ex - lw, ey - lw, lw * 3, palette::kWhite, palette::kIceDeep);
            outline(cr, lw * 0.8);
        }
        barrel(cr, cx, cy, top + h * 0.12, w * 0.3, w * 0.22, m, lw, 0);
        // The coil stops short of both the hub and the barrel's end. The orb is centred above that
        // end and painted after it, so it covers the muzzle.
        coil(cr, cx, cy - h * 0.06, top + h * 0.16, w * 0.34, lw);
        softGlow(cr, cx, top + h * 0.08, w * 0.2, hex(0x9af0ff, 0.8));
        cairo_new_path(cr);
        cairo_arc(cr, cx, top + h * 0.08, w * 0.1, 0, 2 * kPi);
        fillRadial(cr, cx - w * 0.03, top + h * 0.06, w * 0.12, palette::kWhite, palette::kIceDeep);
        outline(cr, lw * 0.8);
        break;
    }
    }
    turret(cr, cx, cy, r, m, lw, level);
}

// A projectile facing up: a bundled net ball with a glowing wake.
void paintBullet(cairo_t* cr, double w, double h, int weapon, int level) {
    const LevelMetal& m = levelMetal(level);
    const double lw = std::max(1.5, w * 0.04);
    const double cx = w / 2;
    const double r = w * 0.34;
    // Three line widths stay free above the plain ball. The star reaches 1.1 r and the kite 1.15
    // r, and that gap is what keeps their tips inside the frame.
    const double cy = r + lw * 3;
    // Wake.
    cairo_new_path(cr);
    // The wake starts level with the ball's centre and is narrower than the ball, so its blunt
    // upper end disappears behind it.
    cairo_move_to(cr, cx - r * 0.8, cy);
    cairo_curve_to(cr, cx - r * 0.7, h * 0.62, cx - r * 0.25, h * 0.85, cx, h - lw);
    cairo_curve_to(cr, cx + r * 0.25, h * 0.85, cx + r * 0.7, h * 0.62, cx + r * 0.8, cy);
    cairo_close_path(cr);
    // Nearly white next to the ball, the level's glow colour at 35 percent of the way, and fully
    // transparent at the frame's bottom, so the tail fades out without an edge.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy, 0, h);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.95, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 0.35, m.glow.r, m.glow.g, m.glow.b, 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, m.glow.r, m.glow.g, m.glow.b, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // Cairo's context holds its own reference to the source, so this only gives up ours; without
    // it each bullet would leak a pattern.
    cairo_pattern_destroy(p);
    softGlow(cr, cx, cy, r * 1.7, m.glow.withAlpha(0.55));
    // The ball: weapons differ in its shape so the four shots read differently in the air.
    cairo_new_path(cr);
    // Each case only builds a path. The fill and the clip below work on whichever shape is
    // current, so a new shape needs no painting code.
    switch (weapon) {
    case 1:
        ellipsePath(cr, cx, cy, r * 0.8, r * 1.05);
        break;
    case 2:
        starPath(cr, cx, cy, r * 1.1, r * 0.78, 8);
        break;
    case 3:
        cairo_move_to(cr, cx, cy - r * 1.15);
        cairo_line_to(cr, cx + r, cy);
        cairo_line_to(cr, cx, cy + r * 1.05);
        cairo_line_to(cr, cx - r, cy);
        cairo_close_path(cr);
        break;
    default:
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        break;
    }
    fillRadial(cr, cx - r * 0.35, cy - r * 0.4, r * 1.5, lighten(m.main, 0.6), m.main);
    cairo_save(cr);
    // Clipping to the ball lets the strings be drawn as simple long diagonals that overshoot it,
    // as they reach 1.2 r up and down. The restore after them lifts the clip again.
    cairo_clip_preserve(cr);
    // Net strings wrapped round it.
    setColor(cr, m.trimLight.withAlpha(0.9));
    cairo_set_line_width(cr, lw * 0.7);
    for (int i = -2; i <= 2; ++i) {
        // Five crossing pairs, with their crossings 0.45 r apart from -0.9 r to 0.9 r on the
        // ball's middle line.
        cairo_move_to(cr, cx + i * r * 0.45 - r, cy - r * 1.2);
        cairo_line_to(cr, cx + i * r * 0.45 + r, cy + r * 1.2);
        cairo_move_to(cr, cx + i * r * 0.45 + r, cy - r * 1.2);
        cairo_line_to(cr, cx + i * r * 0.45 - r, cy + r * 1.2);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    outline(cr, lw);
    glossyHighlight(cr, cx - r, cy - r, r * 2, r * 2, 0.6);
}

// The net seen from above, spread open: rim, mesh and knots.
void paintNet(cairo_t* cr, double w, int weapon, int level) {
    const LevelMetal& m = levelMetal(level);
    // The frame is square, so cx serves as the centre in y too.
    const double cx = w / 2;
    const double lw = std::max(1.6, w * 0.018);
    // The inset of 2.5 line widths makes room for what straddles the circle: the rim stroke
    // reaches 1.8 beyond it and a float's disc 2.2. For w 104, lw is 1.87 and r is 47.3.
    const double r = w / 2 - lw * 2.5;
    softGlow(cr, cx, cx, r * 1.05, m.glow.withAlpha(0.28));
    cairo_new_path(cr);
    cairo_arc(cr, cx, cx, r, 0, 2 * kPi);
    {
        // Both stops are mostly transparent, so what lies under the net stays visible. The fill
        // keeps the circle because the clip below needs it.
        cairo_pattern_t* p = cairo_pattern_create_radial(cx, cx, 0, cx, cx, r);
        const Rgba in = lighten(m.glow, 0.5);
        cairo_pattern_add_color_stop_rgba(p, 0, in.r, in.g, in.b, 0.35);
        cairo_pattern_add_color_stop_rgba(p, 1, m.main.r, m.main.g, m.main.b, 0.3);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
    }
    cairo_save(cr);
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Stroking uses up the path, which is why the mesh is built afresh before each call.
    auto strings = [&](double width, Rgba c) {
        setColor(cr, c);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    };
    auto meshPath = [&] {
        cairo_new_path(cr);
        // More cells fit across a higher level's net, but each stays about the same size on
        // screen. For weapon 0, level 0 gives 47.3 / 3.2 = 14.8 pixels and level 4 gives 72.8 /
        // 4.6 = 15.8.
        const double cell = r / (3.2 + level * 0.35);
        switch (weapon) {
        case 1: {
            // Hexagonal mesh.
            const double dy = cell * std::sqrt(3.0) / 2;
            for (int row = -12; row <= 12; ++row) {
                for (int col = -12; col <= 12; ++col) {
                    const double x = cx + col * cell * 1.5;
                    // Odd columns are moved down by half a row. Testing for != 0 matters, since -3
                    // % 2 is -1 in C++ and a test for 1 would miss the odd columns left of centre.
                    const double y = cx + row * dy * 2 + (col % 2 != 0 ? dy : 0);
                    // The loops cover far more than the net, and this drops what cannot show. A
                    // hexagon reaches at most 0.575 cell from its centre, so one more than a cell
                    // outside the circle would be clipped away anyway.
                    if (std::hypot(x - cx, y - cx) > r + cell) {
                        continue;
                    }
                    for (int k = 0; k < 6; ++k) {
                        const double a = kPi / 3 * k;
                        const double px = x + cell / 2 * std::cos(a) * 1.0;
                        const double py = y + cell / 2 * std::sin(a) * 1.15;
                        if (k == 0) {
                            cairo_move_to(cr, px, py);
                        } else {
                            cairo_line_to(cr, px, py);
                        }
                    }
                    cairo_close_path(cr);
                }
            }
            break;
        }
        case 2: {
            // Spider web: spokes and rings sagging between them.
            const int spokes = 12 + 2 * level;
            for (int i = 0; i < spokes; ++i) {
                const double a = 2 * kPi * i / spokes;
                cairo_move_to(cr, cx, cx);
                cairo_line_to(cr, cx + r * std::cos(a), cx + r * std::sin(a));
            }
            // Rings are 0.8 cell apart and stop before the rim, which has its own stroke. At level
            // 4 the step is 0.8 / 4.6 = 0.174 r, giving five rings.
            for (double rr = cell * 0.8; rr < r; rr += cell * 0.8) {
                for (int i = 0; i <= spokes; ++i) {
                    const double a0 = 2 * kPi * i / spokes;
                    const double a1 = 2 * kPi * (i + 1) / spokes;
                    const double am = (a0 + a1) / 2;
                    // Each ring needs its own starting move, or a line would join it to the last
                    // spoke or to the ring before.
                    if (i == 0) {
                        cairo_move_to(cr, cx + rr * std::cos(a0), cx + rr * std::sin(a0));
                    }
                    // Both control points lie at 0.93 of the ring's radius, which pulls the thread
                    // towards the centre between spokes. They stand 0.1 radian either side of the
                    // middle, and that fits because even with 20 spokes half a gap is 0.157.
                    cairo_curve_to(cr, cx + rr * 0.93 * std::cos(am - 0.1),
                                   cx + rr * 0.93 * std::sin(am - 0.1), cx + rr * 0.93 * std::cos(am + 0.1),
                                   cx + rr * 0.93 * std::sin(am + 0.1), cx + rr * std::cos(a1),
                                   cx + rr * std::sin(a1));
                }
            }
            break;
        }
        default: {
            // Square mesh (weapon 0) or diamonds (weapon 3).
            const double angle = weapon == 3 ? kPi / 4 : 0;
            const double ca = std::cos(angle);
            const double sa = std::sin(angle);
            for (int i = -14; i <= 14; ++i) {
                // The half cell puts the net's centre in the middle of an opening instead of on a
                // knot.
                const double off = (i + 0.5) * cell;
                const double span = r * 1.5;
                // Each string is a straight line from -span to span, turned by the angle: first
                // the upright one, then the one across it. A span of 1.5 r always overshoots the
                // circle, and the clip trims the ends.
                cairo_move_to(cr, cx + off * ca + span * sa, cx + off * sa - span * ca);
                cairo_line_to(cr, cx + off * ca - span * sa, cx + off * sa + span * ca);
                cairo_move_to(cr, cx - span * ca - off * sa, cx - span * sa + off * ca);
                cairo_line_to(cr, cx + span * ca - off * sa, cx + span * sa + off * ca);
            }
            break;
        }
        }
    };
    // Two passes over the same mesh: a wide dark one, then a cream one half as wide, which leaves
    // a dark border along every string.
    meshPath();
    strings(lw * 1.9, palette::kOutline.withAlpha(0.55));
    meshPath();
    strings(lw * 0.9, palette::kCream);
    // The clip has to go before the rim is drawn, or the outer half of the rope and of the floats
    // would be cut off.
    cairo_restore(cr);
    // Rim: a rope ring in the level's colour, with floats.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cx, r, 0, 2 * kPi);
    setColor(cr, palette::kOutline);
    cairo_set_line_width(cr, lw * 3.6);
    // Keeping the path lets three strokes of falling width share one circle: dark edge, coloured
    // rope, and a light line along its middle.
    cairo_stroke_preserve(cr);
    setColor(cr, m.main);
    cairo_set_line_width(cr, lw * 2);
    cairo_stroke_preserve(cr);
    setColor(cr, lighten(m.main, 0.5).withAlpha(0.8));
    cairo_set_line_width(cr, lw * 0.7);
    cairo_stroke(cr);
    const int floats = 8;
    for (int i = 0; i < floats; ++i) {
        // Half a step of offset puts the floats at 22.5, 67.5 degrees and so on, so none sits
        // exactly at the top, bottom or sides.
        const double a = 2 * kPi * i / floats + kPi / floats;
        const double fx = cx + r * std::cos(a);
        const double fy = cx + r * std::sin(a);
        cairo_new_path(cr);
        cairo_arc(cr, fx, fy, lw * 2.2, 0, 2 * kPi);
        fillRadial(cr, fx - lw * 0.7, fy - lw * 0.8, lw * 3, lighten(m.gem, 0.7), m.gem);
        outline(cr, lw * 0.8);
    }
}

} // namespace

// Adds 25 cannons, then 20 bullets and 20 nets. The tables are indexed by weapon without a bounds
// check, so a new weapon needs a table entry as well as a higher loop limit.
void registerCannons() {
    for (int weapon = 0; weapon <= 4; ++weapon) {
        for (int level = 0; level <= 4; ++level) {
            const double grow = 1 + kCannonGrowth * level;
            const CannonSize base = kCannonBase[static_cast<size_t>(weapon)];
            // Rounds to the nearest pixel: weapon 0 at level 4 is 94 * 1.24 = 116.56, so 117 wide,
            // and 172 * 1.24 = 213.28, so 213 high.
            const int w = static_cast<int>(std::lround(base.w * grow));
            const int h = static_cast<int>(std::lround(base.h * grow));
            // The callback copies weapon and level, since references to the loop variables would
            // dangle once the loop ends. The trailing _0 in the name is fixed.
            addFrame("weapon_" + std::to_string(weapon) + "_" + std::to_string(level) + "_0.png", w, h,
                     [weapon, level](cairo_t* cr, double fw, double fh) {
                         paintCannon(cr, fw, fh, weapon, level);
                     });
        }
    }
    for (int weapon = 0; weapon <= 3; ++weapon) {
        for (int level = 0; level <= 4; ++level) {
            const int bw = kBulletBase[static_cast<size_t>(weapon)] + kBulletStep * level;
            // The product is taken before the division: a width of 45 gives 135 / 2 = 67, with the
            // half pixel dropped.
            addFrame(name2("bullet", weapon, level), bw, bw * 3 / 2,
                     [weapon, level](cairo_t* cr, double fw, double fh) {
                         paintBullet(cr, fw, fh, weapon, level);
                     });
            const int nd =
                kNetBase[static_cast<size_t>(weapon)] + kNetStep[static_cast<size_t>(weapon)] * level;
            addFrame(name2("net", weapon, level), nd, nd,
                     [weapon, level](cairo_t* cr, double fw, double) { paintNet(cr, fw, weapon, level); });
        }
    }
}

} // namespace assetgen
