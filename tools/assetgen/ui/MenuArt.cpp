// The main menu: its sky, the English title picture, the bubbles and characters of the Chinese
// title, the bottom bar and the menu buttons.
#include "tools/assetgen/ui/Icons.h"
#include "tools/assetgen/ui/UiKit.h"
#include "tools/assetgen/ui/UiParts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace assetgen::ui {
namespace {

// Paints the main menu's pictures with cairo and registers each painter under a file name and a
// pixel size. registerMenuArt is the one entry point; the painters above it receive a context and
// the frame's width and height, and place things mostly as fractions of these, with y growing
// downward. Each paints back to front, so the order of calls decides what covers what. The button
// painters also take a look, through which they pass most of their colours, while the title
// characters and the row buttons read theirs from constant tables.
constexpr double kPi = std::numbers::pi;

// A fixed sequence instead of a random generator, so every run paints the same sky.
double jitter(int i, int salt) {
    // The large factor pushes the fast-changing digits of the sine in front of the decimal point,
    // and taking off the floor leaves a fraction between 0 and 1, for negative values too: -3.2
    // gives 0.8. Each salt serves as a separate sequence, so menuSky gives every varied property
    // its own; two properties with the same salt would rise and fall together.
    const double v = std::sin(i * 12.9898 + salt * 78.233) * 43758.5453;
    return v - std::floor(v);
}

// Paints one cloud about (cx, cy), where s is the unit for all its offsets and radii. Body, shaded
// belly and highlight are painted opaque into a group and blended once with alpha; blending them
// one by one would let the body show through the other two.
void cloud(cairo_t* cr, double cx, double cy, double s, double alpha) {
    // Each row is a circle: x offset, y offset and radius, in units of s. With s = 50 the first
    // circle lies 27.5 left and 5 below the centre with a radius of 15.
    constexpr std::array<std::array<double, 3>, 6> kPuffs = {{
        {-0.55, 0.10, 0.30},
        {-0.25, -0.12, 0.40},
        {0.12, -0.22, 0.45},
        {0.48, -0.02, 0.34},
        {0.72, 0.14, 0.22},
        {0.05, 0.12, 0.40},
    }};
    cairo_save(cr);
    cairo_new_path(cr);
    for (const auto& p : kPuffs) {
        // Without a new sub-path cairo would join each circle to the previous one with a straight
        // line, and that line would become part of the shape.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + p[0] * s, cy + p[1] * s, p[2] * s, 0, 2 * kPi);
    }
    cairo_push_group(cr);
    setColor(cr, hex(0xf2f6ff));
    cairo_fill_preserve(cr);
    // The belly and highlight ellipses reach beyond the circles, so they are clipped to the
    // cloud's own outline. The clip belongs to the group and ends when the group is popped.
    cairo_clip(cr);
    cairo_new_path(cr);
    ellipsePath(cr, cx, cy + s * 0.42, s * 1.2, s * 0.3);
    setColor(cr, hex(0xc9d9f2));
    cairo_fill(cr);
    cairo_new_path(cr);
    ellipsePath(cr, cx - s * 0.1, cy - s * 0.34, s * 0.6, s * 0.16);
    setColor(cr, palette::kWhite);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// Fills a ridge from its wavy top down to the bottom of the frame. The two sine weights add up to
// 1, so the ridge stays within amp of base: base 499.2 and amp 34 keep it between 465.2 and 533.2.
// phase shifts the waves so that the layers don't run in parallel.
void hills(cairo_t* cr, double w, double h, double base, double amp, double phase, Rgba top, Rgba bottom) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h);
    // The ridge is sampled every 8 pixels. A width of 1136 is a multiple of 8, so the last sample
    // falls exactly on the right edge; with another width the ridge would slant down to the corner
    // from the last sample.
    for (int x = 0; x <= int(w); x += 8) {
        const double y = base - amp * (0.6 * std::sin(x / w * 2 * kPi * 1.3 + phase) +
                                       0.4 * std::sin(x / w * 2 * kPi * 3.1 + phase * 2.1));
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    fillLinear(cr, 0, base - amp, 0, h, top, bottom);
    // Other painters call outline straight after fillLinear and count on the path still being
    // there, so the ridge is dropped here to keep it out of the next shape.
    cairo_new_path(cr);
}

// Builds the scene from far to near: sky, sun and rays, clouds, two ridges, trees, the nearest
// ridge and last the drifting feathers. Moving a step changes what hides what; the trees, for
// instance, must come after the second ridge and before the third.
void menuSky(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    fillLinear3(cr, 0, 0, 0, h, hex(0x58b4ee), hex(0xa6dcf8), hex(0xffe7c2));
    cairo_new_path(cr);
    softGlow(cr, w * 0.18, h * 0.16, h * 0.9, hex(0xfff3c8, 0.55));
    cairo_new_path(cr);
    cairo_arc(cr, w * 0.18, h * 0.16, 54, 0, 2 * kPi);
    fillRadial(cr, w * 0.18 - 12, h * 0.16 - 14, 70, hex(0xfffbe8), hex(0xffd56a));
    cairo_new_path(cr);
    // Long soft rays from the sun.
    for (int i = 0; i < 12; ++i) {
        // Twelve wedges stand 30 degrees apart, each 0.09 radians wide, about 5 degrees. Their
        // radius is the full frame width, so a wedge is some 102 pixels wide at its far end.
        const double a = i * kPi / 6 + 0.2;
        cairo_new_path(cr);
        cairo_move_to(cr, w * 0.18, h * 0.16);
        cairo_arc(cr, w * 0.18, h * 0.16, w, a, a + 0.09);
        cairo_close_path(cr);
        setColor(cr, hex(0xfff6d8, 0.10));
        cairo_fill(cr);
    }
    for (int i = 0; i < 7; ++i) {
        // The step of 0.15 is larger than the jitter of at most 0.06, so the clouds keep their
        // order from left to right and can't bunch up on one spot. The last one may be centred
        // slightly past the right edge, where the frame crops it.
        const double x = w * (0.05 + 0.15 * i + 0.06 * jitter(i, 1));
        const double y = h * (0.12 + 0.3 * jitter(i, 2));
        cloud(cr, x, y, 50 + 40 * jitter(i, 3), 0.55 + 0.35 * jitter(i, 4));
    }
    hills(cr, w, h, h * 0.78, 34, 0.6, hex(0xa9d8b6), hex(0x7dbf9a));
    hills(cr, w, h, h * 0.86, 26, 2.4, hex(0x8fd36a), hex(0x4e9e3e));
    // Round trees along the near ridge.
    for (int i = 0; i < 14; ++i) {
        const double x = w * (0.03 + 0.075 * i + 0.03 * jitter(i, 5));
        const double y = h * (0.84 + 0.03 * jitter(i, 6));
        const double r = 18 + 14 * jitter(i, 7);
        cairo_new_path(cr);
        cairo_rectangle(cr, x - 3, y, 6, r * 0.9);
        setColor(cr, palette::kWoodDark);
        cairo_fill(cr);
        cairo_new_path(cr);
        // The crown is painted after the trunk and hides its top; the gradient's centre is moved
        // up and left, towards the sun's side.
        cairo_arc(cr, x, y - r * 0.2, r, 0, 2 * kPi);
        fillRadial(cr, x - r * 0.4, y - r * 0.7, r * 1.8, hex(0x9fe07a), palette::kLeafDeep);
        cairo_new_path(cr);
    }
    hills(cr, w, h, h * 0.94, 14, 4.0, hex(0x78c25a), hex(0x3f8a34));
    const std::array<Rgba, 4> featherColours = {palette::kCoral, palette::kGold, palette::kViolet,
                                                palette::kTeal};
    for (int i = 0; i < 9; ++i) {
        const double x = w * (0.08 + 0.105 * i + 0.04 * jitter(i, 8));
        const double y = h * (0.2 + 0.5 * jitter(i, 9));
        withSaved(cr, [&] {
            // A feather has several overlapping parts, so it is drawn into a group and faded as a
            // whole. Nine feathers share four colours by remainder, which makes the ninth coral
            // like the first.
            cairo_push_group(cr);
            icon::feather(cr, x, y, 26 + 18 * jitter(i, 10), -60 + 120 * jitter(i, 11),
                          featherColours[static_cast<size_t>(i) % featherColours.size()]);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 0.55);
        });
    }
}

// Letters are set one by one so that each can bounce and tilt. The word is first measured as a
// whole for size and centring, then the pen position x walks along it by each letter's advance.
void titleEnglish(cairo_t* cr, double w, double h) {
    const std::string word = "Plumewing";
    Lettering l;
    l.size = 150;
    l.top = hex(0xfff6a8);
    l.bottom = palette::kOrange;
    l.outlineColour = hex(0x5a2410);
    l.outlineWidth = 9;
    l.shadow = 8;
    cairo_select_font_face(cr, l.family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, l.size);
    cairo_text_extents_t whole;
    cairo_text_extents(cr, word.c_str(), &whole);
    // Shrinks the lettering to leave 35 pixels on both sides but doesn't enlarge it. If the word
    // were 1000 wide at size 150, an 860 pixel frame would give 790 / 1000 = 0.79 and a size of
    // 118.5. Outline and shadow widths keep their values.
    const double fit = std::min((w - 70) / whole.x_advance, 1.0);
    l.size *= fit;
    cairo_set_font_size(cr, l.size);
    // Measured again because the centring below needs the advance at the final size.
    cairo_text_extents(cr, word.c_str(), &whole);
    // Two long feathers swept behind the word tie the name to the birds.
    const auto longFeather = [&](double cx, double cy, double length, double degrees, double slim, Rgba c) {
        withSaved(cr, [&] {
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, degrees * kPi / 180);
            // The scale is set last, so it acts on the feather before the rotation does and
            // narrows it along its own x axis. Scaling ahead of the rotation would skew the
            // feather instead.
            cairo_scale(cr, slim, 1);
            icon::feather(cr, 0, 0, length, 0, c);
        });
    };
    longFeather(w * 0.55, h * 0.74, w * 0.86, 83, 0.32, palette::kTeal);
    longFeather(w * 0.62, h * 0.8, w * 0.56, 97, 0.26, palette::kGold);
    double x = w / 2 - whole.x_advance / 2;
    const double baseY = h * 0.64;
    for (size_t i = 0; i < word.size(); ++i) {
        const std::string ch(1, word[i]);
        cairo_text_extents_t e;
        cairo_set_font_size(cr, l.size);
        cairo_text_extents(cr, ch.c_str(), &e);
        // Bounce and tilt come from sines of the letter's index, so they are the same on every
        // run. In a frame 260 high the bounce stays within 11.7 pixels, and the tilt stays within
        // 0.07 radians, about 4 degrees.
        const double bounce = std::sin(double(i) * 1.3) * h * 0.045;
        const double tilt = std::sin(double(i) * 2.1 + 0.5) * 0.07;
        withSaved(cr, [&] {
            // This is the centre of the letter's inked box, not its pen position, so the tilt
            // turns the letter about its own middle. The bearings lead from the pen to the box;
            // y_bearing is negative for ink above the baseline.
            const double cx = x + e.x_bearing + e.width / 2;
            const double cy = baseY + e.y_bearing + e.height / 2 + bounce;
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, tilt);
            Lettering li = l;
            if (i == 0) {
                li.top = hex(0xffe2f0);
                li.bottom = palette::kCoral;
            }
            letter(cr, ch, 0, 0, li);
            cairo_select_font_face(cr, l.family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
            cairo_set_font_size(cr, l.size);
            // A white gleam on the upper left of each letter.
            cairo_new_path(cr);
            // The lower limit of 3 keeps the gleam visible on thin letters: a width of 20 would
            // give only 2.4.
            ellipsePath(cr, -e.width * 0.18, -e.height * 0.3, std::max(3.0, e.width * 0.12), e.height * 0.07);
            setColor(cr, palette::kWhite.withAlpha(0.7));
            cairo_fill(cr);
        });
        // The pen moves by the plain advance, so bounce and tilt don't add up along the word.
        x += e.x_advance;
    }
    icon::sparkle(cr, w * 0.05, h * 0.22, 16, palette::kWhite);
    icon::sparkle(cr, w * 0.95, h * 0.2, 20, palette::kGoldLight);
    icon::sparkle(cr, w * 0.9, h * 0.9, 12, palette::kWhite);
}

// On screen the bubbles stand, left to right, as bubble 1, 0, 2, 3; each bubble's character is
// chosen so that the title reads left to right: 羽翼猎场.
constexpr std::array<const char*, 4> kTitleChars = {"翼", "羽", "猎", "场"};
// Top and bottom fill colours, indexed by bubble number like kTitleChars, not by reading position:
// the first pair belongs to 翼, which stands second on screen. Reorder both tables together.
constexpr std::array<std::array<std::uint32_t, 2>, 4> kTitleCharColours = {{
    {0xfff3a0, 0xff8a1e},
    {0xffe0f0, 0xff5f7a},
    {0xe0fbff, 0x38a8f0},
    {0xeaffd0, 0x5cc23a},
}};

// Paints the character for bubble i, which must be 0 to 3 because the table lookups have no range
// check. letter supplies shadow, outline and fill, then a stroke over the same glyph makes it
// bolder.
void titleChar(cairo_t* cr, double w, double h, int i) {
    Lettering l;
    l.family = "WenQuanYi Micro Hei";
    l.bold = false;
    l.size = h * 0.8;
    l.top = hex(kTitleCharColours[static_cast<size_t>(i)][0]);
    l.bottom = hex(kTitleCharColours[static_cast<size_t>(i)][1]);
    l.outlineColour = hex(0x4a1e0c);
    l.outlineWidth = 7;
    l.shadow = 4;
    // The font has a single weight; a stroke in the fill colour thickens it to a display weight.
    cairo_select_font_face(cr, l.family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, l.size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, kTitleChars[static_cast<size_t>(i)], &e);
    letter(cr, kTitleChars[static_cast<size_t>(i)], w / 2, h / 2, l);
    cairo_new_path(cr);
    // Works back from the centred ink box to the pen position that cairo_text_path starts from.
    // With an ink box 110 by 100 and bearings 5 and -90 in a 150 pixel frame, the pen goes to (15,
    // 115) and the ink spans 20 to 130 across and 25 to 125 down.
    cairo_move_to(cr, w / 2 - e.width / 2 - e.x_bearing, h / 2 - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, kTitleChars[static_cast<size_t>(i)]);
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillLinear(cr, 0, h / 2 - e.height / 2, 0, h / 2 + e.height / 2, l.top, l.bottom);
    // The stroke needs a source of its own that repeats the fill's gradient from the top to the
    // bottom of the ink, so that the thickened edge blends in. Half of its 3 pixels fall outside
    // the glyph, over the dark outline.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, h / 2 - e.height / 2, 0, h / 2 + e.height / 2);
    cairo_pattern_add_color_stop_rgba(p, 0, l.top.r, l.top.g, l.top.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, l.bottom.r, l.bottom.g, l.bottom.b, 1);
    cairo_set_source(cr, p);
    cairo_stroke(cr);
    // The context holds its own reference to the source, so this only gives up the one from the
    // create call.
    cairo_pattern_destroy(p);
}

// Paints an empty bubble that stays nearly clear in the middle, so that what lies behind it shows
// through, and grows denser towards the rim.
void titleBubble(cairo_t* cr, double w, double h) {
    const double cx = w / 2;
    const double cy = h / 2;
    const double r = w * 0.44;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    // The inner circle sits up and left of the centre, which puts the clearest spot there. Opacity
    // climbs from 0.02 to 0.10 over the first 70 percent and reaches 0.75 only at the rim.
    cairo_pattern_t* body = cairo_pattern_create_radial(cx - r * 0.2, cy - r * 0.25, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(body, 0, 1, 1, 1, 0.02);
    cairo_pattern_add_color_stop_rgba(body, 0.7, 0.85, 0.95, 1, 0.10);
    cairo_pattern_add_color_stop_rgba(body, 0.9, 0.75, 0.9, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(body, 1, 1, 1, 1, 0.75);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    // Thin-film colours along the rim: a warm arc below, a cool arc above.
    const std::array<std::pair<double, Rgba>, 3> arcs = {{
        {0.15 * kPi, hex(0xffb0d8, 0.55)},
        {0.65 * kPi, hex(0xfff0a0, 0.5)},
        {1.25 * kPi, hex(0xa0f0ff, 0.55)},
    }};
    for (const auto& [start, colour] : arcs) {
        cairo_new_path(cr);
        // Angles run clockwise on screen because y points down. Each band covers 0.89 to 0.97 of
        // the radius, just inside the rim.
        cairo_arc(cr, cx, cy, r * 0.93, start, start + 0.55 * kPi);
        setColor(cr, colour);
        cairo_set_line_width(cr, r * 0.08);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    setColor(cr, hex(0x3a6ea8, 0.45));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // A pale reflection at the lower right; it keeps the round caps set in the loop above.
    cairo_arc(cr, cx, cy, r * 0.8, 0.2 * kPi, 0.45 * kPi);
    setColor(cr, palette::kWhite.withAlpha(0.6));
    cairo_set_line_width(cr, r * 0.05);
    cairo_stroke(cr);
}

// Paints a tilted, fading splash with a small round drop beside it. The gradient is set while the
// context is rotated, so it turns with the ellipse; the drop comes after the restore and is placed
// in plain frame coordinates.
void titlePop(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, -0.5);
    cairo_new_path(cr);
    ellipsePath(cr, 0, 0, w * 0.42, h * 0.3);
    cairo_pattern_t* p = cairo_pattern_create_radial(-w * 0.1, -h * 0.05, 0, 0, 0, w * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 0.7, 1, 1, 1, 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_arc(cr, w * 0.82, h * 0.72, h * 0.1, 0, 2 * kPi);
    setColor(cr, palette::kWhite.withAlpha(0.85));
    cairo_fill(cr);
}

void titleStar(cairo_t* cr, double w, double h) {
    icon::sparkle(cr, w / 2, h / 2, w * 0.46, hex(0xfffbe0));
}

// The same curve is drawn three times at different heights: as the bar's edge, 3 pixels lower as a
// gold band and 10 pixels lower as a faint highlight. With ends at 14 and control points at 2 the
// edge peaks at y = 5 in the middle; change all three together to keep them parallel.
void bottomBar(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 14);
    cairo_curve_to(cr, w * 0.3, 2, w * 0.7, 2, w, 14);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    fillLinear(cr, 0, 0, 0, h, hex(0x4f8fd8), hex(0x1f3f86));
    outline(cr, 4, hex(0x16265a));
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 17);
    cairo_curve_to(cr, w * 0.3, 5, w * 0.7, 5, w, 17);
    setColor(cr, palette::kGold);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 24);
    cairo_curve_to(cr, w * 0.3, 12, w * 0.7, 12, w, 24);
    setColor(cr, palette::kWhite.withAlpha(0.25));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < 24; ++i) {
        // Twenty-four feathers leave 23 gaps, so the first stands 24 pixels from the left edge and
        // the last 24 from the right, about 47 apart at a width of 1136.
        const double x = 24 + i * (w - 48) / 23;
        withSaved(cr, [&] {
            cairo_push_group(cr);
            icon::feather(cr, x, h * 0.66, 22, i % 2 == 0 ? 60 : -60, palette::kSky);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 0.22);
        });
    }
}

// Hands its drawing to pressed as a callback. Colours wrapped in look can follow the button's
// state, while the glow and the sparkles keep theirs. The corner radius is half the slab's height,
// which rounds its ends into a capsule.
void startButton(cairo_t* cr, double w, double h, const ButtonLook& look) {
    pressed(cr, w, h, look, [&] {
        softGlow(cr, w / 2, h / 2, w * 0.5, palette::kGoldLight.withAlpha(0.35));
        glossySlab(cr, 8, 8, w - 16, h - 20, (h - 20) / 2, look(hex(0xffd24a)), look(palette::kOrangeDeep),
                   4.5);
        cairo_new_path(cr);
        roundedRect(cr, 20, 18, w - 40, h - 40, (h - 40) / 2);
        setColor(cr, look(palette::kGoldLight).withAlpha(0.45));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        for (double x : {30.0, w - 30.0}) {
            icon::sparkle(cr, x, 20, 9, palette::kWhite);
        }
    });
}

void storeButton(cairo_t* cr, double w, double h, const ButtonLook& look) {
    pressed(cr, w, h, look, [&] {
        const double cx = w / 2;
        const double cy = h / 2 - 2;
        glossyDisc(cr, cx, cy, h * 0.42, look(hex(0xffa8c8)), look(hex(0xc8346a)), 4);
        icon::shopBag(cr, cx, cy + 2, h * 0.5, look);
        // The coins come last and straddle the disc's rim, in front of the bag: at 130 by 120 the
        // right one is centred about 47.6 from the middle of a disc with radius 50.4.
        icon::coin(cr, cx + h * 0.3, cy + h * 0.26, h * 0.12, look);
        icon::coin(cr, cx - h * 0.32, cy + h * 0.28, h * 0.1, look);
    });
}

using IconFn = void (*)(cairo_t*, double, double, double, const ButtonLook&);

// One round button of the bottom row: the base name it is registered under, the function that
// draws its icon, and the light and dark colours of its disc. A new button needs only a new table
// row with an icon of the same signature.
struct RowButton {
    const char* base;
    IconFn draw;
    std::uint32_t light;
    std::uint32_t dark;
};

constexpr std::array<RowButton, 6> kRowButtons = {{
    {"btn_moregame", icon::gamepad, 0xa8f0a0, 0x2f9a3a},
    {"btn_share", icon::share, 0x9ee0ff, 0x2678c8},
    {"btn_leader", icon::podium, 0xd8b8ff, 0x6a3eb8},
    {"btn_help", icon::question, 0x9ef0e0, 0x1f9a8a},
    {"btn_achieve", icon::trophy, 0xffd890, 0xd06a14},
    {"btn_setting", icon::gear, 0xa8c8ff, 0x34529e},
}};

void rowButton(cairo_t* cr, double w, double h, const ButtonLook& look, const RowButton& b) {
    pressed(cr, w, h, look, [&] {
        const double cx = w / 2;
        // The centre lies above the middle, which leaves about 15 of the 104 pixels free below the
        // disc.
        const double cy = h * 0.44;
        const double r = w * 0.43;
        glossyDisc(cr, cx, cy, r, look(hex(b.light)), look(hex(b.dark)), 3.5);
        b.draw(cr, cx, cy - r * 0.12, r * 1.05, look);
    });
}

} // namespace

// Full paths go to addImage and bare names to addFrame or addButton. The sizes given here are the
// w and h that the painters receive.
void registerMenuArt() {
    addImage("imgs/menu_bg.png", 1136, 640, menuSky);
    addImage("imgs/title_en.png", 860, 260, titleEnglish);
    for (int i = 0; i < 4; ++i) {
        addFrame("title_char_" + std::to_string(i) + ".png", 150, 150,
                 [i](cairo_t* cr, double w, double h) { titleChar(cr, w, h, i); });
    }
    addFrame("title_bubble.png", 200, 200, titleBubble);
    addFrame("title_pop.png", 56, 40, titlePop);
    addFrame("title_star.png", 44, 44, titleStar);
    addFrame("menu_bottom_bar.png", 1136, 96, bottomBar);
    addButton("btn_start", 320, 104, false, startButton);
    addButton("btn_store", 130, 120, false, storeButton);
    for (const RowButton& b : kRowButtons) {
        // Captured by value, so that each painter keeps its own table row whenever it runs.
        addButton(b.base, 100, 104, false, [b](cairo_t* cr, double w, double h, const ButtonLook& look) {
            rowButton(cr, w, h, look, b);
        });
    }
}

} // namespace assetgen::ui
