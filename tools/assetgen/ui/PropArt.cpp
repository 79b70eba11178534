/*
 * Draws a prop's round badge from a table of icons and colours: a glossy disc, a faint inner ring
 * and the icon on top.
 */
#include "tools/assetgen/ui/PropArt.h"

#include "tools/assetgen/ui/Icons.h"

#include <algorithm>
#include <cstdint>

namespace assetgen::ui {
namespace {

using IconFn = void (*)(cairo_t*, double, double, double, const ButtonLook&);

struct PropLook {
    IconFn draw;
    std::uint32_t light;
    std::uint32_t dark;
};

constexpr std::array<PropLook, kPropCount> kPropLooks = {{
    {icon::doubleGold, 0xfff09a, 0xe07a12},
    {icon::snowflake, 0xc8f6ff, 0x2a86d0},
    {icon::flame, 0xffc09a, 0xc8321c},
    {icon::bolt, 0xd8c8ff, 0x5a3ac8},
    {icon::net, 0xa8f0d0, 0x1f8a78},
}};

} // namespace

void propBadge(cairo_t* cr, double w, double h, int prop, const ButtonLook& look) {
    // prop must be 0 to kPropCount - 1; the lookup isn't checked.
    const PropLook& p = kPropLooks[static_cast<size_t>(prop)];
    // The shorter side sets the size: 120 by 120 gives a radius of 52.8 and a rim of 4.2, while
    // small badges keep a rim of 2.5.
    const double r = std::min(w, h) * 0.44;
    glossyDisc(cr, w / 2, h / 2 - 1, r, look(hex(p.light)), look(hex(p.dark)), std::max(2.5, r * 0.08));
    cairo_new_path(cr);
    cairo_arc(cr, w / 2, h / 2 - 1, r * 0.78, 0, 6.283185307179586);
    setColor(cr, look(palette::kWhite).withAlpha(0.25));
    cairo_set_line_width(cr, std::max(1.5, r * 0.05));
    cairo_stroke(cr);
    p.draw(cr, w / 2, h / 2 - 1, r * 1.25, look);
}

} // namespace assetgen::ui
