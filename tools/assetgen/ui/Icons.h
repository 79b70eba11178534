// Pictograms for buttons, cards and badges, each drawn filled and outlined around a centre with
// a nominal size `s` (the side of the box the icon fills). The look tints them for pressed and
// disabled buttons.
#pragma once

#include "tools/assetgen/ui/UiKit.h"

#include <cairo.h>

namespace assetgen::ui::icon {

void coin(cairo_t* cr, double cx, double cy, double r, const ButtonLook& look = {});
// `count` coins piled into a heap, wider as it grows.
void coinHeap(cairo_t* cr, double cx, double cy, double s, int count, const ButtonLook& look = {});
void bolt(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look = {});
void snowflake(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look = {});
void flame(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look = {});
void net(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look = {});
void doubleGold(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look = {});
void pause(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look = {});
void plus(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look = {});
void minus(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look = {});
void gear(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look = {});
void question(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look = {});
void trophy(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look = {});
void share(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look = {});
void podium(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look = {});
void gamepad(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look = {});
void shopBag(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look = {});
void playVideo(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look = {});
void clockFace(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look = {});
void egg(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look = {});
void camera(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look = {});
void backArrow(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look = {});
void padlock(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look = {});
void feather(cairo_t* cr, double cx, double cy, double s, double degrees, Rgba colour,
             const ButtonLook& look = {});
void hourglass(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look = {});
void banknote(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look = {});
void cross(cairo_t* cr, double cx, double cy, double s, Rgba colour, const ButtonLook& look = {});
void check(cairo_t* cr, double cx, double cy, double s, Rgba colour, const ButtonLook& look = {});
void scroll(cairo_t* cr, double cx, double cy, double s, const ButtonLook& look = {});
// A simple bird in flight seen from above, facing right; for small badges only.
void birdBadge(cairo_t* cr, double cx, double cy, double s, Rgba body, const ButtonLook& look = {});
void sparkle(cairo_t* cr, double cx, double cy, double r, Rgba colour);

} // namespace assetgen::ui::icon
