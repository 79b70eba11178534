// The hunt's HUD: bottom-bar buttons, gold counter cells and digits, the power bar, the weapon
// fan, the top bar's level badge and experience bar, the prop column, the clock, the task column
// and the floating-number sign.
#include "tools/assetgen/ui/Icons.h"
#include "tools/assetgen/ui/PropArt.h"
#include "tools/assetgen/ui/UiKit.h"
#include "tools/assetgen/ui/UiParts.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace assetgen::ui {
namespace {

constexpr double kPi = std::numbers::pi;

// Ten glyphs 0-9 in cells of equal width; each glyph is stretched to fill its cell so the label
// atlas reads a crisp, even row.
void digitStrip(cairo_t* cr, double w, double h, const Lettering& l, double inset) {
    // The digits are measured one by one, so a narrow and a wide digit can get different
    // horizontal scales while their height comes out the same.
    const double cell = w / 10;
    for (int d = 0; d < 10; ++d) {
        const std::string text = std::to_string(d);
        double tw = 0;
        double th = 0;
        // The probe measures the digit at size 100, and sy is the factor that brings that height
        // to the room left by inset and shadow. For the gold digits the room is 30 - 5 - 1 = 24,
        // so a digit measuring 75 high gets sy = 0.32 and is set at size 32.
        Lettering probe = l;
        probe.size = 100;
        measure(cr, text, probe, tw, th);
        const double sy = (h - 2 * inset - l.shadow) / th;
        // The min with sy means a digit is narrowed when too wide but not widened beyond its
        // natural shape. In a 22 wide cell with inset 2.5, a digit measuring 60 gets 17 / 60 =
        // 0.283 against sy = 0.32. The floor of 40 also keeps a very small width out of the
        // division.
        const double sx = std::min(sy * 1.0, (cell - 2 * inset) / std::max(tw, 40.0));
        withSaved(cr, [&] {
            // The offset counts from the strip's left edge, not from the previous digit, so each
            // pass has to start from the unmoved transform. Lifting by half the shadow centres the
            // digit and its shadow together.
            cairo_translate(cr, cell * d + cell / 2, h / 2 - l.shadow / 2);
            // The font size already carries sy, so the scale holds just the remaining horizontal
            // squeeze, sx / sy.
            cairo_scale(cr, sx / sy, 1);
            Lettering g = l;
            g.size = 100 * sy;
            letter(cr, text, 0, 0, g);
        });
    }
}

void goldDigits(cairo_t* cr, double w, double h) {
    Lettering l;
    l.top = hex(0xfffbe0);
    l.bottom = palette::kGold;
    l.outlineColour = hex(0x3a1a08);
    l.outlineWidth = 2;
    l.shadow = 1;
    digitStrip(cr, w, h, l, 2.5);
}

void floatDigits(cairo_t* cr, double w, double h) {
    Lettering l;
    l.top = hex(0xfffbc0);
    l.bottom = palette::kOrange;
    l.outlineColour = hex(0x5a2008);
    l.outlineWidth = 3;
    l.shadow = 2;
    // The thicker outline and longer shadow need a larger inset than the gold digits: a cell is 32
    // wide, leaving 25 for the digit, and 44 - 7 - 2 = 35 of height.
    digitStrip(cr, w, h, l, 3.5);
}

void timesSign(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, kPi / 4);
    const double t = w * 0.12;
    const double len = w * 0.4;
    cairo_new_path(cr);
    // Two crossing bars share one path and the turn by 45 degrees makes them a times sign. The
    // dark stroke goes down first, so the fill then hides its inner half and the lines where the
    // bars cross, leaving a rim 3 wide.
    roundedRect(cr, -len, -t, 2 * len, 2 * t, t * 0.6);
    roundedRect(cr, -t, -len, 2 * t, 2 * len, t * 0.6);
    setColor(cr, hex(0x5a2008));
    cairo_set_line_width(cr, 6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    // The gradient turns with the bars, so its light end lies at the upper right of the finished
    // sign.
    fillLinear(cr, 0, -len, 0, len, hex(0xfffbc0), palette::kOrange);
    // The path is not part of what cairo_restore puts back, so it is cleared by hand to keep it
    // out of the next drawing.
    cairo_new_path(cr);
    cairo_restore(cr);
}

void storeInHunt(cairo_t* cr, double w, double h, const ButtonLook& look) {
    pressed(cr, w, h, look, [&] {
        glossySlab(cr, 6, 8, w - 12, h - 18, 26, look(hex(0xffd86a)), look(palette::kOrangeDeep), 3.5);
        icon::coinHeap(cr, w * 0.42, h * 0.46, h * 0.72, 6, look);
        // The small green disc is laid over the slab's upper right after the coins, at about (94,
        // 29) with radius 16 on the 120 by 96 button, so the plus stays readable.
        cairo_new_path(cr);
        cairo_arc(cr, w * 0.78, h * 0.3, h * 0.17, 0, 2 * kPi);
        fillRadial(cr, w * 0.76, h * 0.26, h * 0.24, look(hex(0xb8f8a0)), look(palette::kLeafDeep));
        outline(cr, 2.5);
        icon::plus(cr, w * 0.78, h * 0.3, h * 0.26, look);
    });
}

void roundIconButton(cairo_t* cr, double w, double h, const ButtonLook& look, Rgba light, Rgba dark,
                     void (*draw)(cairo_t*, double, double, double, const ButtonLook&), double iconScale) {
    pressed(cr, w, h, look, [&] {
        // The icon's size is tied to the disc's radius, not to the button: at 120 by 120 the
        // radius is 51.6, and a scale of 1.05 gives an icon of about 54. The icon comes in as a
        // plain function pointer, so it must have exactly this signature, and default arguments do
        // not apply through it.
        const double r = std::min(w, h) * 0.43;
        glossyDisc(cr, w / 2, h / 2 - 1, r, look(light), look(dark), 3.5);
        draw(cr, w / 2, h / 2 - 1, r * iconScale, look);
    });
}

void betButton(cairo_t* cr, double w, double h, const ButtonLook& look, bool up) {
    pressed(cr, w, h, look, [&] {
        // The two icons have the same signature, which lets the conditional pick one as a function
        // pointer and call it with shared arguments.
        glossySlab(cr, 4, 4, w - 8, h - 10, 14, look(hex(0x8ad0ff)), look(hex(0x2a5ab0)), 3);
        (up ? icon::plus : icon::minus)(cr, w / 2, h / 2 - 2, h * 0.56, look);
    });
}

void weaponSocket(cairo_t* cr, double w, double h, const ButtonLook& look) {
    pressed(cr, w, h, look, [&] {
        const double r = w * 0.45;
        glossyDisc(cr, w / 2, h / 2 - 1, r, look(hex(0xffe890)), look(palette::kGoldDeep), 3.5);
        // The ring between the gold disc and the blue well is a fifth of the radius: at w = 112
        // the disc has radius 50.4 and the well 40.3.
        cairo_new_path(cr);
        cairo_arc(cr, w / 2, h / 2 - 1, r * 0.8, 0, 2 * kPi);
        fillRadial(cr, w / 2 - r * 0.2, h / 2 - r * 0.3, r * 1.1, look(hex(0x5a9ae8)), look(hex(0x1c2f6a)));
        outline(cr, 2.5);
        cairo_new_path(cr);
        // With y growing down, 1.5 pi is the top, so this arc of 126 degrees lies evenly about it
        // and lightens the well's upper rim.
        cairo_arc(cr, w / 2, h / 2 - 1, r * 0.8, 1.15 * kPi, 1.85 * kPi);
        setColor(cr, palette::kWhite.withAlpha(0.3));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    });
}

void weaponIcon(cairo_t* cr, double w, double h, int weapon) {
    softGlow(cr, w / 2, h / 2, w * 0.48, palette::kSkyLight.withAlpha(0.35));
    // Each cannon is shown in the metal of its own number's bet level, so the five read apart.
    paintFrame(cr, cannonFrame(weapon, weapon), w / 2, h / 2, w * 1.2, h * 1.2, 32);
}

void weaponLocked(cairo_t* cr, double w, double h) {
    // A single cannon stands for whichever weapon is locked, so the picture carries no index. The
    // padlock is drawn after the silhouette to stay in front of it.
    paintSilhouette(cr, cannonFrame(2, 0), w / 2, h / 2, w, h, palette::kSkyLight.withAlpha(0.3), 32);
    icon::padlock(cr, w / 2, h * 0.52, w * 0.58);
}

void counterCell(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    roundedRect(cr, 1.5, 1.5, w - 3, h - 3, 6);
    fillLinear(cr, 0, 0, 0, h, hex(0x142450), hex(0x2a4a8a));
    outline(cr, 2, hex(0x0c1430));
    cairo_new_path(cr);
    cairo_move_to(cr, 4, h / 2);
    cairo_line_to(cr, w - 4, h / 2);
    setColor(cr, palette::kWhite.withAlpha(0.08));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_new_path(cr);
    roundedRect(cr, 3.5, h - 6, w - 7, 3, 1.5);
    setColor(cr, palette::kSkyLight.withAlpha(0.3));
    cairo_fill(cr);
}

void powerFrame(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    roundedRect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
    fillLinear(cr, 0, 2, 0, h - 2, palette::kGoldLight, palette::kGoldDeep);
    outline(cr, 3);
    // The groove measures w - 26 by h - 14, which is 230 by 24 for the 256 by 38 frame. That is
    // exactly the size power_bg.png is registered with, so a change to these insets or to either
    // size needs the other to follow.
    sunkenTrack(cr, 13, 7, w - 26, h - 14, (h - 14) / 2, hex(0x2a2a6a));
    // Faint bolts show through an empty bar and say what it charges.
    for (int i = 0; i < 5; ++i) {
        withSaved(cr, [&] {
            // The bolt is drawn into a group and then faded as one picture. Fading its parts
            // separately would let the fill show through the outline. At w = 256 the five centres
            // are 30, 79, 128, 177 and 226.
            cairo_push_group(cr);
            icon::bolt(cr, 30 + i * (w - 60) / 4, h / 2, h * 0.5);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 0.22);
        });
    }
}

void powerFill(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    roundedRect(cr, 1, 1, w - 2, h - 2, (h - 2) / 2);
    fillLinear3(cr, 0, 0, 0, h, hex(0xe8fbff), hex(0x6ad8ff), hex(0x7a4ae8));
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // Stripes are 0.45 h wide, lean right by the same amount and repeat every 0.9 h, so stripe and
    // gap are equal: 10.8 each at h = 24. Starting one height left of the bar lets the slanted
    // pattern run in from outside, and the clip trims it to the rounded ends.
    for (double x = -h; x < w + h; x += h * 0.9) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + h * 0.45, h);
        cairo_line_to(cr, x + h * 0.9, 0);
        cairo_line_to(cr, x + h * 0.45, 0);
        cairo_close_path(cr);
        setColor(cr, palette::kWhite.withAlpha(0.22));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    roundedRect(cr, 4, 2.5, w - 8, h * 0.3, h * 0.15);
    setColor(cr, palette::kWhite.withAlpha(0.55));
    cairo_fill(cr);
}

void chevron(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.32, cy - s * 0.14);
    cairo_line_to(cr, cx, cy + s * 0.18);
    cairo_line_to(cr, cx + s * 0.32, cy - s * 0.14);
    // The same line is stroked twice: a dark one 0.26 s wide, then a white one 0.14 s wide, which
    // leaves a dark rim of 0.06 s on either side.
    setColor(cr, palette::kOutline);
    cairo_set_line_width(cr, s * 0.26);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, look(palette::kWhite));
    cairo_set_line_width(cr, s * 0.14);
    cairo_stroke(cr);
}

// The prop button turns by half a circle when the column opens: its chevron points down to open
// and up to close.
void propToggle(cairo_t* cr, double w, double h, const ButtonLook& look) {
    pressed(cr, w, h, look, [&] {
        const double r = w * 0.43;
        glossyDisc(cr, w / 2, h / 2, r, look(hex(0xe0c0ff)), look(hex(0x6a34b8)), 3.5);
        // The sparkles sit on the four diagonals, so a turn by half a circle maps their positions
        // onto each other and the pattern looks unchanged when the button is turned.
        for (int i = 0; i < 4; ++i) {
            const double a = i * kPi / 2 + kPi / 4;
            icon::sparkle(cr, w / 2 + std::cos(a) * r * 0.55, h / 2 + std::sin(a) * r * 0.55, r * 0.14,
                          look(palette::kGoldLight));
        }
        chevron(cr, w / 2, h / 2 + 1, r * 1.1, look);
    });
}

// The prop buttons' counts stand at their buttons' lower right corners, the lowest one a few points
// above the column's foot, so the frame runs close to the edge, its corners are only a little round,
// and its light inner line hugs the gold.
void propColumn(cairo_t* cr, double w, double h) {
    constexpr double kInset = 4;
    constexpr double kCorner = 14;
    cairo_new_path(cr);
    // Fill, gold stroke and thin outline follow the same path, which the preserve calls keep
    // alive. The extra unit of height puts the bottom edge at 487 of 490, and half the gold stroke
    // reaches 489, still inside the picture.
    roundedRect(cr, kInset, kInset, w - 2 * kInset, h - 2 * kInset + 1, kCorner);
    setColor(cr, hex(0x1c2f6a, 0.72));
    cairo_fill_preserve(cr);
    setColor(cr, palette::kGold);
    cairo_set_line_width(cr, 4);
    cairo_stroke_preserve(cr);
    outline(cr, 1.5);
    // The gold stroke covers 2 to 6 units from the edge and this line, centred at 7 and 1.5 wide,
    // starts at 6.25. Its radius shrinks by the same 3 as its inset grows, which keeps the corners
    // concentric.
    constexpr double kLine = kInset + 3;
    cairo_new_path(cr);
    roundedRect(cr, kLine, kLine, w - 2 * kLine, h - 2 * kLine + 1, kCorner - 3);
    setColor(cr, palette::kSkyLight.withAlpha(0.25));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void cooldownShade(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    // A disc and not a full rectangle, so the picture's corners stay transparent, and its alpha
    // lets what lies below show through darkened.
    cairo_arc(cr, w / 2, h / 2 - 1, std::min(w, h) * 0.44, 0, 2 * kPi);
    setColor(cr, hex(0x0c1024, 0.62));
    cairo_fill(cr);
}

void levelBadge(cairo_t* cr, double w, double h) {
    const double cx = w / 2;
    const double cy = h / 2;
    dropShadow(
        cr, [&] { starPath(cr, cx, cy, w * 0.49, w * 0.41, 12); }, 0, 3, 3, 0.35);
    cairo_new_path(cr);
    // The path is built again here because the lambda above served the shadow. Outer and inner
    // radius are close, 53.9 and 45.1 at w = 110, which gives a scalloped rim and not a spiky
    // star.
    starPath(cr, cx, cy, w * 0.49, w * 0.41, 12);
    fillRadial(cr, cx - 10, cy - 14, w * 0.7, palette::kGoldLight, palette::kGoldDeep);
    outline(cr, 3);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, w * 0.34, 0, 2 * kPi);
    fillRadial(cr, cx - 6, cy - 10, w * 0.45, palette::kWhite, hex(0xfff0c0));
    outline(cr, 3, palette::kGoldDeep);
    glossyHighlight(cr, cx - w * 0.34, cy - w * 0.34, w * 0.68, w * 0.68, 0.5);
}

void levelName(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    cairo_move_to(cr, 2, 3);
    // The right end is a point: at w = 220 the straight edges stop at 202 and the tip is at 217.
    // The highlight below ends at 198 so that it does not run onto the slope.
    cairo_line_to(cr, w - 18, 3);
    cairo_line_to(cr, w - 3, h / 2);
    cairo_line_to(cr, w - 18, h - 3);
    cairo_line_to(cr, 2, h - 3);
    cairo_close_path(cr);
    fillLinear(cr, 0, 3, 0, h - 3, hex(0x4a7ad8), hex(0x1c3a8a));
    outline(cr, 2.5);
    cairo_new_path(cr);
    cairo_move_to(cr, 6, 7);
    cairo_line_to(cr, w - 22, 7);
    setColor(cr, palette::kWhite.withAlpha(0.35));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void levelTrack(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    roundedRect(cr, 1.5, 1.5, w - 3, h - 3, (h - 3) / 2);
    fillLinear(cr, 0, 0, 0, h, palette::kGoldLight, palette::kGoldDeep);
    outline(cr, 2.5);
    // The groove starts 46 from the left and ends 10 from the right. At 230 by 30 it is 174 by 20,
    // so the 166 by 18 fill picture fits with 4 to spare at either end and 1 above and below.
    sunkenTrack(cr, 46, 5, w - 56, h - 10, (h - 10) / 2, hex(0x1c2f5a));
}

void levelFill(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    roundedRect(cr, 0.5, 0.5, w - 1, h - 1, (h - 1) / 2);
    fillLinear3(cr, 0, 0, 0, h, hex(0xf0ffc0), hex(0x9ae84a), hex(0x3a9a2a));
    cairo_new_path(cr);
    roundedRect(cr, 3, 2, w - 6, h * 0.3, h * 0.15);
    setColor(cr, palette::kWhite.withAlpha(0.6));
    cairo_fill(cr);
}

void clockPicture(cairo_t* cr, double w, double h) {
    icon::clockFace(cr, w / 2, h * 0.48, w * 0.96);
}

void taskPanel(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    roundedRect(cr, 3, 3, w - 6, h - 6, 20);
    fillLinear(cr, 0, 0, 0, h, hex(0x2f5aa8, 0.88), hex(0x1a2f6a, 0.9));
    setColor(cr, palette::kGold);
    cairo_set_line_width(cr, 4);
    cairo_stroke_preserve(cr);
    outline(cr, 1.5);
    // The icon well on the left: 30 % of the width, centred 2 % from the left edge plus its half.
    // The game squeezes the panel to 80 % of its height, so the well is drawn tall to show round.
    const double wellX = w * 0.02 + w * 0.15;
    cairo_new_path(cr);
    // At w = 300 the well is centred at x = 51 with half axes 39 and 48.75. Squeezed to 80 % the
    // taller one becomes 39 as well, a circle.
    ellipsePath(cr, wellX, h / 2, w * 0.13, w * 0.13 / 0.8);
    setColor(cr, palette::kSkyLight.withAlpha(0.22));
    cairo_fill_preserve(cr);
    setColor(cr, palette::kSkyLight.withAlpha(0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void taskButton(cairo_t* cr, double w, double h, const ButtonLook& look) {
    roundIconButton(cr, w, h, look, hex(0xfff0b0), hex(0xc8781a), icon::scroll, 1.05);
}

void taskAlert(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    // The ring shares the centre of the task button's disc and both pictures are 120 by 120. Its
    // radius of 55.2 against the disc's 51.6 makes it frame the button when the two are laid on
    // each other.
    cairo_arc(cr, w / 2, h / 2 - 1, w * 0.46, 0, 2 * kPi);
    setColor(cr, palette::kGoldLight.withAlpha(0.9));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    const double bx = w * 0.8;
    const double by = h * 0.2;
    cairo_new_path(cr);
    cairo_arc(cr, bx, by, w * 0.17, 0, 2 * kPi);
    fillRadial(cr, bx - 4, by - 5, w * 0.24, palette::kCoral, palette::kRedDeep);
    outline(cr, 3);
    Lettering l;
    l.size = w * 0.24;
    l.top = palette::kWhite;
    l.bottom = palette::kCream;
    l.outlineWidth = 2;
    l.shadow = 0;
    letter(cr, "!", bx, by, l);
}

void taskHint(cairo_t* cr, double w, double h) {
    // The outline is a lambda because it is needed twice, once for the shadow and once for the
    // picture itself. The bubble starts at x = 28, which leaves room for the tail to swing out to
    // x = 4 at the lower left.
    auto shape = [&] {
        roundedRect(cr, 28, 4, w - 32, h - 28, 22);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 44, h - 30);
        cairo_curve_to(cr, 36, h - 14, 20, h - 8, 4, h - 4);
        cairo_curve_to(cr, 28, h - 18, 52, h - 22, 76, h - 30);
        cairo_close_path(cr);
    };
    dropShadow(cr, shape, 0, 3, 3, 0.3);
    cairo_new_path(cr);
    shape();
    fillLinear(cr, 0, 4, 0, h, hex(0x3a6ac8), hex(0x1c3a8a));
    outline(cr, 3);
    cairo_new_path(cr);
    roundedRect(cr, 34, 9, w - 44, 10, 5);
    setColor(cr, palette::kWhite.withAlpha(0.25));
    cairo_fill(cr);
}

void taskHuntIcon(cairo_t* cr, double w, double h) {
    // The net comes first and is larger, so it shows as a ring of mesh around the bird.
    icon::net(cr, w / 2, h / 2, w * 0.95);
    icon::birdBadge(cr, w * 0.52, h * 0.5, w * 0.72, palette::kSky);
}

void taskGameIcon(cairo_t* cr, double w, double h) {
    icon::hourglass(cr, w / 2, h / 2, w * 0.9);
}

void eggButton(cairo_t* cr, double w, double h, const ButtonLook& look) {
    const double cy = h * 0.55;
    cairo_new_path(cr);
    ellipsePath(cr, w / 2, h * 0.82, w * 0.42, h * 0.13);
    fillLinear(cr, 0, h * 0.7, 0, h * 0.95, look(palette::kWood), look(palette::kWoodDark));
    outline(cr, 2.5);
    // The glow and the sparkle do not pass through the look, so a disabled egg would keep shining
    // without these tests.
    if (look.look == Look::Normal) {
        softGlow(cr, w / 2, cy, w * 0.5, palette::kGoldLight.withAlpha(0.6));
    }
    icon::egg(cr, w / 2, h * 0.48, h * 0.78, look);
    // The straws are drawn after the egg and cross its lower edge, which makes it sit in the nest:
    // at h = 104 the egg ends at about 87 and the straws run from 81 to 92. Six of them, 0.12 w
    // apart, span 0.16 w to 0.84 w.
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, w * (0.16 + 0.12 * i), h * 0.78);
        cairo_line_to(cr, w * (0.24 + 0.12 * i), h * 0.88);
        setColor(cr, look(palette::kSand));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    if (look.look == Look::Normal) {
        icon::sparkle(cr, w * 0.78, h * 0.2, 8, palette::kWhite);
    }
}

} // namespace

void registerHudArt() {
    addImage("imgs/game_gold_num.png", 220, 30, goldDigits);
    addImage("imgs/float_nums.png", 320, 44, floatDigits);
    addFrame("num_x.png", 30, 30, timesSign);
    addButton("btn_gold", 120, 96, false, storeInHunt);
    addButton("btn_pause", 84, 84, false, [](cairo_t* cr, double w, double h, const ButtonLook& look) {
        roundIconButton(cr, w, h, look, hex(0x9ad8ff), hex(0x2a5ab0), icon::pause, 1.0);
    });
    addButton("btn_plus", 60, 52, false, [](cairo_t* cr, double w, double h, const ButtonLook& look) {
        betButton(cr, w, h, look, true);
    });
    addButton("btn_reduce", 60, 52, false, [](cairo_t* cr, double w, double h, const ButtonLook& look) {
        betButton(cr, w, h, look, false);
    });
    addButton("btn_weapon_exchange", 112, 112, false, weaponSocket);
    // The painters capture i by value, since the loop variable is gone once the loop ends. The
    // index picks both the picture's name and the cannon.
    for (int i = 0; i < 5; ++i) {
        addFrame("weapon_icon_" + std::to_string(i) + ".png", 84, 84,
                 [i](cairo_t* cr, double w, double h) { weaponIcon(cr, w, h, i); });
    }
    addFrame("weapon_not_own.png", 84, 84, weaponLocked);
    addFrame("gold_num_bg.png", 30, 38, counterCell);
    addFrame("power_bar_bg.png", 256, 38, powerFrame);
    addFrame("power_bg.png", 230, 24, powerFill);
    addButton("btn_prop", 84, 84, false, propToggle);
    addFrame("prop_bg.png", 108, 490, propColumn);
    addFrame("btn_prop_bg.png", 76, 76, cooldownShade);
    for (int i = 0; i < kPropCount; ++i) {
        const std::string base = "btn_prop_" + std::to_string(i);
        addFrame(base + "_nor.png", 76, 76,
                 [i](cairo_t* cr, double w, double h) { propBadge(cr, w, h, i, {Look::Normal}); });
        addFrame(base + "_dis.png", 76, 76,
                 [i](cairo_t* cr, double w, double h) { propBadge(cr, w, h, i, {Look::Disabled}); });
    }
    addFrame("level_bar_bg.png", 110, 110, levelBadge);
    addFrame("level_name_bg.png", 220, 40, levelName);
    addFrame("level_bg.png", 230, 30, levelTrack);
    addFrame("level_bar.png", 166, 18, levelFill);
    addFrame("clock.png", 72, 72, clockPicture);
    addFrame("task_bg.png", 300, 130, taskPanel);
    addButton("task_btn", 120, 120, false, taskButton);
    addFrame("task_tip.png", 120, 120, taskAlert);
    addFrame("task_hint.png", 250, 96, taskHint);
    addFrame("task_hunt.png", 90, 90, taskHuntIcon);
    addFrame("task_game.png", 90, 90, taskGameIcon);
    // The egg has just these two states, so they are registered as single frames and not through
    // addButton.
    addFrame("btn_egg_nor.png", 92, 104,
             [](cairo_t* cr, double w, double h) { eggButton(cr, w, h, {Look::Normal}); });
    addFrame("btn_egg_dis.png", 92, 104,
             [](cairo_t* cr, double w, double h) { eggButton(cr, w, h, {Look::Disabled}); });
}

} // namespace assetgen::ui
