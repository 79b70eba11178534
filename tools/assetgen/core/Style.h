// The house look shared by every picture: one warm palette, soft gradients, a clean dark outline,
// rounded shapes, soft drop shadows and glossy highlights. Drawing code takes its colours and
// finishing strokes from here so the field, the menus and the icons read as one game.
#pragma once

#include <cairo.h>
#include <cstdint>
#include <functional>

namespace assetgen {

struct Rgba {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    constexpr Rgba withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

constexpr Rgba hex(std::uint32_t rgb, double a = 1.0) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, a};
}

// The palette. Outlines are a warm deep brown rather than black so edges stay soft on a bright sky.
namespace palette {
constexpr Rgba kOutline = hex(0x3b2416);
constexpr Rgba kOutlineSoft = hex(0x6b4226);
constexpr Rgba kInk = hex(0x4a2c1a);
constexpr Rgba kWhite = hex(0xffffff);
constexpr Rgba kCream = hex(0xfff4d6);
constexpr Rgba kParchment = hex(0xf6deb0);
constexpr Rgba kSand = hex(0xe8c48a);
constexpr Rgba kWood = hex(0xa8683a);
constexpr Rgba kWoodDark = hex(0x6e3f20);
constexpr Rgba kGoldLight = hex(0xfff07a);
constexpr Rgba kGold = hex(0xffc82e);
constexpr Rgba kGoldDeep = hex(0xd8891a);
constexpr Rgba kOrange = hex(0xff9a2e);
constexpr Rgba kOrangeDeep = hex(0xe0621c);
constexpr Rgba kCoral = hex(0xff7a5c);
constexpr Rgba kRed = hex(0xe8413a);
constexpr Rgba kRedDeep = hex(0xa8242a);
constexpr Rgba kPink = hex(0xff9ec0);
constexpr Rgba kPlum = hex(0x9a4f9e);
constexpr Rgba kViolet = hex(0x7b62d6);
constexpr Rgba kSkyLight = hex(0xcdefff);
constexpr Rgba kSky = hex(0x7cc8f2);
constexpr Rgba kSkyDeep = hex(0x3d8fd0);
constexpr Rgba kNavy = hex(0x26407a);
constexpr Rgba kTeal = hex(0x2fb8a8);
constexpr Rgba kMint = hex(0x9be8c0);
constexpr Rgba kLeaf = hex(0x6cc24a);
constexpr Rgba kLeafDeep = hex(0x3a8a34);
constexpr Rgba kIce = hex(0xa8ecff);
constexpr Rgba kIceDeep = hex(0x3aa6e0);
constexpr Rgba kFire = hex(0xffb02e);
constexpr Rgba kFireDeep = hex(0xe84a1c);
constexpr Rgba kShadow = hex(0x2a1608, 0.35);
} // namespace palette

// Colour arithmetic on plain RGB (alpha is mixed too).
Rgba mix(Rgba a, Rgba b, double t);
Rgba lighten(Rgba c, double t); // towards white
Rgba darken(Rgba c, double t);  // towards the outline brown, which keeps shades warm

void setColor(cairo_t* cr, Rgba c);

// Paths (nothing is filled or stroked).
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// A regular star with `points` tips; the first tip points up.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points);

// Fills the current path and keeps it, so an outline can follow.
void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, Rgba from, Rgba to);
void fillLinear3(cairo_t* cr, double x0, double y0, double x1, double y1, Rgba from, Rgba mid, Rgba to);
// A radial fill lit from (lx, ly): `light` at the highlight, `base` at radius r from it.
void fillRadial(cairo_t* cr, double lx, double ly, double r, Rgba light, Rgba base);

// Strokes the current path with the house outline (round joins) and clears it.
void outline(cairo_t* cr, double width, Rgba colour = palette::kOutline);

// A soft dark shadow of the shape that `path` builds, offset by (dx, dy) and feathered by `blur`
// pixels. Draw it before the shape itself.
void dropShadow(cairo_t* cr, const std::function<void()>& path, double dx, double dy, double blur,
                double alpha = 0.35);

// A soft glow: a radial fade from `c` at the centre to transparent at radius r.
void softGlow(cairo_t* cr, double cx, double cy, double r, Rgba c);

// The glossy shine across the upper part of a rounded box or ball of the given bounds.
void glossyHighlight(cairo_t* cr, double x, double y, double w, double h, double strength = 0.55);

// A rounded box in the house style: shadow, vertical gradient, inner rim light, outline, shine.
void candyBox(cairo_t* cr, double x, double y, double w, double h, double radius, Rgba top, Rgba bottom,
              double outlineWidth = 3.0);

// Runs `draw` with the canvas state saved and restored around it.
void withSaved(cairo_t* cr, const std::function<void()>& draw);

// Blurs an ARGB32 image surface in place (three box passes, close to a Gaussian).
void blurSurface(cairo_surface_t* surface, int radius);

} // namespace assetgen
