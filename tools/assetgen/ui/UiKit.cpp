/*
 * Draws the shared parts of interface pictures straight onto a cairo context, and lets one
 * registered picture be painted inside another. Panels, discs and ribbons are layered from back to
 * front: shadow, body, outline, then lines or shine. Button looks reach a drawing function through
 * the wrapper that addButton() registers, while pressed() applies the geometry. Text is measured
 * and drawn with the same font setup, so layout and result agree. Embedded pictures are looked up
 * by name in the art registry when they are needed, so their registration must come first.
 */
#include "tools/assetgen/ui/UiKit.h"

#include "tools/assetgen/core/Picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace assetgen::ui {

Rgba tint(Rgba c, Look look) {
    switch (look) {
    case Look::Normal:
        return c;
    case Look::Pressed:
        return darken(c, 0.13);
    case Look::Disabled: {
        // Brightness with weights that add up to 1, so it stays within 0 to 1 for colours in that
        // range. Black leads to a slate of (0.50, 0.53, 0.60) and white to (0.80, 0.85, 0.90), so
        // light and dark parts of a disabled button remain distinct. The slate carries the input's
        // alpha.
        const double l = 0.3 * c.r + 0.55 * c.g + 0.15 * c.b;
        const Rgba slate{0.50 + 0.30 * l, 0.53 + 0.32 * l, 0.60 + 0.30 * l, c.a};
        return mix(c, slate, 0.85);
    }
    }
    // Reached only if look holds a value outside the enum; the colour then passes unchanged.
    return c;
}

void addButton(const std::string& base, int w, int h, bool withDisabled, ButtonDraw draw) {
    auto one = [&](const char* suffix, Look look) {
        // The function and look are captured by value, so the registered drawing does not depend
        // on locals that end with this call.
        addFrame(base + suffix, w, h,
                 [draw, look](cairo_t* cr, double cw, double ch) { draw(cr, cw, ch, ButtonLook{look}); });
    };
    one("_nor.png", Look::Normal);
    one("_dow.png", Look::Pressed);
    if (withDisabled) {
        one("_dis.png", Look::Disabled);
    }
}

void pressed(cairo_t* cr, double w, double h, const ButtonLook& look, const std::function<void()>& draw) {
    cairo_save(cr);
    const double s = look.pressScale();
    // Moving the centre to the origin before scaling keeps the shrink even on all sides. For a
    // held button 64 pixels high, an edge at y = 5 lands at 34 + 0.94 * (5 - 32) = 8.62, and one
    // at 57 lands at 57.5. In the other looks the scale is 1 and the drop 0, so nothing moves.
    cairo_translate(cr, w / 2, h / 2 + look.pressDrop());
    cairo_scale(cr, s, s);
    cairo_translate(cr, -w / 2, -h / 2);
    draw();
    cairo_restore(cr);
}

void glossyDisc(cairo_t* cr, double cx, double cy, double r, Rgba light, Rgba base, double outlineWidth) {
    dropShadow(
        cr, [&] { cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi); }, 0, r * 0.08, r * 0.08, 0.35);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
    // The light's centre lies about 0.57 r from the disc's centre, so the farthest rim point is
    // 1.57 r away. The gradient radius of 1.55 r therefore reaches the base colour just about at
    // the lower right rim.
    fillRadial(cr, cx - r * 0.35, cy - r * 0.45, r * 1.55, light, base);
    cairo_new_path(cr);
    // With y pointing down, these angles trace the lower part of the circle. The reduced radius
    // keeps the rim light inside the outline drawn next.
    cairo_arc(cr, cx, cy, r - outlineWidth * 1.1, 0.15 * std::numbers::pi, 0.85 * std::numbers::pi);
    setColor(cr, lighten(base, 0.45).withAlpha(0.55));
    cairo_set_line_width(cr, outlineWidth * 0.8);
    cairo_stroke(cr);
    // The stroke above cleared the path, so this circle starts fresh without a line joining it to
    // the rim light.
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
    outline(cr, outlineWidth);
    glossyHighlight(cr, cx - r, cy - r, 2 * r, 2 * r, 0.6);
}

// Draws nothing itself but hands over to candyBox(), so a change there shows in all slabs.
void glossySlab(cairo_t* cr, double x, double y, double w, double h, double radius, Rgba top, Rgba bottom,
                double outlineWidth) {
    candyBox(cr, x, y, w, h, radius, top, bottom, outlineWidth);
}

namespace {
void stud(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
    fillRadial(cr, cx - r * 0.4, cy - r * 0.4, r * 1.6, palette::kGoldLight, palette::kGoldDeep);
    // The floor of one pixel keeps the edge of a very small stud visible. woodPanel() passes radii
    // of 3.36 to 6.72, which give widths of about 1.2 to 2.4.
    outline(cr, std::max(1.0, r * 0.35));
}
} // namespace

void woodPanel(cairo_t* cr, double x, double y, double w, double h, double radius) {
    dropShadow(
        cr, [&] { roundedRect(cr, x, y, w, h, radius); }, 0, 6, 8, 0.4);
    cairo_new_path(cr);
    roundedRect(cr, x, y, w, h, radius);
    fillLinear(cr, 0, y, 0, y + h, hex(0xc98a4e), palette::kWoodDark);
    outline(cr, 4);
    // Soft grain along the rim keeps the wood from reading as a flat fill.
    cairo_save(cr);
    // The grain lines run the full width from x to x + w, so a clip 3 pixels inside the panel
    // keeps them off the outline. cairo_clip() also clears the path, and the restore below lifts
    // the clip.
    roundedRect(cr, x + 3, y + 3, w - 6, h - 6, radius - 2);
    cairo_clip(cr);
    for (int i = 0; i < 9; ++i) {
        // Nine lines from 6 % to 94 % of the height. The parchment is laid over them later, so
        // they stay visible on the rim alone.
        const double gy = y + h * (0.06 + 0.11 * i);
        cairo_move_to(cr, x, gy);
        cairo_curve_to(cr, x + w * 0.3, gy - 4, x + w * 0.6, gy + 5, x + w, gy - 2);
    }
    setColor(cr, palette::kWoodDark.withAlpha(0.22));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The rim is 7 % of the shorter side, held between 12 and 24: a side of 100 gives 12, and
    // anything from about 343 up gives 24. Both sides must be longer than twice the rim, or the
    // inner field has no area.
    const double rim = std::clamp(std::min(w, h) * 0.07, 12.0, 24.0);
    const double ix = x + rim;
    const double iy = y + rim;
    const double iw = w - 2 * rim;
    const double ih = h - 2 * rim;
    cairo_new_path(cr);
    // The inner corner radius shrinks with the rim so the two curves fit together. Radius 30 with
    // a rim of 24 gives 15.6; the floor of 4 keeps small panels rounded.
    roundedRect(cr, ix, iy, iw, ih, std::max(4.0, radius - rim * 0.6));
    fillLinear(cr, 0, iy, 0, iy + ih, palette::kCream, palette::kParchment);
    outline(cr, 3, palette::kWoodDark);
    cairo_new_path(cr);
    roundedRect(cr, ix + 4, iy + 4, iw - 8, ih - 8, std::max(3.0, radius - rim * 0.6 - 3));
    setColor(cr, palette::kSand.withAlpha(0.55));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Studs sit on the middle of the rim, 2 pixels further in. With a rim of 24 their centres are
    // 14 pixels from both edges.
    const double sr = rim * 0.28;
    stud(cr, x + rim * 0.5 + 2, y + rim * 0.5 + 2, sr);
    stud(cr, x + w - rim * 0.5 - 2, y + rim * 0.5 + 2, sr);
    stud(cr, x + rim * 0.5 + 2, y + h - rim * 0.5 - 2, sr);
    stud(cr, x + w - rim * 0.5 - 2, y + h - rim * 0.5 - 2, sr);
}

void headerPlank(cairo_t* cr, double x, double y, double w, double h) {
    dropShadow(
        cr, [&] { roundedRect(cr, x, y, w, h, h * 0.3); }, 0, 4, 4, 0.35);
    cairo_new_path(cr);
    roundedRect(cr, x, y, w, h, h * 0.3);
    fillLinear3(cr, 0, y, 0, y + h, hex(0xd8985a), palette::kWood, palette::kWoodDark);
    outline(cr, 3.5);
    cairo_new_path(cr);
    // Corner radii here derive from the height, so a plank keeps its shape at any length.
    roundedRect(cr, x + 5, y + 4, w - 10, h - 8, h * 0.25);
    setColor(cr, palette::kGold.withAlpha(0.75));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    glossyHighlight(cr, x, y, w, h, 0.25);
}

void glassPanel(cairo_t* cr, double x, double y, double w, double h, double radius) {
    dropShadow(
        cr, [&] { roundedRect(cr, x, y, w, h, radius); }, 0, 6, 8, 0.4);
    cairo_new_path(cr);
    roundedRect(cr, x, y, w, h, radius);
    fillLinear(cr, 0, y, 0, y + h, palette::kGoldLight, palette::kGoldDeep);
    outline(cr, 4);
    // A thinner rim than the wooden one: 4.5 % of the shorter side, between 8 and 16 pixels.
    const double rim = std::clamp(std::min(w, h) * 0.045, 8.0, 16.0);
    cairo_new_path(cr);
    roundedRect(cr, x + rim, y + rim, w - 2 * rim, h - 2 * rim, std::max(4.0, radius - rim));
    fillLinear3(cr, 0, y + rim, 0, y + h - rim, hex(0x4f9fe0), hex(0x2f6fbf), hex(0x24509a));
    outline(cr, 3, palette::kNavy);
    cairo_save(cr);
    // The same outline as the glass serves as the clip. The sheen's ellipse is centred above the
    // glass, so the clip leaves just its lower part and keeps white off the gold rim.
    roundedRect(cr, x + rim, y + rim, w - 2 * rim, h - 2 * rim, std::max(4.0, radius - rim));
    cairo_clip(cr);
    cairo_new_path(cr);
    ellipsePath(cr, x + w * 0.5, y + rim - h * 0.05, w * 0.62, h * 0.22);
    setColor(cr, palette::kWhite.withAlpha(0.16));
    cairo_fill(cr);
    cairo_restore(cr);
}

void sunkenTrack(cairo_t* cr, double x, double y, double w, double h, double radius, Rgba base) {
    cairo_new_path(cr);
    roundedRect(cr, x, y, w, h, radius);
    fillLinear(cr, 0, y, 0, y + h, darken(base, 0.45), darken(base, 0.1));
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    // Two nested rectangles under the even-odd rule fill the space between them, which the clip
    // cuts to a dark band along the top. For h = 20 the inner one starts at y + 3, so the band is
    // 3 pixels deep. At heights below about 11 it starts above the track and no band shows.
    roundedRect(cr, x - 4, y - 4 + h * 0.35, w + 8, h + 8, radius + 4);
    roundedRect(cr, x - 40, y - 40, w + 80, h + 80, radius);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setColor(cr, palette::kOutline.withAlpha(0.35));
    cairo_fill(cr);
    cairo_restore(cr);
    // The restore brings back the clip and fill rule but not the path, so the track's outline is
    // built again.
    cairo_new_path(cr);
    roundedRect(cr, x, y, w, h, radius);
    outline(cr, 2.5);
}

void ribbon(cairo_t* cr, double x, double y, double w, double h, Rgba top, Rgba bottom) {
    const double tail = h * 0.7;
    const double drop = h * 0.25;
    // A dir of 1 makes the left tail and -1 mirrors it. For h = 50 the tail is 35 long: the left
    // one runs from x + 21 out to x - 14, with its notch at x - 1.75. Tails thus reach 0.28 h
    // beyond either side and 0.25 h below the box, which callers must leave free.
    auto tailPath = [&](double sx, double dir) {
        cairo_new_path(cr);
        cairo_move_to(cr, sx, y + drop);
        cairo_line_to(cr, sx - dir * tail, y + drop);
        cairo_line_to(cr, sx - dir * tail * 0.65, y + drop + h * 0.5);
        cairo_line_to(cr, sx - dir * tail, y + drop + h);
        cairo_line_to(cr, sx, y + drop + h);
        cairo_close_path(cr);
    };
    for (double dir : {1.0, -1.0}) {
        tailPath(dir > 0 ? x + tail * 0.6 : x + w - tail * 0.6, dir);
        fillLinear(cr, 0, y + drop, 0, y + drop + h, darken(top, 0.2), darken(bottom, 0.25));
        outline(cr, 3);
    }
    // The body comes after the tails to cover their inner ends, an overlap of 0.2 of the tail
    // length on either side.
    dropShadow(
        cr, [&] { roundedRect(cr, x + tail * 0.4, y, w - tail * 0.8, h, 6); }, 0, 3, 4, 0.3);
    cairo_new_path(cr);
    roundedRect(cr, x + tail * 0.4, y, w - tail * 0.8, h, 6);
    fillLinear(cr, 0, y, 0, y + h, top, bottom);
    outline(cr, 3);
    glossyHighlight(cr, x + tail * 0.4, y, w - tail * 0.8, h, 0.35);
}

namespace {
// Used by both measure() and letter(), so a measured size matches the drawn one. It changes the
// context's font, which both callers undo by save and restore.
void prepareFont(cairo_t* cr, const Lettering& l) {
    cairo_select_font_face(cr, l.family, CAIRO_FONT_SLANT_NORMAL,
                           l.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, l.size);
}
} // namespace

void measure(cairo_t* cr, const std::string& text, const Lettering& l, double& w, double& h) {
    cairo_save(cr);
    prepareFont(cr, l);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // These are ink sizes without outline or shadow: an outline of 3 adds 3 pixels on each side,
    // which callers must allow for.
    w = e.width;
    h = e.height;
    cairo_restore(cr);
}

double letter(cairo_t* cr, const std::string& text, double cx, double cy, const Lettering& l) {
    cairo_save(cr);
    prepareFont(cr, l);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // The bearings are the offset from the text origin to the ink box, so taking them off centres
    // the visible letters. With a width of 40, an x bearing of 2 and cx = 100, the origin is 78
    // and the ink spans 80 to 120.
    const double ox = cx - e.width / 2 - e.x_bearing;
    const double oy = cy - e.height / 2 - e.y_bearing;
    auto path = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, ox, oy);
        cairo_text_path(cr, text.c_str());
    };
    if (l.shadow > 0) {
        cairo_save(cr);
        cairo_translate(cr, 0, l.shadow);
        path();
        setColor(cr, palette::kShadow.withAlpha(0.45));
        // One pixel wider on each side than the letter outline, so the shadow shows beyond it.
        cairo_set_line_width(cr, l.outlineWidth * 2 + 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    if (l.outlineWidth > 0) {
        path();
        setColor(cr, l.outlineColour);
        // A stroke lies half inside the letter, hence the doubled width. The fill must follow, as
        // it covers the inner half and leaves outlineWidth visible.
        cairo_set_line_width(cr, l.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    path();
    // The gradient spans the ink height rather than the font size, so short and tall texts both
    // show the full range from top to bottom colour.
    fillLinear(cr, 0, cy - e.height / 2, 0, cy + e.height / 2, l.top, l.bottom);
    cairo_new_path(cr);
    cairo_restore(cr);
    return e.width;
}

namespace {
// Searches frames before images and returns the first match, so a frame hides an image of the same
// name. The result points to the registry's own item, or is null.
const ArtItem* findFrame(const std::string& name) {
    for (const auto* list : {&registeredFrames(), &registeredImages()}) {
        for (const ArtItem& item : *list) {
            if (item.name == name) {
                return &item;
            }
        }
    }
    return nullptr;
}
} // namespace

std::string cannonFrame(int weapon, int level) {
    // Weapon 2 at level 3 gives "weapon_2_3_0.png". The name is not checked here; a wrong one
    // surfaces when it is looked up.
    return "weapon_" + std::to_string(weapon) + "_" + std::to_string(level) + "_0.png";
}

void frameSize(const std::string& frameName, int& w, int& h) {
    const ArtItem* item = findFrame(frameName);
    if (item == nullptr) {
        throw std::runtime_error("an interface picture needs the frame '" + frameName +
                                 "', which nothing draws");
    }
    // Sizes come from the registry entry without rendering. On a throw, w and h are left as they
    // were.
    w = item->w;
    h = item->h;
}

void paintFrame(cairo_t* cr, const std::string& frameName, double cx, double cy, double maxW, double maxH,
                double degrees, bool cover) {
    const ArtItem* item = findFrame(frameName);
    if (item == nullptr) {
        throw std::runtime_error("an interface picture needs the frame '" + frameName +
                                 "', which nothing draws");
    }
    // Renders the source again on each call, as no result is kept here. Painting one frame many
    // times costs that many renderings.
    Picture source = renderPicture(*item);
    cairo_surface_t* s = surfaceFor(source);
    const double rad = degrees * std::numbers::pi / 180.0;
    // Size of the upright box around the turned picture, so the fit holds at any angle. A 200 by
    // 100 picture turned by 90 degrees needs 100 by 200; in a box of 110 by 90 it is scaled by
    // 0.45, or by 1.1 when covering. Small pictures are enlarged too.
    const double bw = std::abs(item->w * std::cos(rad)) + std::abs(item->h * std::sin(rad));
    const double bh = std::abs(item->w * std::sin(rad)) + std::abs(item->h * std::cos(rad));
    const double scale = cover ? std::max(maxW / bw, maxH / bh) : std::min(maxW / bw, maxH / bh);
    cairo_save(cr);
    // Cairo applies these to the picture in reverse: it is centred on the origin, scaled, turned
    // and then moved to (cx, cy). Another order would turn it about a corner or displace it.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rad);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, s, -item->w / 2.0, -item->h / 2.0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

void paintSilhouette(cairo_t* cr, const std::string& frameName, double cx, double cy, double maxW,
                     double maxH, Rgba colour, double degrees) {
    cairo_save(cr);
    // The group collects the picture on a transparent layer. Masking with it uses its alpha alone,
    // so its own colours vanish while soft edges stay. The popped pattern belongs to this function
    // and must be destroyed.
    cairo_push_group(cr);
    paintFrame(cr, frameName, cx, cy, maxW, maxH, degrees);
    cairo_pattern_t* shape = cairo_pop_group(cr);
    setColor(cr, colour);
    cairo_mask(cr, shape);
    cairo_pattern_destroy(shape);
    cairo_restore(cr);
}

} // namespace assetgen::ui
