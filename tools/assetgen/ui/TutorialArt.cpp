// The tutorial: the pointing hand and its pulsing circle, the speech bubble (body and pointer),
// the bird chart, the camera button of the HUD copy and the exit button.
#include "field/AnimalKindTable.h"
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

// Half-turn constant for the full circle in ring().
constexpr double kPi = std::numbers::pi;

// The fingertip is the hand's anchor: 20 % across, 22 % down.
void hand(cairo_t* cr, double w, double h) {
    // The shapes below use fixed pixels measured from the fingertip, so the origin moves there
    // first: on the 100 by 124 canvas that is (20, 27.28). They do not grow with w and h. The turn
    // of -0.42 radians, about 24 degrees anticlockwise, swings the palm to the lower right while
    // the tip stays on the anchor.
    cairo_save(cr);
    cairo_translate(cr, w * 0.2, h * 0.22);
    cairo_rotate(cr, -0.42);
    const Rgba glove = palette::kWhite;
    const Rgba glove2 = hex(0xe4e8f4);
    // Fills and outlines one piece at a time, so a later piece covers the outlines it overlaps.
    // The order therefore matters: the long finger comes after the palm and side pieces and keeps
    // its whole outline.
    auto part = [&](const std::function<void()>& path) {
        cairo_new_path(cr);
        path();
        fillLinear(cr, -20, 0, 40, 0, glove, glove2);
        outline(cr, 3.5);
    };
    dropShadow(
        cr,
        [&] {
            roundedRect(cr, -12, -4, 24, 60, 12);
            roundedRect(cr, -18, 38, 58, 52, 18);
        },
        6, 6, 4, 0.3);
    part([&] { roundedRect(cr, 6, 30, 22, 34, 11); });
    part([&] { roundedRect(cr, 20, 36, 20, 32, 10); });
    part([&] { roundedRect(cr, -18, 40, 56, 50, 18); });
    part([&] {
        cairo_move_to(cr, -16, 58);
        cairo_curve_to(cr, -34, 50, -38, 36, -28, 30);
        cairo_curve_to(cr, -18, 26, -10, 40, -8, 50);
        cairo_close_path(cr);
    });
    part([&] { roundedRect(cr, -12, -2, 24, 58, 12); });
    cairo_new_path(cr);
    // Both creases go into one path and are stroked together below. They span x -6 to 6, inside
    // the finger's -12 to 12.
    for (double y : {22.0, 36.0}) {
        cairo_move_to(cr, -6, y);
        cairo_line_to(cr, 6, y);
    }
    setColor(cr, hex(0xb8c0d8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    roundedRect(cr, -20, 84, 60, 18, 6);
    fillLinear(cr, 0, 84, 0, 102, palette::kCoral, palette::kRedDeep);
    outline(cr, 3.5);
    cairo_restore(cr);
}

void ring(cairo_t* cr, double w, double h) {
    // On the 110 pixel canvas the radius is 41.8. With half of the widest stroke added it reaches
    // 47.8, inside the 55 available.
    const double r = w * 0.38;
    softGlow(cr, w / 2, h / 2, w * 0.5, palette::kGoldLight.withAlpha(0.5));
    cairo_new_path(cr);
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * kPi);
    // The three strokes share one path, which is why the first two preserve it. Widths must shrink
    // from 12 to 8 to 3: 2 pixels of dark edge stay visible on either side of the gold, and 2.5 of
    // gold on either side of the white.
    setColor(cr, palette::kOutline.withAlpha(0.7));
    cairo_set_line_width(cr, 12);
    cairo_stroke_preserve(cr);
    setColor(cr, palette::kGold);
    cairo_set_line_width(cr, 8);
    cairo_stroke_preserve(cr);
    setColor(cr, palette::kWhite.withAlpha(0.8));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void bubbleBody(cairo_t* cr, double w, double h) {
    dropShadow(
        cr, [&] { roundedRect(cr, 6, 6, w - 12, h - 14, 34); }, 0, 4, 5, 0.35);
    cairo_new_path(cr);
    // The body starts 6 pixels in but ends at h - 8, leaving a little more room below for the
    // shadow, which drops by 4. Keep these numbers equal to those in the shadow path above, or the
    // two separate.
    roundedRect(cr, 6, 6, w - 12, h - 14, 34);
    fillLinear(cr, 0, 6, 0, h - 8, palette::kWhite, hex(0xe8f4ff));
    outline(cr, 4, palette::kNavy);
    cairo_new_path(cr);
    // This line runs 7 pixels inside the body on all four sides, and its corner radius is smaller
    // by 6 so the curves stay nearly parallel.
    roundedRect(cr, 13, 13, w - 26, h - 28, 28);
    setColor(cr, palette::kSky.withAlpha(0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The pointer of the bubble: its tip is the picture's upper right corner, its root lies under the
// bubble body, which the game centres on the picture's lower left corner.
void bubblePointer(cairo_t* cr, double w, double h) {
    // Shared by the shadow and the fill so they cannot differ. On the 315 by 180 canvas the tip is
    // at (312, 3) and the root edge runs from (157.5, 147.6) to (107.1, 108).
    auto shape = [&] {
        cairo_move_to(cr, w - 3, 3);
        cairo_curve_to(cr, w * 0.78, h * 0.3, w * 0.62, h * 0.55, w * 0.5, h * 0.82);
        cairo_line_to(cr, w * 0.34, h * 0.6);
        cairo_curve_to(cr, w * 0.55, h * 0.42, w * 0.8, h * 0.2, w - 3, 3);
        cairo_close_path(cr);
    };
    dropShadow(cr, shape, 0, 4, 4, 0.3);
    cairo_new_path(cr);
    shape();
    fillLinear(cr, w, 0, w * 0.4, h, palette::kWhite, hex(0xe8f4ff));
    outline(cr, 4, palette::kNavy);
}

void cameraButton(cairo_t* cr, double w, double h) {
    // Raising the centre by one pixel leaves 6.6 pixels below the disc and 4.6 above on an 80
    // pixel canvas, as the shadow falls downwards. The icon uses the same centre and must move
    // with it.
    glossyDisc(cr, w / 2, h / 2 - 1, w * 0.43, hex(0x9af0e0), hex(0x1f8a7a), 3.5);
    icon::camera(cr, w / 2, h / 2 - 1, w * 0.5);
}

void exitButton(cairo_t* cr, double w, double h, const ButtonLook& look) {
    // The wrapper changes only size and position, so both colours must go through look() to darken
    // when held. A radius of half the slab's height, 26 for a 64 pixel canvas, makes a pill.
    pressed(cr, w, h, look, [&] {
        glossySlab(cr, 5, 5, w - 10, h - 12, (h - 12) / 2, look(hex(0xff9a7a)), look(hex(0x9a2418)), 3.5);
    });
}

void birdChart(cairo_t* cr, double w, double h) {
    woodPanel(cr, 6, 6, w - 12, h - 12, 30);
    constexpr int kCols = 5;
    constexpr int kRows = 4;
    // The margin of 34 clears the panel's wooden rim, whose inner edge lies at 30 on this canvas.
    // Cells are then 166.4 by 118 pixels. The grid has room for 20 kinds, so a higher count needs
    // more rows or columns.
    const double x0 = 34;
    const double y0 = 34;
    const double cw = (w - 2 * x0) / kCols;
    const double ch = (h - 2 * y0) / kRows;
    // This first pass finds the longest frame diagonal, against which the second pass scales each
    // kind. Starting at 1 keeps the later division away from zero. frameSize() throws on an
    // unknown name, so all fish frames must be registered before the chart is drawn.
    double largest = 1;
    for (int k = 0; k < kAnimalKindCount; ++k) {
        int fw = 0;
        int fh = 0;
        frameSize("fish_" + std::to_string(k) + "_0_0.png", fw, fh);
        largest = std::max(largest, std::hypot(fw, fh));
    }
    Lettering value;
    value.size = 26;
    value.top = hex(0xfffbc0);
    value.bottom = palette::kOrange;
    value.outlineColour = hex(0x5a2008);
    value.outlineWidth = 3;
    value.shadow = 2;
    for (int k = 0; k < kAnimalKindCount; ++k) {
        const int col = k % kCols;
        const int row = k / kCols;
        const double cx = x0 + cw * (col + 0.5);
        const double cy = y0 + ch * (row + 0.5);
        cairo_new_path(cr);
        roundedRect(cr, cx - cw / 2 + 5, cy - ch / 2 + 5, cw - 10, ch - 10, 14);
        // The egg carrier and the treasure kind get a gold cell to stand out from the blue ones.
        setColor(cr, (k == kEggCarrierKind || k == kTreasureKind) ? palette::kGoldLight.withAlpha(0.55)
                                                                  : palette::kSkyLight.withAlpha(0.45));
        cairo_fill_preserve(cr);
        setColor(cr, palette::kWood.withAlpha(0.6));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        const std::string frame = "fish_" + std::to_string(k) + "_0_0.png";
        int fw = 0;
        int fh = 0;
        frameSize(frame, fw, fh);
        // Bigger kinds get a bigger box, so the chart keeps a sense of their sizes.
        const double f = 0.65 + 0.35 * std::hypot(fw, fh) / largest;
        // The largest kind has f = 1; one with half its diagonal has f = 0.825 and a box of about
        // 110 by 90 pixels. The picture is turned a quarter and moved left and up to leave the
        // lower right corner for the value.
        paintFrame(cr, frame, cx - cw * 0.1, cy - ch * 0.06, cw * 0.8 * f, ch * 0.92 * f, 90);
        const std::string text = "x" + std::to_string(animalKind(k).value);
        double tw = 0;
        double th = 0;
        // letter() centres its text, so half the measured width is taken off to put the ink's
        // right edge 12 pixels from the cell's edge, however many digits there are.
        measure(cr, text, value, tw, th);
        letter(cr, text, cx + cw / 2 - 12 - tw / 2, cy + ch / 2 - 24, value);
    }
}

} // namespace

// Pairs each drawing function with its canvas size, on which the fixed offsets above depend. The
// exit button yields a normal and a held frame but no disabled one.
void registerTutorialArt() {
    addFrame("hand.png", 100, 124, hand);
    addFrame("circle.png", 110, 110, ring);
    addFrame("tip_bg_0.png", 360, 150, bubbleBody);
    addFrame("tip_bg_1.png", 315, 180, bubblePointer);
    addFrame("help_birds.png", 900, 540, birdChart);
    addFrame("btn_camera_nor.png", 80, 80, cameraButton);
    addButton("tutorials_exit", 170, 64, false, exitButton);
}

} // namespace assetgen::ui
