// The application icon: the golden bird over a net ring on a dawn sky, in a rounded tile.
#include "tools/assetgen/core/Art.h"
#include "tools/assetgen/core/Style.h"
#include "tools/assetgen/field/BirdPainter.h"
#include "tools/assetgen/field/FieldParts.h"

#include <cmath>
#include <numbers>
#include <string>

namespace assetgen {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kIconSize = 256;
// The desktop's icon theme sizes beside the full one, and the two the web app's manifest names
// (a phone's home screen, and its splash screen).
constexpr int kOtherIconSizes[] = {128, 64, 192, 512};

void paintIcon(cairo_t* cr, double w) {
    const double m = 6;
    const double r = 52;
    auto tile = [&] { roundedRect(cr, m, m, w - 2 * m, w - 2 * m, r); };
    dropShadow(cr, tile, 0, 3, 4, 0.4);
    cairo_new_path(cr);
    tile();
    fillLinear3(cr, 0, m, 0, w - m, hex(0x5aaef0), hex(0xa8dcf8), hex(0xffd8a8));
    cairo_save(cr);
    // The fill keeps the tile's path, so the same path becomes the clip here.
    cairo_clip(cr);
    softGlow(cr, w * 0.5, w * 0.52, w * 0.5, hex(0xfff4c0, 0.8));
    // Sun rays behind the bird.
    for (int i = 0; i < 12; ++i) {
        // Rays are 30 degrees apart and about 12.6 wide; their length w passes the corners at 0.71
        // w, so the clip trims them.
        const double a = 2 * kPi * i / 12;
        cairo_new_path(cr);
        cairo_move_to(cr, w / 2, w / 2);
        cairo_line_to(cr, w / 2 + w * std::cos(a - 0.11), w / 2 + w * std::sin(a - 0.11));
        cairo_line_to(cr, w / 2 + w * std::cos(a + 0.11), w / 2 + w * std::sin(a + 0.11));
        cairo_close_path(cr);
        setColor(cr, hex(0xffffff, 0.16));
        cairo_fill(cr);
    }
    // Rolling hills.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, w);
    cairo_curve_to(cr, w * 0.2, w * 0.76, w * 0.5, w * 0.86, w, w * 0.74);
    cairo_line_to(cr, w, w);
    cairo_close_path(cr);
    fillLinear(cr, 0, w * 0.74, 0, w, hex(0x7cc45a), hex(0x3f9038));
    cairo_restore(cr);
    // Net ring.
    cairo_new_path(cr);
    cairo_arc(cr, w / 2, w * 0.5, w * 0.36, 0, 2 * kPi);
    setColor(cr, palette::kOutline);
    cairo_set_line_width(cr, 12);
    // 12 under 7 leaves a dark edge of 2.5 on each side of the red.
    cairo_stroke_preserve(cr);
    setColor(cr, palette::kRed);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * kPi * i / 8 + kPi / 8;
        cairo_new_path(cr);
        cairo_arc(cr, w / 2 + w * 0.36 * std::cos(a), w * 0.5 + w * 0.36 * std::sin(a), 8, 0, 2 * kPi);
        fillRadial(cr, w / 2 + w * 0.36 * std::cos(a) - 3, w * 0.5 + w * 0.36 * std::sin(a) - 3, 10,
                   palette::kGoldLight, palette::kGold);
        outline(cr, 2.5);
    }
    // The bird, a touch turned for life.
    const double size = 212;
    cairo_save(cr);
    // Transforms act on the drawing in reverse order: centre the bird's square on the origin, turn
    // it, then move it to the tile's middle.
    cairo_translate(cr, w / 2, w * 0.5);
    cairo_rotate(cr, -0.18);
    cairo_translate(cr, -size / 2, -size / 2);
    paintBird(cr, size, birdSpec(19), flightPose(0, 8));
    cairo_restore(cr);
    // Rim.
    cairo_new_path(cr);
    tile();
    setColor(cr, palette::kOutline);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    glossyHighlight(cr, m, m, w - 2 * m, w * 0.7, 0.35);
}

} // namespace

void registerAppIcon() {
    addImage("icon/plumewing.png", kIconSize, kIconSize,
             [](cairo_t* cr, double w, double) { paintIcon(cr, w); });
    // The same tile drawn at each size, not a scaled picture, so edges stay sharp.
    for (const int size : kOtherIconSizes) {
        addImage("icon/plumewing_" + std::to_string(size) + ".png", size, size,
                 [size](cairo_t* cr, double, double) {
                     const double scale = static_cast<double>(size) / kIconSize;
                     cairo_scale(cr, scale, scale);
                     paintIcon(cr, kIconSize);
                 });
    }
}

} // namespace assetgen
