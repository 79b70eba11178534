/*
 * Drawing helpers over cairo: colour mixing, shapes, gradient fills, strokes, shadows, glows and a
 * blur. The path functions only add to the current path; the gradient fills keep it so that
 * outline() can follow, and outline() uses it up. Shadow, glow and highlight start a new path and
 * so drop one the caller was building. candyBox() combines them from back to front, while
 * blurSurface() works on the pixels of an image surface instead.
 */
#include "tools/assetgen/core/Style.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace assetgen {

// t is not clamped: 0 gives a, 1 gives b, and a value outside goes past them. Red 0.2 and 0.6 at t
// 0.25 give 0.3.
Rgba mix(Rgba a, Rgba b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba lighten(Rgba c, double t) {
    return mix(c, palette::kWhite.withAlpha(c.a), t);
}
Rgba darken(Rgba c, double t) {
    return mix(c, palette::kOutline.withAlpha(c.a), t);
}

void setColor(cairo_t* cr, Rgba c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // A 40 x 20 box asked for radius 16 gets 10, half its short side; larger arcs would overlap.
    const double r = std::min({radius, w / 2, h / 2});
    const double pi = std::numbers::pi;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // Restoring brings back the matrix but not the path, so the ellipse stays and a later stroke
    // keeps an even width. A zero radius is raised to 0.001, because a scale of zero would put the
    // context into an error state.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, std::max(rx, 1e-3), std::max(ry, 1e-3));
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate outer and inner from the top: five points make ten corners 36 degrees
        // apart.
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        const double r = (i % 2 == 0) ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

namespace {
void addStop(cairo_pattern_t* p, double at, Rgba c) {
    cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, c.a);
}
} // namespace

void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, Rgba from, Rgba to) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    addStop(p, 0, from);
    addStop(p, 1, to);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void fillLinear3(cairo_t* cr, double x0, double y0, double x1, double y1, Rgba from, Rgba mid, Rgba to) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    addStop(p, 0, from);
    addStop(p, 0.5, mid);
    addStop(p, 1, to);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void fillRadial(cairo_t* cr, double lx, double ly, double r, Rgba light, Rgba base) {
    cairo_pattern_t* p = cairo_pattern_create_radial(lx, ly, 0, lx, ly, r);
    addStop(p, 0, light);
    addStop(p, 1, base);
    cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void outline(cairo_t* cr, double width, Rgba colour) {
    setColor(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void dropShadow(cairo_t* cr, const std::function<void()>& path, double dx, double dy, double blur,
                double alpha) {
    // Layered strokes of falling alpha feather the edge without an offscreen blur.
    constexpr int kLayers = 6;
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    cairo_new_path(cr);
    path();
    const Rgba c = palette::kShadow;
    // Each stroke has the same alpha; the fall comes from how many overlap. With blur 6 they reach
    // 6, 5, 4, 3, 2 and 1 outside the path, so a point 3.5 away is covered by three and one 5.5
    // away by one.
    for (int i = kLayers; i >= 1; --i) {
        cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha / (kLayers + 1));
        cairo_set_line_width(cr, 2.0 * blur * i / kLayers);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
    cairo_fill(cr);
    cairo_restore(cr);
}

void softGlow(cairo_t* cr, double cx, double cy, double r, Rgba c) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    addStop(p, 0, c);
    // An alpha of 0.8 falls to 0.36 at 0.45 of the radius and to 0 at the rim, faster near the
    // centre than a straight fade.
    addStop(p, 0.45, c.withAlpha(c.a * 0.45));
    addStop(p, 1, c.withAlpha(0));
    cairo_save(cr);
    cairo_set_source(cr, p);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(p);
}

void glossyHighlight(cairo_t* cr, double x, double y, double w, double h, double strength) {
    cairo_save(cr);
    cairo_new_path(cr);
    ellipsePath(cr, x + w * 0.5, y + h * 0.28, w * 0.40, h * 0.20);
    // The gradient spans the ellipse exactly: centre 0.28h and half height 0.20h run from 0.08h to
    // 0.48h.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y + h * 0.08, 0, y + h * 0.48);
    addStop(p, 0, palette::kWhite.withAlpha(strength));
    addStop(p, 1, palette::kWhite.withAlpha(0));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void candyBox(cairo_t* cr, double x, double y, double w, double h, double radius, Rgba top, Rgba bottom,
              double outlineWidth) {
    dropShadow(
        cr, [&] { roundedRect(cr, x, y, w, h, radius); }, 0, outlineWidth * 0.8, outlineWidth, 0.3);
    cairo_new_path(cr);
    roundedRect(cr, x, y, w, h, radius);
    fillLinear(cr, 0, y, 0, y + h, top, bottom);
    // fillLinear() left the box in the path; without this it would be stroked along with the inner
    // line.
    cairo_new_path(cr);
    // With an outline of 10, the light line is centred 9 inside the edge and covers 6 to 12. The
    // outline covers the first 5, so a thin strip of the body shows between them.
    const double inset = outlineWidth * 0.9;
    roundedRect(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset, std::max(0.0, radius - inset));
    setColor(cr, lighten(top, 0.5).withAlpha(0.6));
    cairo_set_line_width(cr, outlineWidth * 0.6);
    cairo_stroke(cr);
    roundedRect(cr, x, y, w, h, radius);
    outline(cr, outlineWidth);
    glossyHighlight(cr, x, y, w, h, 0.45);
}

void withSaved(cairo_t* cr, const std::function<void()>& draw) {
    cairo_save(cr);
    draw();
    cairo_restore(cr);
}

namespace {
// One horizontal or vertical box pass over premultiplied ARGB, channel by channel.
void boxPass(std::uint32_t* px, int w, int h, int stride, int radius, bool horizontal) {
    const int len = horizontal ? w : h;
    const int lines = horizontal ? h : w;
    std::vector<std::uint32_t> line(static_cast<size_t>(len));
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> std::uint32_t& {
            return horizontal ? px[l * stride + i] : px[i * stride + l];
        };
        // The line is copied, because each result overwrites a pixel that later sums still need.
        for (int i = 0; i < len; ++i) {
            line[static_cast<size_t>(i)] = at(i);
        }
        for (int ch = 0; ch < 4; ++ch) {
            const int shift = ch * 8;
            long sum = 0;
            for (int i = -radius; i <= radius; ++i) {
                const int j = std::clamp(i, 0, len - 1);
                sum += (line[static_cast<size_t>(j)] >> shift) & 0xff;
            }
            const int n = 2 * radius + 1;
            // The sum slides: one value enters and one leaves, and an index past an end uses the
            // end pixel. With radius 1 the channel values 0, 0, 90, 0 become 0, 30, 30, 30; the
            // last sum counts the end pixel twice.
            for (int i = 0; i < len; ++i) {
                const auto v = static_cast<std::uint32_t>(sum / n);
                std::uint32_t& out = at(i);
                out = (out & ~(0xffu << shift)) | (v << shift);
                const int add = std::min(i + radius + 1, len - 1);
                const int sub = std::max(i - radius, 0);
                sum += static_cast<long>((line[static_cast<size_t>(add)] >> shift) & 0xff) -
                       static_cast<long>((line[static_cast<size_t>(sub)] >> shift) & 0xff);
            }
        }
    }
}
} // namespace

void blurSurface(cairo_surface_t* surface, int radius) {
    if (radius <= 0 || cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
        return;
    }
    // Pending drawing must reach the memory before it is read, and cairo must be told of the
    // change afterwards, which cairo_surface_mark_dirty() does.
    cairo_surface_flush(surface);
    auto* px = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    // Repeated box passes come close to a Gaussian blur. A radius of 10 gives boxes of radius 5,
    // and three passes reach 15 pixels; a radius of 1 still gives 1.
    const int r = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(px, w, h, stride, r, true);
        boxPass(px, w, h, stride, r, false);
    }
    cairo_surface_mark_dirty(surface);
}

} // namespace assetgen
