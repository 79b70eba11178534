/*
 * Draws the icons that panels and buttons are put together from, as cairo paths placed around (cx,
 * cy) and scaled by one size, so an icon works at different scales. A shape usually goes through
 * the same steps: a new path, a gradient fill, then an outline whose width comes from the icon's
 * size. Parts are painted from back to front, and much of the layout relies on a later part hiding
 * the edge of an earlier one. Colours that should follow the button's state pass through the look,
 * while dark outlines and white glints mostly stay fixed. Some icons are built from others, such
 * as the coin heap from coins.
 */
#include "tools/assetgen/ui/Icons.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen::ui::icon {
namespace {

constexpr double kPi = std::numbers::pi;

// Outline width for an icon of size s. The floor of 2 takes over below about 36, so small icons
// keep a visible edge: s = 30 would give 1.65 and gets 2, s = 60 gets 3.3.
double ow(double s) {
    return std::max(2.0, s * 0.055);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    // Without a new sub-path cairo_arc would draw a line from the current point to the circle's
    // start. This way a circle can be added to a path that already holds another shape, as the
    // gear does.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
}

// Fills the current path with a top-lit gradient, then outlines it.
void solid(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom, double width, const ButtonLook& look) {
    // y0 and y1 are positions in the current coordinates, not offsets, so callers pass the top and
    // bottom of the shape. The look changes both gradient colours but not the outline.
    fillLinear(cr, 0, y0, 0, y1, look(top), look(bottom));
    outline(cr, width);
}

} // namespace

void sparkle(cairo_t* cr, double cx, double cy, double r, Rgba colour) {
    // The glow reaches a little past the tips and goes down first. There is no look parameter
    // here, so a caller that wants the state to show passes a colour already changed by its look.
    softGlow(cr, cx, cy, r * 1.2, colour.withAlpha(0.5));
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - r);
    // Both control points of a curve coincide close to the centre, which pulls the edge inwards
    // between two tips. At r = 10 the tips are 10 from the centre, and the middle of an edge is at
    // about (2.15, -2.15).
    cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
    cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
    cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
    setColor(cr, colour);
    cairo_fill(cr);
}

void coin(cairo_t* cr, double cx, double cy, double r, const ButtonLook& look) {
    const double w = std::max(1.5, r * 0.1);
    cairo_new_path(cr);
    // A darker disc shifted down by 0.08 r shows below the face as the coin's thick edge. The coin
    // therefore reaches slightly lower than its radius: 1.6 more at r = 20, plus the outline.
    circle(cr, cx, cy + r * 0.08, r);
    setColor(cr, look(palette::kGoldDeep));
    cairo_fill_preserve(cr);
    outline(cr, w);
    cairo_new_path(cr);
    circle(cr, cx, cy, r);
    fillRadial(cr, cx - r * 0.4, cy - r * 0.45, r * 1.6, look(palette::kGoldLight), look(palette::kGold));
    outline(cr, w);
    cairo_new_path(cr);
    // The ring and the star are both in the deep gold and read as relief. The white glint further
    // down does not pass through the look, so it stays bright on a disabled coin.
    circle(cr, cx, cy, r * 0.72);
    setColor(cr, look(palette::kGoldDeep).withAlpha(0.7));
    cairo_set_line_width(cr, w * 0.8);
    cairo_stroke(cr);
    cairo_new_path(cr);
    starPath(cr, cx, cy, r * 0.45, r * 0.2, 5);
    setColor(cr, look(palette::kGoldDeep));
    cairo_fill(cr);
    cairo_new_path(cr);
    ellipsePath(cr, cx - r * 0.35, cy - r * 0.45, r * 0.28, r * 0.14);
    setColor(cr, palette::kWhite.withAlpha(0.75));
    cairo_fill(cr);
}

void coinHeap(cairo_t* cr, double cx, double cy, double s, int count, const ButtonLook& look) {
    // Rows from the bottom up, each a little narrower, so the heap reads as a mound.
    const double r = s * (count > 10 ? 0.13 : 0.17);
    // Six coins give rows of 4 and 2, twelve give 5, 4 and 3. The widths run out after 10 coins,
    // or after 15 for counts above ten. From there max keeps one coin per row, without which
    // placed would stop growing and the loop would not end. A count of zero draws nothing.
    int placed = 0;
    for (int row = 0; placed < count; ++row) {
        const int inRow = std::max(1, std::min(count - placed, 4 - row + (count > 10 ? 1 : 0)));
        // Rows rise by 1.05 r and coins stand 1.6 r apart, both less than a diameter, so
        // neighbours overlap and the upper rows lie in front.
        const double y = cy + s * 0.32 - row * r * 1.05;
        for (int i = 0; i < inRow; ++i) {
            // Subtracting half of inRow - 1 centres the row: four coins stand at -2.4 r, -0.8 r,
            // 0.8 r and 2.4 r. Odd rows shift right by 0.2 r so that the heap looks less regular.
            const double x = cx + (i - (inRow - 1) / 2.0) * r * 1.6 + (row % 2) * r * 0.2;
            coin(cr, x, y, r, look);
        }
        placed += inRow;
    }
}

void bolt(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look) {
    cairo_new_path(cr);
    // The six corners run down the left side to the lower tip and back up the right. The two steps
    // at 0.06 s below and 0.10 s above the centre give the zigzag.
    cairo_move_to(cr, cx + s * 0.12, cy - s * 0.5);
    cairo_line_to(cr, cx - s * 0.30, cy + s * 0.06);
    cairo_line_to(cr, cx - s * 0.02, cy + s * 0.06);
    cairo_line_to(cr, cx - s * 0.14, cy + s * 0.5);
    cairo_line_to(cr, cx + s * 0.32, cy - s * 0.10);
    cairo_line_to(cr, cx + s * 0.04, cy - s * 0.10);
    cairo_close_path(cr);
    solid(cr, cy - s * 0.5, cy + s * 0.5, hex(0xfffbd0), palette::kGold, ow(s), look);
}

void snowflake(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // All arms go into one path that is stroked in dark first and in light second. Finishing one
    // arm at a time would lay the dark rim of a later arm over the light line of an earlier one.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        for (int i = 0; i < 6; ++i) {
            // Subtracting a quarter turn makes the first arm point straight up, and the others
            // follow every 60 degrees.
            const double a = i * kPi / 3 - kPi / 2;
            const double ca = std::cos(a);
            const double sa = std::sin(a);
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + ca * s * 0.46, cy + sa * s * 0.46);
            for (double d : {0.22, 0.34}) {
                const double bx = cx + ca * s * d;
                const double by = cy + sa * s * d;
                // The outer pair of barbs is shorter, so the arm tapers: at s = 100 the barbs at
                // 22 are 13 long and those at 34 are 9 long, turned 45 degrees to either side of
                // the arm.
                const double len = s * (d < 0.3 ? 0.13 : 0.09);
                for (double side : {-1.0, 1.0}) {
                    const double b = a + side * kPi / 4;
                    cairo_move_to(cr, bx, by);
                    cairo_line_to(cr, bx + std::cos(b) * len, by + std::sin(b) * len);
                }
            }
        }
        if (pass == 0) {
            setColor(cr, palette::kNavy);
            cairo_set_line_width(cr, s * 0.14);
        } else {
            setColor(cr, look(hex(0xeafcff)));
            cairo_set_line_width(cr, s * 0.07);
        }
        cairo_stroke(cr);
    }
    // The hub covers the place where the six arms cross.
    cairo_new_path(cr);
    circle(cr, cx, cy, s * 0.09);
    setColor(cr, look(palette::kIce));
    cairo_fill_preserve(cr);
    outline(cr, ow(s) * 0.6, palette::kNavy);
    cairo_restore(cr);
}

void flame(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look) {
    // Draws one closed flame scaled by sc about (cx, cy). The gradient is scaled with it, so the
    // smaller tongue gets its full range of colour too.
    auto tongue = [&](double sc, Rgba top, Rgba bottom, bool stroke) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy - s * 0.5 * sc);
        cairo_curve_to(cr, cx + s * 0.1 * sc, cy - s * 0.25 * sc, cx + s * 0.38 * sc, cy - s * 0.1 * sc,
                       cx + s * 0.34 * sc, cy + s * 0.16 * sc);
        cairo_curve_to(cr, cx + s * 0.32 * sc, cy + s * 0.40 * sc, cx + s * 0.12 * sc, cy + s * 0.48 * sc, cx,
                       cy + s * 0.48 * sc);
        cairo_curve_to(cr, cx - s * 0.14 * sc, cy + s * 0.48 * sc, cx - s * 0.34 * sc, cy + s * 0.38 * sc,
                       cx - s * 0.33 * sc, cy + s * 0.14 * sc);
        cairo_curve_to(cr, cx - s * 0.32 * sc, cy - s * 0.06 * sc, cx - s * 0.18 * sc, cy - s * 0.12 * sc,
                       cx - s * 0.16 * sc, cy - s * 0.30 * sc);
        cairo_curve_to(cr, cx - s * 0.06 * sc, cy - s * 0.2 * sc, cx - s * 0.02 * sc, cy - s * 0.35 * sc, cx,
                       cy - s * 0.5 * sc);
        cairo_close_path(cr);
        fillLinear(cr, 0, cy - s * 0.5 * sc, 0, cy + s * 0.5 * sc, look(top), look(bottom));
        if (stroke) {
            outline(cr, ow(s));
        } else {
            // The fill leaves the path in place and there is no outline to use it up, so it is
            // dropped here.
            cairo_new_path(cr);
        }
    };
    cairo_save(cr);
    tongue(1.0, palette::kFire, palette::kFireDeep, true);
    // The inner tongue spans -0.30 s to 0.29 s about the centre. Moved down by 0.14 s it ends at
    // about 0.43 s, just above the outer flame's base at 0.48 s.
    cairo_translate(cr, 0, s * 0.14);
    tongue(0.6, hex(0xfff6b0), palette::kFire, false);
    cairo_restore(cr);
}

void net(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look) {
    const double r = s * 0.42;
    cairo_save(cr);
    cairo_new_path(cr);
    circle(cr, cx, cy, r);
    setColor(cr, look(palette::kSkyLight).withAlpha(0.35));
    // The same circle first tints the net and then becomes the clip that ends the mesh at the
    // hoop, which is why the fill must keep the path.
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    // One pass adds a line in either diagonal direction, shifted sideways by a quarter of the
    // radius. At s = 100 the radius is 42 and the lines cross the middle height every 10.5, from
    // one rim to the other.
    for (int i = -4; i <= 4; ++i) {
        const double d = i * r / 4;
        cairo_move_to(cr, cx + d - r, cy - r);
        cairo_line_to(cr, cx + d + r, cy + r);
        cairo_move_to(cr, cx + d + r, cy - r);
        cairo_line_to(cr, cx + d - r, cy + r);
    }
    setColor(cr, palette::kOutline);
    cairo_set_line_width(cr, s * 0.06);
    cairo_stroke_preserve(cr);
    setColor(cr, look(hex(0xfff0d0)));
    cairo_set_line_width(cr, s * 0.03);
    cairo_stroke(cr);
    // The clip has to end here, because the hoop's dark stroke is 0.13 s wide and half of it lies
    // outside the circle.
    cairo_restore(cr);
    cairo_new_path(cr);
    circle(cr, cx, cy, r);
    setColor(cr, palette::kOutline);
    cairo_set_line_width(cr, s * 0.13);
    cairo_stroke_preserve(cr);
    setColor(cr, look(palette::kOrange));
    cairo_set_line_width(cr, s * 0.07);
    cairo_stroke(cr);
    // Six beads sit on the hoop's centre line, starting at 30 degrees.
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3 + kPi / 6;
        cairo_new_path(cr);
        circle(cr, cx + std::cos(a) * r, cy + std::sin(a) * r, s * 0.05);
        setColor(cr, look(palette::kGold));
        cairo_fill_preserve(cr);
        outline(cr, s * 0.025);
    }
}

// The second coin lies lower right and in front of the first, and the lettering comes last so that
// it covers both.
void doubleGold(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look) {
    coin(cr, cx - s * 0.12, cy - s * 0.08, s * 0.3, look);
    coin(cr, cx + s * 0.1, cy + s * 0.06, s * 0.3, look);
    Lettering l;
    l.size = s * 0.42;
    l.top = look(palette::kWhite);
    l.bottom = look(hex(0xffe6a0));
    l.outlineColour = palette::kRedDeep;
    l.outlineWidth = s * 0.05;
    l.shadow = s * 0.02;
    letter(cr, "x2", cx + s * 0.16, cy + s * 0.28, l);
}

void pause(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look) {
    // The bars are 0.18 s wide and centred 0.16 s from the middle, which leaves a gap of 0.14 s
    // between them.
    for (double dx : {-0.16, 0.16}) {
        cairo_new_path(cr);
        roundedRect(cr, cx + dx * s - s * 0.09, cy - s * 0.3, s * 0.18, s * 0.6, s * 0.06);
        solid(cr, cy - s * 0.3, cy + s * 0.3, palette::kWhite, palette::kCream, ow(s), look);
    }
}

void plus(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look) {
    // The sign is one outline with twelve corners. Two crossing bars would each bring their own
    // outline, and those lines would show in the middle.
    const double t = s * 0.13;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - t, cy - s * 0.38);
    cairo_line_to(cr, cx + t, cy - s * 0.38);
    cairo_line_to(cr, cx + t, cy - t);
    cairo_line_to(cr, cx + s * 0.38, cy - t);
    cairo_line_to(cr, cx + s * 0.38, cy + t);
    cairo_line_to(cr, cx + t, cy + t);
    cairo_line_to(cr, cx + t, cy + s * 0.38);
    cairo_line_to(cr, cx - t, cy + s * 0.38);
    cairo_line_to(cr, cx - t, cy + t);
    cairo_line_to(cr, cx - s * 0.38, cy + t);
    cairo_line_to(cr, cx - s * 0.38, cy - t);
    cairo_line_to(cr, cx - t, cy - t);
    cairo_close_path(cr);
    solid(cr, cy - s * 0.4, cy + s * 0.4, palette::kWhite, palette::kCream, ow(s), look);
}

void minus(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look) {
    cairo_new_path(cr);
    // The bar has the length and thickness of one arm pair of the plus, 0.76 s by 0.26 s, so the
    // two signs match when shown side by side.
    roundedRect(cr, cx - s * 0.38, cy - s * 0.13, s * 0.76, s * 0.26, s * 0.05);
    solid(cr, cy - s * 0.13, cy + s * 0.13, palette::kWhite, palette::kCream, ow(s), look);
}

void gear(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look) {
    constexpr int kTeeth = 8;
    const double ro = s * 0.45;
    const double ri = s * 0.34;
    cairo_new_path(cr);
    // Four points make one tooth: two on the outer radius, then two on the inner. With 32 points a
    // step is 11.25 degrees and a tooth with its gap takes 45. The first line_to after a new path
    // acts as a move_to, so no separate start is needed.
    for (int i = 0; i < kTeeth * 4; ++i) {
        const double a = i * kPi / (kTeeth * 2) - kPi / 2;
        const double r = (i % 4 == 0 || i % 4 == 1) ? ro : ri;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
    circle(cr, cx, cy, s * 0.14);
    // Under the even-odd rule the inner circle counts as outside and becomes the axle hole. The
    // rule stays set on the context, so it is put back below before other shapes are filled.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    solid(cr, cy - ro, cy + ro, hex(0xf4f8ff), hex(0xb8c8e0), ow(s), look);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void question(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look) {
    Lettering l;
    // The sign is a glyph and not a path of its own, so its shape depends on the default font of
    // Lettering.
    l.size = s * 0.95;
    l.top = look(palette::kWhite);
    l.bottom = look(palette::kCream);
    l.outlineWidth = ow(s);
    l.shadow = 0;
    letter(cr, "?", cx, cy, l);
}

void trophy(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look) {
    const Rgba top = palette::kGoldLight;
    const Rgba bottom = palette::kGoldDeep;
    cairo_new_path(cr);
    // The handles are two full rings drawn first, and the cup later hides their inner parts. The
    // new sub-path keeps a line from joining the two.
    for (double dir : {-1.0, 1.0}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + dir * s * 0.26, cy - s * 0.16, s * 0.14, 0, 2 * kPi);
    }
    setColor(cr, palette::kOutline);
    cairo_set_line_width(cr, s * 0.12);
    cairo_stroke_preserve(cr);
    setColor(cr, look(palette::kGold));
    cairo_set_line_width(cr, s * 0.06);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The base goes down before the stem, and the stem before the cup. The stem runs from 0.10 s
    // to 0.33 s, so it overlaps the cup's foot at 0.14 s and the base's top at 0.32 s, and no gap
    // opens between them.
    roundedRect(cr, cx - s * 0.26, cy + s * 0.32, s * 0.52, s * 0.14, s * 0.03);
    solid(cr, cy + s * 0.32, cy + s * 0.46, palette::kWood, palette::kWoodDark, ow(s), look);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.08, cy + s * 0.1);
    cairo_line_to(cr, cx + s * 0.08, cy + s * 0.1);
    cairo_line_to(cr, cx + s * 0.14, cy + s * 0.33);
    cairo_line_to(cr, cx - s * 0.14, cy + s * 0.33);
    cairo_close_path(cr);
    solid(cr, cy, cy + s * 0.33, top, bottom, ow(s), look);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.3, cy - s * 0.38);
    cairo_line_to(cr, cx + s * 0.3, cy - s * 0.38);
    cairo_curve_to(cr, cx + s * 0.3, cy - s * 0.02, cx + s * 0.15, cy + s * 0.14, cx, cy + s * 0.14);
    cairo_curve_to(cr, cx - s * 0.15, cy + s * 0.14, cx - s * 0.3, cy - s * 0.02, cx - s * 0.3,
                   cy - s * 0.38);
    cairo_close_path(cr);
    solid(cr, cy - s * 0.38, cy + s * 0.14, top, bottom, ow(s), look);
    cairo_new_path(cr);
    starPath(cr, cx, cy - s * 0.14, s * 0.13, s * 0.06, 5);
    setColor(cr, look(palette::kWhite).withAlpha(0.85));
    cairo_fill(cr);
}

void share(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look) {
    // Offsets of the three nodes from the centre, as fractions of s. The second is the one on the
    // left that both links meet at, so the order matters for the line drawn through them.
    const double pts[3][2] = {{0.24, -0.28}, {-0.24, 0.0}, {0.24, 0.28}};
    cairo_new_path(cr);
    cairo_move_to(cr, cx + pts[0][0] * s, cy + pts[0][1] * s);
    cairo_line_to(cr, cx + pts[1][0] * s, cy + pts[1][1] * s);
    cairo_line_to(cr, cx + pts[2][0] * s, cy + pts[2][1] * s);
    setColor(cr, palette::kOutline);
    cairo_set_line_width(cr, s * 0.16);
    cairo_stroke_preserve(cr);
    setColor(cr, look(palette::kWhite));
    cairo_set_line_width(cr, s * 0.07);
    cairo_stroke(cr);
    // The nodes are painted over the links and hide their ends and the bend.
    for (const auto& p : pts) {
        cairo_new_path(cr);
        circle(cr, cx + p[0] * s, cy + p[1] * s, s * 0.14);
        solid(cr, cy + p[1] * s - s * 0.14, cy + p[1] * s + s * 0.14, palette::kWhite, palette::kCream, ow(s),
              look);
    }
}

void podium(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look) {
    const double steps[3][3] = {{-0.3, 0.20, 0.0}, {0.0, 0.44, 0.0}, {0.3, 0.30, 0.0}};
    const Rgba colours[3] = {hex(0xdfe6f0), palette::kGold, palette::kOrange};
    // The first number of a step is its horizontal offset and the second its height, measured up
    // from a shared floor at 0.38 s below the centre. Steps are 0.3 s wide and 0.3 s apart, so
    // they stand edge to edge, and the middle one tops out at 0.06 s above the centre.
    for (int i = 0; i < 3; ++i) {
        const double x = cx + steps[i][0] * s - s * 0.15;
        const double hgt = steps[i][1] * s;
        cairo_new_path(cr);
        roundedRect(cr, x, cy + s * 0.38 - hgt, s * 0.3, hgt, s * 0.03);
        solid(cr, cy + s * 0.38 - hgt, cy + s * 0.38, lighten(colours[i], 0.3), colours[i], ow(s), look);
    }
    cairo_new_path(cr);
    // The star's centre is 0.22 s up, so its lower points end at about 0.08 s, just above the
    // middle step.
    starPath(cr, cx, cy - s * 0.22, s * 0.17, s * 0.08, 5);
    solid(cr, cy - s * 0.39, cy - s * 0.05, palette::kGoldLight, palette::kGold, ow(s) * 0.8, look);
}

void gamepad(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look) {
    cairo_new_path(cr);
    roundedRect(cr, cx - s * 0.44, cy - s * 0.22, s * 0.88, s * 0.46, s * 0.2);
    solid(cr, cy - s * 0.22, cy + s * 0.24, palette::kWhite, hex(0xd6e0ee), ow(s), look);
    cairo_new_path(cr);
    // The two bars share a centre at (-0.22 s, -0.005 s) and form the cross of the pad. One plain
    // colour and no outline let them overlap without a visible seam.
    roundedRect(cr, cx - s * 0.32, cy - s * 0.04, s * 0.2, s * 0.07, s * 0.02);
    roundedRect(cr, cx - s * 0.255, cy - s * 0.11, s * 0.07, s * 0.21, s * 0.02);
    setColor(cr, look(palette::kNavy));
    cairo_fill(cr);
    const Rgba dots[2] = {palette::kRed, palette::kLeaf};
    for (int i = 0; i < 2; ++i) {
        cairo_new_path(cr);
        // The second button is placed further right and higher, so the pair rises at a slant.
        circle(cr, cx + s * (0.16 + 0.12 * i), cy + s * (0.04 - 0.08 * i), s * 0.06);
        setColor(cr, look(dots[i]));
        cairo_fill_preserve(cr);
        outline(cr, s * 0.02);
    }
}

void shopBag(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look) {
    cairo_new_path(cr);
    // From pi to 2 pi the arc passes over the top, because y grows down. It ends level with the
    // bag's upper edge, and the bag is drawn afterwards to cover the ends of the handle.
    cairo_arc(cr, cx, cy - s * 0.14, s * 0.16, kPi, 2 * kPi);
    setColor(cr, palette::kOutline);
    cairo_set_line_width(cr, s * 0.1);
    cairo_stroke_preserve(cr);
    setColor(cr, look(palette::kGoldLight));
    cairo_set_line_width(cr, s * 0.045);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.34, cy - s * 0.14);
    cairo_line_to(cr, cx + s * 0.34, cy - s * 0.14);
    cairo_line_to(cr, cx + s * 0.4, cy + s * 0.42);
    cairo_line_to(cr, cx - s * 0.4, cy + s * 0.42);
    cairo_close_path(cr);
    solid(cr, cy - s * 0.14, cy + s * 0.42, palette::kCoral, palette::kRed, ow(s), look);
    coin(cr, cx, cy + s * 0.16, s * 0.17, look);
}

void playVideo(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look) {
    cairo_new_path(cr);
    roundedRect(cr, cx - s * 0.42, cy - s * 0.3, s * 0.84, s * 0.6, s * 0.12);
    solid(cr, cy - s * 0.3, cy + s * 0.3, palette::kCoral, palette::kRedDeep, ow(s), look);
    cairo_new_path(cr);
    // The corners lie at -0.1 s and 0.18 s, not evenly about the centre. That puts the triangle's
    // centre of mass almost on cx, which makes it look centred.
    cairo_move_to(cr, cx - s * 0.1, cy - s * 0.16);
    cairo_line_to(cr, cx + s * 0.18, cy);
    cairo_line_to(cr, cx - s * 0.1, cy + s * 0.16);
    cairo_close_path(cr);
    setColor(cr, look(palette::kWhite));
    cairo_fill_preserve(cr);
    outline(cr, ow(s) * 0.5);
}

void clockFace(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look) {
    // The bells come first so that the case covers their lower parts.
    for (double dir : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, cx + dir * s * 0.3, cy - s * 0.34, s * 0.12, 0, 2 * kPi);
        solid(cr, cy - s * 0.46, cy - s * 0.22, palette::kCoral, palette::kRed, ow(s), look);
    }
    cairo_new_path(cr);
    circle(cr, cx, cy + s * 0.04, s * 0.43);
    fillRadial(cr, cx - s * 0.15, cy - s * 0.15, s * 0.7, look(palette::kCoral), look(palette::kRedDeep));
    outline(cr, ow(s));
    cairo_new_path(cr);
    circle(cr, cx, cy + s * 0.04, s * 0.34);
    fillLinear(cr, 0, cy - s * 0.3, 0, cy + s * 0.38, look(hex(0x32508e)), look(hex(0x1c2f5e)));
    outline(cr, ow(s) * 0.7);
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        // The marks at the quarter positions start further in: at s = 100 they are 6 long and the
        // others 3, and both end at radius 31. The dial gets marks but no hands.
        const double r0 = i % 3 == 0 ? s * 0.25 : s * 0.28;
        cairo_new_path(cr);
        cairo_move_to(cr, cx + std::cos(a) * r0, cy + s * 0.04 + std::sin(a) * r0);
        cairo_line_to(cr, cx + std::cos(a) * s * 0.31, cy + s * 0.04 + std::sin(a) * s * 0.31);
        setColor(cr, look(palette::kGoldLight).withAlpha(0.8));
        cairo_set_line_width(cr, s * 0.025);
        cairo_stroke(cr);
    }
    // The highlight's box is the square around the case: the centre is 0.04 s down and the radius
    // 0.43 s, so the top is at -0.39 s and the side is 0.86 s. Moving the case means moving this
    // too.
    glossyHighlight(cr, cx - s * 0.43, cy - s * 0.39, s * 0.86, s * 0.86, 0.4);
}

void egg(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look) {
    // The outline is built twice, once to fill and stroke and once as a clip, since the path does
    // not last from the first use to the second. The lambda starts its own new path for that
    // reason.
    auto shape = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy - s * 0.46);
        cairo_curve_to(cr, cx + s * 0.24, cy - s * 0.46, cx + s * 0.36, cy - s * 0.02, cx + s * 0.36,
                       cy + s * 0.14);
        cairo_curve_to(cr, cx + s * 0.36, cy + s * 0.36, cx + s * 0.2, cy + s * 0.46, cx, cy + s * 0.46);
        cairo_curve_to(cr, cx - s * 0.2, cy + s * 0.46, cx - s * 0.36, cy + s * 0.36, cx - s * 0.36,
                       cy + s * 0.14);
        cairo_curve_to(cr, cx - s * 0.36, cy - s * 0.02, cx - s * 0.24, cy - s * 0.46, cx, cy - s * 0.46);
        cairo_close_path(cr);
    };
    shape();
    fillRadial(cr, cx - s * 0.12, cy - s * 0.18, s * 0.7, look(hex(0xfffbd8)), look(palette::kGoldDeep));
    outline(cr, ow(s));
    cairo_save(cr);
    shape();
    cairo_clip(cr);
    cairo_new_path(cr);
    // The band starts at -0.4 s, outside the egg's half width of 0.36 s, and the clip cuts it at
    // the shell. The points then alternate between 0 and 0.08 s below the centre at steps of 0.1
    // s.
    cairo_move_to(cr, cx - s * 0.4, cy + s * 0.08);
    for (int i = 0; i < 8; ++i) {
        cairo_line_to(cr, cx - s * 0.4 + (i + 0.5) * s * 0.1, cy + s * (i % 2 == 0 ? 0.0 : 0.08));
    }
    setColor(cr, look(palette::kOrangeDeep).withAlpha(0.55));
    cairo_set_line_width(cr, s * 0.05);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    ellipsePath(cr, cx - s * 0.13, cy - s * 0.22, s * 0.08, s * 0.13);
    setColor(cr, palette::kWhite.withAlpha(0.7));
    cairo_fill(cr);
}

void camera(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look) {
    cairo_new_path(cr);
    // The hump reaches down to -0.18 s while the body starts at -0.22 s, so the body painted next
    // covers its lower edge and the two look joined.
    roundedRect(cr, cx - s * 0.16, cy - s * 0.32, s * 0.32, s * 0.14, s * 0.04);
    solid(cr, cy - s * 0.32, cy - s * 0.18, hex(0xd6e0ee), hex(0x8a9ab8), ow(s), look);
    cairo_new_path(cr);
    roundedRect(cr, cx - s * 0.44, cy - s * 0.22, s * 0.88, s * 0.58, s * 0.1);
    solid(cr, cy - s * 0.22, cy + s * 0.36, hex(0x5b6b8e), hex(0x2e3a58), ow(s), look);
    cairo_new_path(cr);
    circle(cr, cx, cy + s * 0.07, s * 0.22);
    fillRadial(cr, cx - s * 0.06, cy, s * 0.3, look(hex(0xe6f4ff)), look(hex(0x8ab0d8)));
    outline(cr, ow(s));
    cairo_new_path(cr);
    // The dark pupil has no outline of its own, so it blends into the pale lens around it.
    circle(cr, cx, cy + s * 0.07, s * 0.12);
    fillRadial(cr, cx - s * 0.04, cy + s * 0.03, s * 0.16, look(palette::kSky), look(palette::kNavy));
    cairo_new_path(cr);
    circle(cr, cx + s * 0.31, cy - s * 0.11, s * 0.05);
    setColor(cr, look(palette::kGold));
    cairo_fill(cr);
}

void backArrow(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look) {
    cairo_new_path(cr);
    // The head's tip lies at -0.08 s, midway between its corners at -0.4 s and 0.24 s. From the
    // head the upper edge sweeps to the tail's point at (0.34 s, 0.38 s) and the lower edge curves
    // back from there.
    cairo_move_to(cr, cx - s * 0.42, cy - s * 0.08);
    cairo_line_to(cr, cx - s * 0.08, cy - s * 0.4);
    cairo_line_to(cr, cx - s * 0.08, cy - s * 0.22);
    cairo_curve_to(cr, cx + s * 0.3, cy - s * 0.22, cx + s * 0.44, cy + s * 0.02, cx + s * 0.34,
                   cy + s * 0.38);
    cairo_curve_to(cr, cx + s * 0.24, cy + s * 0.12, cx + s * 0.08, cy + s * 0.06, cx - s * 0.08,
                   cy + s * 0.06);
    cairo_line_to(cr, cx - s * 0.08, cy + s * 0.24);
    cairo_close_path(cr);
    solid(cr, cy - s * 0.4, cy + s * 0.38, palette::kWhite, palette::kCream, ow(s), look);
}

void padlock(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look) {
    cairo_new_path(cr);
    // The arc ends at its right side, so line_to continues it into the right leg, while the left
    // leg needs its own move_to. Both legs end at 0.02 s, below the body's top at -0.04 s, and are
    // covered by it.
    cairo_arc(cr, cx, cy - s * 0.12, s * 0.2, kPi, 2 * kPi);
    cairo_line_to(cr, cx + s * 0.2, cy + s * 0.02);
    cairo_move_to(cr, cx - s * 0.2, cy - s * 0.12);
    cairo_line_to(cr, cx - s * 0.2, cy + s * 0.02);
    setColor(cr, palette::kOutline);
    cairo_set_line_width(cr, s * 0.15);
    cairo_stroke_preserve(cr);
    setColor(cr, look(hex(0xdfe6f0)));
    cairo_set_line_width(cr, s * 0.08);
    cairo_stroke(cr);
    cairo_new_path(cr);
    roundedRect(cr, cx - s * 0.34, cy - s * 0.04, s * 0.68, s * 0.5, s * 0.08);
    solid(cr, cy - s * 0.04, cy + s * 0.46, palette::kGoldLight, palette::kGoldDeep, ow(s), look);
    glossyHighlight(cr, cx - s * 0.34, cy - s * 0.04, s * 0.68, s * 0.5, 0.5);
    cairo_new_path(cr);
    // The circle and the slot below it overlap in one path. Both run the same way round, so the
    // default winding rule fills them as one keyhole.
    circle(cr, cx, cy + s * 0.16, s * 0.07);
    cairo_move_to(cr, cx - s * 0.035, cy + s * 0.18);
    cairo_line_to(cr, cx + s * 0.035, cy + s * 0.18);
    cairo_line_to(cr, cx + s * 0.05, cy + s * 0.32);
    cairo_line_to(cr, cx - s * 0.05, cy + s * 0.32);
    cairo_close_path(cr);
    setColor(cr, palette::kOutline);
    cairo_fill(cr);
}

void feather(cairo_t* cr, double cx, double cy, double s, double degrees, Rgba colour,
             const ButtonLook& look) {
    cairo_save(cr);
    // Moving before turning makes the feather rotate about its own centre. Positive degrees turn
    // it clockwise on screen, since y grows down.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, degrees * kPi / 180);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -s * 0.5);
    cairo_curve_to(cr, s * 0.22, -s * 0.3, s * 0.2, s * 0.15, s * 0.02, s * 0.34);
    cairo_line_to(cr, -s * 0.02, s * 0.34);
    cairo_curve_to(cr, -s * 0.2, s * 0.15, -s * 0.22, -s * 0.3, 0, -s * 0.5);
    cairo_close_path(cr);
    // The gradient runs across the vane from a lighter left edge, and it turns together with the
    // feather.
    fillLinear(cr, -s * 0.2, 0, s * 0.2, 0, look(lighten(colour, 0.35)), look(colour));
    outline(cr, std::max(1.5, s * 0.04));
    cairo_new_path(cr);
    // The shaft goes on to 0.5 s while the vane ends at 0.34 s, so the bare quill sticks out
    // below.
    cairo_move_to(cr, 0, -s * 0.42);
    cairo_curve_to(cr, s * 0.02, -s * 0.1, 0, s * 0.2, 0, s * 0.5);
    setColor(cr, palette::kOutline);
    cairo_set_line_width(cr, std::max(1.2, s * 0.035));
    cairo_stroke(cr);
    // Five pairs of barbs start on the shaft from -0.28 s to 0.20 s and rise outwards by 0.07 s.
    // They collect in one path, which the stroke before left empty, and are stroked together after
    // the loop.
    for (int i = 0; i < 5; ++i) {
        const double y = -s * 0.28 + i * s * 0.12;
        for (double dir : {-1.0, 1.0}) {
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, dir * s * 0.13, y - s * 0.07);
        }
    }
    setColor(cr, darken(look(colour), 0.3).withAlpha(0.6));
    cairo_set_line_width(cr, std::max(1.0, s * 0.02));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void hourglass(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look) {
    // The plates cover -0.42 s to -0.34 s and 0.34 s to 0.42 s, so the glass between -0.34 s and
    // 0.34 s fits exactly between them.
    for (double dy : {-0.42, 0.34}) {
        cairo_new_path(cr);
        roundedRect(cr, cx - s * 0.3, cy + dy * s, s * 0.6, s * 0.08, s * 0.03);
        solid(cr, cy + dy * s, cy + (dy + 0.08) * s, palette::kWood, palette::kWoodDark, ow(s), look);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.22, cy - s * 0.34);
    cairo_line_to(cr, cx + s * 0.22, cy - s * 0.34);
    // Both sides narrow to 0.04 s at the centre, which forms the neck.
    cairo_curve_to(cr, cx + s * 0.22, cy - s * 0.1, cx + s * 0.04, cy - s * 0.06, cx + s * 0.04, cy);
    cairo_curve_to(cr, cx + s * 0.04, cy + s * 0.06, cx + s * 0.22, cy + s * 0.1, cx + s * 0.22,
                   cy + s * 0.34);
    cairo_line_to(cr, cx - s * 0.22, cy + s * 0.34);
    cairo_curve_to(cr, cx - s * 0.22, cy + s * 0.1, cx - s * 0.04, cy + s * 0.06, cx - s * 0.04, cy);
    cairo_curve_to(cr, cx - s * 0.04, cy - s * 0.06, cx - s * 0.22, cy - s * 0.1, cx - s * 0.22,
                   cy - s * 0.34);
    cairo_close_path(cr);
    setColor(cr, look(palette::kSkyLight).withAlpha(0.8));
    cairo_fill_preserve(cr);
    outline(cr, ow(s));
    cairo_new_path(cr);
    // The sand is two closed shapes filled in one go: a mound at the bottom, and a funnel above
    // whose tip stops 0.04 s short of the neck.
    cairo_move_to(cr, cx - s * 0.17, cy + s * 0.32);
    cairo_curve_to(cr, cx - s * 0.1, cy + s * 0.16, cx + s * 0.1, cy + s * 0.16, cx + s * 0.17,
                   cy + s * 0.32);
    cairo_close_path(cr);
    cairo_move_to(cr, cx - s * 0.13, cy - s * 0.2);
    cairo_line_to(cr, cx + s * 0.13, cy - s * 0.2);
    cairo_line_to(cr, cx, cy - s * 0.04);
    cairo_close_path(cr);
    setColor(cr, look(palette::kGold));
    cairo_fill(cr);
}

void banknote(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The angle is in radians, a tilt of about 10 degrees anticlockwise. Everything after it is
    // drawn around the origin, so the frame, the seal and the sign tilt with the note.
    cairo_rotate(cr, -0.18);
    cairo_new_path(cr);
    roundedRect(cr, -s * 0.46, -s * 0.26, s * 0.92, s * 0.52, s * 0.06);
    solid(cr, -s * 0.26, s * 0.26, palette::kMint, palette::kLeafDeep, ow(s), look);
    cairo_new_path(cr);
    roundedRect(cr, -s * 0.38, -s * 0.18, s * 0.76, s * 0.36, s * 0.04);
    setColor(cr, palette::kLeafDeep.withAlpha(0.6));
    cairo_set_line_width(cr, s * 0.025);
    cairo_stroke(cr);
    cairo_new_path(cr);
    circle(cr, 0, 0, s * 0.14);
    setColor(cr, look(palette::kMint));
    cairo_fill_preserve(cr);
    outline(cr, s * 0.025, palette::kLeafDeep);
    Lettering l;
    l.size = s * 0.24;
    l.top = look(palette::kLeafDeep);
    l.bottom = look(darken(palette::kLeafDeep, 0.2));
    l.outlineWidth = 0;
    l.shadow = 0;
    letter(cr, "$", 0, 0, l);
    cairo_restore(cr);
}

void cross(cairo_t* cr, double cx, double cy, double s, Rgba colour, const ButtonLook& look) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // This is an upright plus turned by 45 degrees, with the twelve corners drawn as one outline.
    // The arms are 0.42 s long before the turn and reach about 0.38 s across and down after it.
    cairo_rotate(cr, kPi / 4);
    const double t = s * 0.12;
    const double l = s * 0.42;
    cairo_new_path(cr);
    cairo_move_to(cr, -t, -l);
    cairo_line_to(cr, t, -l);
    cairo_line_to(cr, t, -t);
    cairo_line_to(cr, l, -t);
    cairo_line_to(cr, l, t);
    cairo_line_to(cr, t, t);
    cairo_line_to(cr, t, l);
    cairo_line_to(cr, -t, l);
    cairo_line_to(cr, -t, t);
    cairo_line_to(cr, -l, t);
    cairo_line_to(cr, -l, -t);
    cairo_line_to(cr, -t, -t);
    cairo_close_path(cr);
    // The gradient begins in white and ends in the given colour, so the colour shows fully at one
    // end. As it turns with the cross, the white end is at the upper right.
    solid(cr, -l, l, palette::kWhite, colour, ow(s), look);
    cairo_restore(cr);
}

void check(cairo_t* cr, double cx, double cy, double s, Rgba colour, const ButtonLook& look) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.34, cy + s * 0.02);
    cairo_line_to(cr, cx - s * 0.08, cy + s * 0.28);
    cairo_line_to(cr, cx + s * 0.36, cy - s * 0.26);
    setColor(cr, palette::kOutline);
    // The dark stroke is 0.24 s wide and the coloured one 0.13 s, leaving a rim of 0.055 s. The
    // round caps and joins keep that rim even around the ends and the bend.
    cairo_set_line_width(cr, s * 0.24);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, look(colour));
    cairo_set_line_width(cr, s * 0.13);
    cairo_stroke(cr);
}

void scroll(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look) {
    cairo_new_path(cr);
    roundedRect(cr, cx - s * 0.3, cy - s * 0.38, s * 0.6, s * 0.76, s * 0.06);
    solid(cr, cy - s * 0.38, cy + s * 0.38, palette::kCream, palette::kSand, ow(s), look);
    // The rollers are centred on the sheet's upper and lower edges and are wider than it, 0.76 s
    // against 0.6 s, so they hide where it ends.
    for (double dy : {-0.38, 0.38}) {
        cairo_new_path(cr);
        roundedRect(cr, cx - s * 0.38, cy + dy * s - s * 0.07, s * 0.76, s * 0.14, s * 0.07);
        solid(cr, cy + dy * s - s * 0.07, cy + dy * s + s * 0.07, palette::kWood, palette::kWoodDark, ow(s),
              look);
    }
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(cr);
        const double y = cy - s * 0.2 + i * s * 0.13;
        cairo_move_to(cr, cx - s * 0.18, y);
        // The fourth line stops at 0.04 s instead of 0.18 s to make room for the check mark, whose
        // left end lies at about 0.08 s.
        cairo_line_to(cr, cx + (i == 3 ? s * 0.04 : s * 0.18), y);
        setColor(cr, look(palette::kWood).withAlpha(0.8));
        cairo_set_line_width(cr, s * 0.04);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    check(cr, cx + s * 0.2, cy + s * 0.2, s * 0.34, palette::kLeaf, look);
}

void birdBadge(cairo_t* cr, double cx, double cy, double s, Rgba body, const ButtonLook& look) {
    cairo_new_path(cr);
    // The bird faces right. The wing is painted first, so the body hides its root and it seems to
    // rise from behind.
    cairo_move_to(cr, cx - s * 0.05, cy - s * 0.02);
    cairo_curve_to(cr, cx - s * 0.2, cy - s * 0.42, cx - s * 0.4, cy - s * 0.38, cx - s * 0.44, cy - s * 0.3);
    cairo_curve_to(cr, cx - s * 0.3, cy - s * 0.2, cx - s * 0.2, cy - s * 0.08, cx - s * 0.2, cy + s * 0.02);
    cairo_close_path(cr);
    solid(cr, cy - s * 0.4, cy, lighten(body, 0.3), body, ow(s) * 0.8, look);
    cairo_new_path(cr);
    ellipsePath(cr, cx, cy + s * 0.04, s * 0.3, s * 0.16);
    fillRadial(cr, cx - s * 0.05, cy - s * 0.04, s * 0.4, look(lighten(body, 0.45)), look(body));
    outline(cr, ow(s) * 0.8);
    cairo_new_path(cr);
    // The head is centred on the body's front end at 0.3 s and drawn over it, so the outline of
    // the body does not cut through the face.
    circle(cr, cx + s * 0.3, cy - s * 0.02, s * 0.13);
    fillRadial(cr, cx + s * 0.27, cy - s * 0.06, s * 0.18, look(lighten(body, 0.45)), look(body));
    outline(cr, ow(s) * 0.8);
    cairo_new_path(cr);
    // The beak's base at 0.41 s lies just inside the head, whose edge is at 0.43 s, so it joins
    // without a gap.
    cairo_move_to(cr, cx + s * 0.41, cy - s * 0.05);
    cairo_line_to(cr, cx + s * 0.5, cy + s * 0.0);
    cairo_line_to(cr, cx + s * 0.41, cy + s * 0.04);
    cairo_close_path(cr);
    setColor(cr, look(palette::kOrange));
    cairo_fill_preserve(cr);
    outline(cr, ow(s) * 0.5);
    cairo_new_path(cr);
    circle(cr, cx + s * 0.33, cy - s * 0.05, s * 0.03);
    setColor(cr, palette::kOutline);
    cairo_fill(cr);
    cairo_new_path(cr);
    // The tail is painted last and its point at -0.28 s lies a little inside the body's rear end
    // at -0.3 s, which attaches the two.
    cairo_move_to(cr, cx - s * 0.28, cy + s * 0.04);
    cairo_line_to(cr, cx - s * 0.46, cy - s * 0.02);
    cairo_line_to(cr, cx - s * 0.44, cy + s * 0.14);
    cairo_close_path(cr);
    solid(cr, cy - s * 0.02, cy + s * 0.14, body, darken(body, 0.2), ow(s) * 0.7, look);
}

} // namespace assetgen::ui::icon
