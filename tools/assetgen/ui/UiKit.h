// The interface look built on the house style: glossy buttons in three states, panels, plates,
// tracks and outlined lettering. Every screen's art is assembled from these so the menus, the HUD
// and the dialogs share one hand. Coordinates are canvas pixels, y pointing down.
#pragma once

#include "tools/assetgen/core/Art.h"
#include "tools/assetgen/core/Style.h"

#include <cairo.h>
#include <functional>
#include <string>

namespace assetgen::ui {

// The three looks of a button frame: _nor, _dow (held down) and _dis (unusable).
enum class Look { Normal, Pressed, Disabled };

// A colour as it shows on a button in the given look: held buttons sink a little darker, disabled
// ones fade to a cool slate so they still belong to the palette.
Rgba tint(Rgba c, Look look);

// Everything a button frame needs to know about its look while it draws.
struct ButtonLook {
    Look look = Look::Normal;
    // Pressed art is drawn slightly smaller and lower, as if pushed into the screen.
    double pressScale() const { return look == Look::Pressed ? 0.94 : 1.0; }
    double pressDrop() const { return look == Look::Pressed ? 2.0 : 0.0; }
    Rgba operator()(Rgba c) const { return tint(c, look); }
};

using ButtonDraw = std::function<void(cairo_t* cr, double w, double h, const ButtonLook& look)>;

// Registers "<base>_nor.png" and "<base>_dow.png", and "<base>_dis.png" when asked.
void addButton(const std::string& base, int w, int h, bool withDisabled, ButtonDraw draw);

// Runs `draw` scaled about the canvas centre and dropped for the pressed look.
void pressed(cairo_t* cr, double w, double h, const ButtonLook& look, const std::function<void()>& draw);

// A glossy ball button: shadow, radial body lit from the upper left, rim light, outline, shine.
void glossyDisc(cairo_t* cr, double cx, double cy, double r, Rgba light, Rgba base,
                double outlineWidth = 3.5);

// A glossy rounded slab (pill when the radius is half the height).
void glossySlab(cairo_t* cr, double x, double y, double w, double h, double radius, Rgba top, Rgba bottom,
                double outlineWidth = 3.5);

// A framed panel: a wooden rim around a warm parchment field, with studs in the corners.
void woodPanel(cairo_t* cr, double x, double y, double w, double h, double radius);

// A wooden header plank across the top of a wood panel, for a title written on it.
void headerPlank(cairo_t* cr, double x, double y, double w, double h);

// A sky-blue glass panel with a gold rim, used where the text on it is light.
void glassPanel(cairo_t* cr, double x, double y, double w, double h, double radius);

// A sunken track: dark inner shadow, light lower rim.
void sunkenTrack(cairo_t* cr, double x, double y, double w, double h, double radius, Rgba base);

// A ribbon banner across (x, y, w, h) with folded tails.
void ribbon(cairo_t* cr, double x, double y, double w, double h, Rgba top, Rgba bottom);

// Lettering for pictures that are text themselves.
struct Lettering {
    const char* family = "DejaVu Sans";
    bool bold = true;
    double size = 32;
    Rgba top = palette::kGoldLight;
    Rgba bottom = palette::kGold;
    Rgba outlineColour = palette::kOutline;
    double outlineWidth = 4;
    double shadow = 3; // drop of the soft shadow below the letters; 0 for none
};

// Fills and outlines `text` centred on (cx, cy) by its ink box. Returns the ink width.
double letter(cairo_t* cr, const std::string& text, double cx, double cy, const Lettering& l);

// Ink width and height of `text` in the given lettering, for fitting.
void measure(cairo_t* cr, const std::string& text, const Lettering& l, double& w, double& h);

// Paints a frame or image drawn by another part of the generator, fitted into (maxW, maxH) about
// (cx, cy) (or covering that box when `cover`) and turned by `degrees` clockwise. Throws when no
// such picture is registered, so a missing source stops the run instead of leaving a hole.
void paintFrame(cairo_t* cr, const std::string& frameName, double cx, double cy, double maxW, double maxH,
                double degrees = 0, bool cover = false);

// The same painted as a flat silhouette of one colour.
void paintSilhouette(cairo_t* cr, const std::string& frameName, double cx, double cy, double maxW,
                     double maxH, Rgba colour, double degrees = 0);

// The field's picture of a cannon at a bet level.
std::string cannonFrame(int weapon, int level);

// The canvas size of a registered frame or image; throws when there is none.
void frameSize(const std::string& frameName, int& w, int& h);

} // namespace assetgen::ui
