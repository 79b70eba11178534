// Map selection: the round window frame, the map pages (painted from the hunting grounds' own
// skies, so a page shows the place it leads to), the closing page, the lock and the page dots.
#include "tools/assetgen/ui/Icons.h"
#include "tools/assetgen/ui/UiKit.h"
#include "tools/assetgen/ui/UiParts.h"

#include <cmath>
#include <numbers>
#include <string>

namespace assetgen::ui {
namespace {

// Paints the pictures of the map selection and registers them by name and size in
// registerRoomSelectArt. The round window frame and the square map pages are separate pictures
// whose sizes are matched: the frame has a see-through opening, and the pages carry a vignette
// that darkens towards its edge. Several painters change lasting context state such as the fill
// rule or the transform and put it back before they go on.
constexpr double kPi = std::numbers::pi;

// Draws an arrow pointing right and mirrors the context for the left one: x becomes w - x, so the
// tip at 88 of 96 pixels lands at 8. The shadow falls straight down, so it looks the same both
// ways.
void arrow(cairo_t* cr, double w, double h, bool left) {
    cairo_save(cr);
    if (left) {
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
    // The outline is a callback because it is needed twice, by the shadow and by the fill.
    auto shape = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, w * 0.10, h * 0.32);
        cairo_line_to(cr, w * 0.48, h * 0.32);
        cairo_line_to(cr, w * 0.48, h * 0.10);
        cairo_line_to(cr, w * 0.92, h * 0.48);
        cairo_line_to(cr, w * 0.48, h * 0.86);
        cairo_line_to(cr, w * 0.48, h * 0.64);
        cairo_line_to(cr, w * 0.10, h * 0.64);
        cairo_close_path(cr);
    };
    dropShadow(cr, shape, 0, 4, 4, 0.35);
    shape();
    fillLinear(cr, 0, h * 0.1, 0, h * 0.86, hex(0xffe27a), palette::kOrangeDeep);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    outline(cr, 5);
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.16, h * 0.38);
    cairo_line_to(cr, w * 0.52, h * 0.38);
    cairo_line_to(cr, w * 0.52, h * 0.22);
    cairo_line_to(cr, w * 0.78, h * 0.46);
    setColor(cr, palette::kWhite.withAlpha(0.55));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void backButton(cairo_t* cr, double w, double h) {
    glossyDisc(cr, w / 2, h / 2 - 2, w * 0.42, palette::kCoral, palette::kRedDeep, 4);
    icon::backArrow(cr, w / 2, h / 2 - 2, w * 0.5);
}

// The opening's radius in pixels, which does not scale with the frame. A map page 400 wide reaches
// 200 from its centre, so when centred it runs 4 pixels under the ring and leaves no gap.
constexpr double kWindowRadius = 196;

// Paints a wooden ring with a gold band, studs and feathers around a clear opening. At a width of
// 500 the wood runs from radius 196 to 235, and the band and studs follow its middle at 215.5.
void windowFrame(cairo_t* cr, double w, double h) {
    const double cx = w / 2;
    const double cy = h / 2;
    const double outer = w * 0.47;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, outer, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, kWindowRadius, 0, 2 * kPi);
    // Both circles of the wood run in the same direction, so the default winding rule would fill
    // the opening as well. Even-odd leaves it empty.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    dropShadow(
        cr,
        [&] {
            cairo_arc(cr, cx, cy, outer, 0, 2 * kPi);
            cairo_new_sub_path(cr);
            // The inner circle runs backwards, which keeps the hole open under either fill rule.
            cairo_arc_negative(cr, cx, cy, kWindowRadius, 2 * kPi, 0);
        },
        0, 6, 6, 0.4);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, outer, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, kWindowRadius, 0, 2 * kPi);
    fillLinear(cr, 0, cy - outer, 0, cy + outer, hex(0xc98a4e), palette::kWoodDark);
    cairo_new_path(cr);
    // Puts the default rule back, since the fill rule would otherwise stay in force for the shapes
    // that follow.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_arc(cr, cx, cy, outer, 0, 2 * kPi);
    outline(cr, 4);
    // A gold band sits on the wood, then a thin inner lip at the window's edge.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, (outer + kWindowRadius) / 2, 0, 2 * kPi);
    setColor(cr, palette::kOutline);
    cairo_set_line_width(cr, 16);
    // The path is kept for three strokes of falling width: 11 of gold over 16 of outline leaves a
    // dark edge of 2.5 on both sides, and the shine runs down the middle.
    cairo_stroke_preserve(cr);
    setColor(cr, palette::kGold);
    cairo_set_line_width(cr, 11);
    cairo_stroke_preserve(cr);
    setColor(cr, palette::kGoldLight.withAlpha(0.7));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, kWindowRadius, 0, 2 * kPi);
    outline(cr, 5);
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        const double r = (outer + kWindowRadius) / 2;
        cairo_new_path(cr);
        cairo_arc(cr, cx + r * std::cos(a), cy + r * std::sin(a), 7, 0, 2 * kPi);
        fillRadial(cr, cx + r * std::cos(a) - 2, cy + r * std::sin(a) - 2, 10, palette::kWhite,
                   palette::kGoldDeep);
        outline(cr, 2);
    }
    // Feathers crown the top of the frame.
    const Rgba colours[5] = {palette::kTeal, palette::kCoral, palette::kGold, palette::kCoral,
                             palette::kTeal};
    for (int i = 0; i < 5; ++i) {
        // Minus a quarter turn is straight up on screen. The feathers fan out around it in steps
        // of 0.22 radians, about 12.6 degrees, and lean 14 degrees more with each step; i - 2
        // makes the fan symmetrical.
        const double a = -kPi / 2 + (i - 2) * 0.22;
        const double r = outer - 14;
        icon::feather(cr, cx + r * std::cos(a), cy + r * std::sin(a), 48, (i - 2) * 14.0, colours[i]);
    }
    icon::sparkle(cr, cx - outer * 0.72, cy + outer * 0.7, 12, palette::kGoldLight);
    icon::sparkle(cr, cx + outer * 0.72, cy + outer * 0.7, 12, palette::kGoldLight);
}

// Darkens the picture towards the edge of a circle. The gradient starts at 0.3 of the width and
// ends at 0.52; beyond that cairo repeats the last colour, so the corners are dark too.
void vignette(cairo_t* cr, double w, double h) {
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, w * 0.3, w / 2, h / 2, w * 0.52);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.16, 0.09, 0.03, 0.45);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// Fills the page with the background picture of the same number, so map must be a number for which
// such a picture exists.
void mapPage(cairo_t* cr, double w, double h, int map) {
    paintFrame(cr, "imgs/game_bg_" + std::to_string(map) + ".png", w / 2, h / 2, w, h, 0, true);
    vignette(cr, w, h);
}

// Paints the page that belongs to no map: a dusk sky, stars, a hill and a nest of eggs, with the
// same vignette as the map pages.
void closingPage(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    fillLinear3(cr, 0, 0, 0, h, hex(0x3a3a8e), hex(0x8a5ab8), hex(0xffb08a));
    for (int i = 0; i < 26; ++i) {
        // Sines of the index scatter the stars in the same way on every run. They stay between 5
        // and 95 percent of the width and 8 and 48 percent of the height, clear of the nest.
        const double x = w * (0.5 + 0.45 * std::sin(i * 2.4));
        const double y = h * (0.08 + 0.4 * std::fabs(std::cos(i * 1.7)));
        icon::sparkle(cr, x, y, 3 + (i % 4) * 2, hex(0xfff6d0));
    }
    cairo_new_path(cr);
    ellipsePath(cr, w / 2, h * 1.02, w * 0.7, h * 0.26);
    fillLinear(cr, 0, h * 0.76, 0, h, hex(0x6a4a9a), hex(0x3a2a6a));
    // A nest of eggs promises more grounds to come.
    const double nx = w / 2;
    const double ny = h * 0.56;
    for (int i = 0; i < 3; ++i) {
        // The middle egg sits 10 pixels higher. The eggs come before the nest, whose rim then
        // covers their lower ends.
        icon::egg(cr, nx + (i - 1) * 38, ny - 18 - (i == 1 ? 10 : 0), 64);
    }
    cairo_new_path(cr);
    ellipsePath(cr, nx, ny + 8, 92, 30);
    fillLinear(cr, 0, ny - 22, 0, ny + 38, palette::kWood, palette::kWoodDark);
    outline(cr, 3);
    for (int i = 0; i < 9; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, nx - 86 + i * 20, ny - 6 + (i % 2) * 8);
        cairo_curve_to(cr, nx - 70 + i * 20, ny + 10, nx - 60 + i * 20, ny + 20, nx - 50 + i * 20, ny + 6);
        setColor(cr, palette::kSand.withAlpha(0.7));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    vignette(cr, w, h);
}

// A translucent plate with a double border, so the picture behind it stays faintly visible. The
// inner line is 7 pixels further in and has a smaller radius to follow the corners.
void contentPlate(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    roundedRect(cr, 4, 4, w - 8, h - 8, 22);
    setColor(cr, palette::kCream.withAlpha(0.82));
    cairo_fill_preserve(cr);
    outline(cr, 3, palette::kWoodDark.withAlpha(0.85));
    cairo_new_path(cr);
    roundedRect(cr, 11, 11, w - 22, h - 22, 16);
    setColor(cr, palette::kGoldDeep.withAlpha(0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void lockShade(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    // Maps a unit circle onto the whole frame, so circle and gradient stretch into an ellipse
    // together. Opacity reaches 0 at the edge, which leaves no visible border.
    cairo_scale(cr, w / 2, h / 2);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0.2, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.08, 0.05, 0.12, 0.72);
    cairo_pattern_add_color_stop_rgba(p, 0.7, 0.08, 0.05, 0.12, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.08, 0.05, 0.12, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// A wide padlock whose body is a plaque: the game writes the unlock level a little below the
// picture's centre, which is where the plaque sits, and shakes the whole lock about that centre.
void lockPicture(cairo_t* cr, double w, double h) {
    // At a height of 100 the body runs from 34 to 90, so its middle is at 62, 12 pixels below the
    // picture's centre.
    const double bodyTop = h * 0.34;
    const double bodyBottom = h * 0.9;
    cairo_new_path(cr);
    // From half a turn to a full turn is the upper half of a circle on screen. At a height of 100
    // the outline's top edge comes to 0.5, just inside the frame; a thicker stroke or a larger
    // radius would be cropped.
    cairo_arc(cr, w / 2, bodyTop + 2, h * 0.28, kPi, 2 * kPi);
    setColor(cr, palette::kOutline);
    cairo_set_line_width(cr, 15);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* steel = cairo_pattern_create_linear(0, 0, 0, bodyTop);
    cairo_pattern_add_color_stop_rgb(steel, 0, 0.96, 0.97, 1.0);
    cairo_pattern_add_color_stop_rgb(steel, 1, 0.55, 0.6, 0.7);
    cairo_set_source(cr, steel);
    // Steel 8 wide over the 15 wide outline leaves a dark edge of 3.5 on both sides.
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    cairo_pattern_destroy(steel);
    // The body is painted after the shackle and hides its open ends, which reach 2 pixels below
    // the body's top.
    dropShadow(
        cr, [&] { roundedRect(cr, 6, bodyTop, w - 12, bodyBottom - bodyTop, 16); }, 0, 3, 3, 0.4);
    cairo_new_path(cr);
    roundedRect(cr, 6, bodyTop, w - 12, bodyBottom - bodyTop, 16);
    fillLinear(cr, 0, bodyTop, 0, bodyBottom, palette::kGoldLight, palette::kGoldDeep);
    outline(cr, 4);
    cairo_new_path(cr);
    roundedRect(cr, 16, bodyTop + 7, w - 32, bodyBottom - bodyTop - 14, 10);
    fillLinear(cr, 0, bodyTop, 0, bodyBottom, hex(0x6a3a1c), hex(0x3e1c0a));
    outline(cr, 2.5, palette::kGoldDeep);
    for (double x : {24.0, w - 24.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, x, (bodyTop + bodyBottom) / 2, 4, 0, 2 * kPi);
        fillRadial(cr, x - 1, (bodyTop + bodyBottom) / 2 - 1, 6, palette::kWhite, palette::kGold);
    }
    glossyHighlight(cr, 6, bodyTop, w - 12, bodyBottom - bodyTop, 0.35);
}

// The current page's dot is larger, gold and glowing; the others are drawn at 0.8 of its radius,
// so at 30 pixels the radii are 10.8 and 8.6.
void pageDot(cairo_t* cr, double w, double h, bool current) {
    const double r = w * 0.36;
    if (current) {
        softGlow(cr, w / 2, h / 2, w * 0.5, palette::kGoldLight.withAlpha(0.8));
        cairo_new_path(cr);
        cairo_arc(cr, w / 2, h / 2, r, 0, 2 * kPi);
        fillRadial(cr, w / 2 - 2, h / 2 - 3, r * 1.5, palette::kWhite, palette::kGold);
        outline(cr, 2);
    } else {
        cairo_new_path(cr);
        cairo_arc(cr, w / 2, h / 2, r * 0.8, 0, 2 * kPi);
        setColor(cr, palette::kNavy.withAlpha(0.55));
        cairo_fill_preserve(cr);
        outline(cr, 2, palette::kWhite.withAlpha(0.6));
    }
}

} // namespace

void registerRoomSelectArt() {
    addFrame("arrow_left.png", 96, 112, [](cairo_t* cr, double w, double h) { arrow(cr, w, h, true); });
    addFrame("arrow_right.png", 96, 112, [](cairo_t* cr, double w, double h) { arrow(cr, w, h, false); });
    addFrame("btn_closeroomselect.png", 100, 100, backButton);
    addFrame("map_bg.png", 500, 500, windowFrame);
    // The three pages are numbered from 0, and the number picks both the frame's name and the
    // background it is painted from.
    for (int i = 0; i < 3; ++i) {
        addFrame("map_" + std::to_string(i) + ".png", 400, 400,
                 [i](cairo_t* cr, double w, double h) { mapPage(cr, w, h, i); });
    }
    addFrame("map_none.png", 400, 400, closingPage);
    addFrame("content_bg.png", 380, 150, contentPlate);
    addFrame("lock_bg.png", 340, 150, lockShade);
    addFrame("lock.png", 280, 100, lockPicture);
    addFrame("dot_positive.png", 30, 30, [](cairo_t* cr, double w, double h) { pageDot(cr, w, h, true); });
    addFrame("dot_negitive.png", 30, 30, [](cairo_t* cr, double w, double h) { pageDot(cr, w, h, false); });
}

} // namespace assetgen::ui
