/*
 * Draws a bird seen from above as cairo vector art, with shape and colours from a BirdSpec and one
 * animation frame from a BirdPose. flightPose and strugglePose turn a frame number into a pose,
 * and paintBird maps a unit canvas onto the frame and calls the part painters from back to front.
 * Parts share no stored sizes: they derive their places from the helpers for the body centre, head
 * centre and tail root, so a change there moves several parts together. Most parts go through one
 * outline-then-fill helper, and the paint order is what hides the roots of tail, wings, neck and
 * beak. Motion comes from the pose and its frame number, with no random state.
 */
#include "tools/assetgen/field/BirdPainter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace assetgen {
namespace {

constexpr double kPi = std::numbers::pi;

double rad(double deg) {
    return deg * kPi / 180.0;
}

struct Pt {
    double x;
    double y;
};

// At t = 0 this gives a and at t = 1 it gives b; t is not clamped.
Pt lerp(Pt a, Pt b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Everything is drawn in a unit canvas: (0,0) is the frame centre, the frame spans -0.5..0.5 and
// the bird's head points to -y. `lw` is the outline width in those units.
struct Canvas {
    cairo_t* cr;
    double lw;
    // Spec and pose are held by reference, so a Canvas must not outlive the paintBird call that
    // built it.
    const BirdSpec& s;
    const BirdPose& pose;
};

// Outline then fill: each part gets the house outline, and parts drawn later sit on top with
// their own edge, which keeps overlapping feathers readable at small sizes.
void outlined(const Canvas& c, const std::function<void()>& path, const std::function<void()>& fill) {
    cairo_t* cr = c.cr;
    // The path callback appends to whatever path is current, so leftovers from an earlier part
    // must be cleared first.
    cairo_new_path(cr);
    path();
    setColor(cr, palette::kOutline);
    // The stroke is centred on the path, so half of its width falls inside the shape and the fill
    // then covers it. Doubling lw leaves a visible edge of lw outside. A translucent fill lets the
    // inner half show through.
    cairo_set_line_width(cr, c.lw * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The preserved path is what the fill callback fills or clips to. That callback may replace
    // the path with its own details, because the path is cleared again afterwards.
    cairo_stroke_preserve(cr);
    fill();
    cairo_new_path(cr);
}

// Light sits at (lx, ly), the base colour at 55 percent of r and the edge colour at r; a cairo
// gradient pads, so points beyond r keep the edge colour. The path survives, which lets a caller
// clip to the same shape afterwards.
void radialFill(cairo_t* cr, double lx, double ly, double r, Rgba light, Rgba base, Rgba edge) {
    cairo_pattern_t* p = cairo_pattern_create_radial(lx, ly, 0, lx, ly, r);
    cairo_pattern_add_color_stop_rgba(p, 0, light.r, light.g, light.b, light.a);
    cairo_pattern_add_color_stop_rgba(p, 0.55, base.r, base.g, base.b, base.a);
    cairo_pattern_add_color_stop_rgba(p, 1, edge.r, edge.g, edge.b, edge.a);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the source pattern, so this releases just the one
    // created here.
    cairo_pattern_destroy(p);
}

// A long neck pushes the body back (+y) by 35 percent of its length, so the added length is shared
// between head and body instead of driving the head out of the frame.
double bodyCY(const BirdSpec& s) {
    return 0.04 + s.neck * 0.35;
}
// Starts at the front end of the body ellipse, goes forward by the neck and comes back 0.35 head
// radii so that head and body overlap without a neck. With bodyLen 0.4, headR 0.1 and neck 0 the
// head centre is at 0.04 - 0.2 + 0.035 = -0.125; a neck of 0.1 moves it to -0.19.
double headCY(const BirdSpec& s) {
    return bodyCY(s) - s.bodyLen / 2 - s.neck + s.headR * 0.35;
}
// The body ellipse ends at 0.5 of bodyLen behind its centre, so a root at 0.36 lies under the
// body, which is painted later and hides where the feathers meet.
double tailRootY(const BirdSpec& s) {
    return bodyCY(s) + s.bodyLen * 0.36;
}

// ---------------------------------------------------------------------------------------------
// Wings

struct WingGeom {
    // Points describe the right wing, on the +x side; paintWings mirrors the drawing for the left
    // one.
    Pt rootFront;
    Pt rootBack;
    Pt tip;
    // Chord after folding, so it can be smaller than the chord in the spec. The feather details
    // scale with it.
    double chord;
    double span;
};

// Places the wing for one pose. The root lies at 0.3 of the body width, inside the body's half
// width of 0.5, so the joint stays covered. Folding shortens the chord by up to 22 percent and the
// span by up to 25 percent, and swings the tip back by up to 28 degrees, for fold between 0 and 1.
WingGeom wingGeom(const Canvas& c, double spanFactor) {
    const BirdSpec& s = c.s;
    const double rx = s.bodyWidth * 0.3;
    const double ry = bodyCY(s) - s.bodyLen * 0.16;
    const double chord = s.chord * (1 - 0.22 * c.pose.fold);
    // Broad wings end in splayed fingers that reach past the tip; keep them inside the frame.
    const double reach = s.span / 2 - (s.wingShape == WingShape::Broad ? s.chord * 0.5 : 0.0);
    // Span is measured from the root, not from the centre line. With s.span 0.9, bodyWidth 0.2, no
    // fold and spanFactor 1 it is 0.45 - 0.06 = 0.39; a broad wing with chord 0.2 gets 0.29. The
    // floor of 0.05 keeps the wing from collapsing or turning inside out when the factor is small.
    const double span = std::max(0.05, (reach - rx) * spanFactor * (1 - 0.25 * c.pose.fold));
    const double sweep = rad(s.sweepDeg + 28 * c.pose.fold);
    WingGeom g;
    // The chord is split 0.45 in front of the root line and 0.55 behind it.
    g.rootFront = {rx, ry - chord * 0.45};
    g.rootBack = {rx, ry + chord * 0.55};
    // The tangent turns the sweep angle into a backward shift over the span, so the sum of spec
    // sweep and fold sweep has to stay well below 90 degrees.
    g.tip = {rx + span, ry + std::tan(sweep) * span + (s.wingShape == WingShape::Pointed ? chord * 0.2 : 0)};
    g.chord = chord;
    g.span = span;
    return g;
}

// Leading edge from the root to the tip, then a trailing edge of feather scallops back to the root.
void wingPath(const Canvas& c, const WingGeom& g) {
    // Appends to the current path without starting a new one and without stroking or filling, so
    // paintWing can use it both inside outlined and for the plain ghost fills.
    cairo_t* cr = c.cr;
    const BirdSpec& s = c.s;
    const double ch = g.chord;
    const double sp = g.span;
    cairo_move_to(cr, g.rootFront.x, g.rootFront.y);
    // Pointed and Blur wings run to the exact tip. Round and Broad wings stop 0.1 chord in front
    // of it and bulge further forward, which makes the end blunt.
    switch (s.wingShape) {
    case WingShape::Pointed:
    case WingShape::Blur:
        cairo_curve_to(cr, g.rootFront.x + sp * 0.35, g.rootFront.y - ch * 0.25, g.tip.x - sp * 0.35,
                       g.tip.y - ch * 0.35, g.tip.x, g.tip.y);
        break;
    case WingShape::Round:
    case WingShape::Broad:
        cairo_curve_to(cr, g.rootFront.x + sp * 0.3, g.rootFront.y - ch * 0.35, g.tip.x - sp * 0.05,
                       g.tip.y - ch * 0.55, g.tip.x, g.tip.y - ch * 0.1);
        break;
    }
    // Trailing edge: a base curve from the tip back to the root, with a scallop per feather.
    const int feathers = s.wingShape == WingShape::Pointed ? 4
                         : s.wingShape == WingShape::Blur  ? 2
                         : s.wingShape == WingShape::Broad ? 7
                                                           : 6;
    // Must be the very point where the leading edge above ended, otherwise the first scallop
    // starts with a jump.
    const Pt start = s.wingShape == WingShape::Round || s.wingShape == WingShape::Broad
                         ? Pt{g.tip.x, g.tip.y - ch * 0.1}
                         : g.tip;
    const Pt ctrl =
        s.wingShape == WingShape::Pointed || s.wingShape == WingShape::Blur
            ? Pt{g.rootBack.x + sp * 0.55, g.rootBack.y - ch * 0.05 + (g.tip.y - g.rootBack.y) * 0.55}
            : Pt{g.rootBack.x + sp * 0.75, g.rootBack.y + ch * 0.35 + (g.tip.y - g.rootBack.y) * 0.6};
    // Interpolating twice evaluates a quadratic Bezier curve from start to rootBack, bent towards
    // ctrl. base(1) is rootBack itself, so the last scallop lands on the root and closing the path
    // adds one straight edge under the body.
    auto base = [&](double t) {
        const Pt a = lerp(start, ctrl, t);
        const Pt b = lerp(ctrl, g.rootBack, t);
        return lerp(a, b, t);
    };
    const double bulge = ch * (s.wingShape == WingShape::Pointed ? 0.08 : 0.16);
    Pt prev = start;
    for (int i = 1; i <= feathers; ++i) {
        // Equal steps of t give one scallop per feather; with four feathers the joints lie at t =
        // 0.25, 0.5, 0.75 and 1.
        const Pt next = base(static_cast<double>(i) / feathers);
        const double dx = next.x - prev.x;
        const double dy = next.y - prev.y;
        const double len = std::hypot(dx, dy);
        // Outward normal of a tip-to-root edge on the right wing points backwards (+y).
        const double nx = len > 0 ? -dy / len : 0;
        const double ny = len > 0 ? dx / len : 1;
        // The sign flip pushes the control points out of the wing. For an edge running straight to
        // the root, dx = -1 and dy = 0 give ny = -1, so oy becomes +bulge, which is backwards.
        const double ox = -nx * bulge;
        const double oy = -ny * bulge;
        cairo_curve_to(cr, prev.x + dx * 0.15 + ox, prev.y + dy * 0.15 + oy, prev.x + dx * 0.85 + ox,
                       prev.y + dy * 0.85 + oy, next.x, next.y);
        prev = next;
    }
    cairo_close_path(cr);
}

// Splayed primary feathers at the tip of a broad wing (eagles, cranes).
void wingFingers(const Canvas& c, const WingGeom& g, Rgba colour) {
    // Must run before the wing itself is outlined, because the wing then covers the inner ends of
    // the fingers. Finger i is turned by -28, -11, 6 or 23 degrees plus the sweep, and the fingers
    // get shorter and sit further back from front to rear.
    cairo_t* cr = c.cr;
    for (int i = 0; i < 4; ++i) {
        const double a = rad(-28 + i * 17 + c.s.sweepDeg);
        const double len = g.chord * (0.62 - i * 0.05);
        const Pt at = {g.tip.x - g.chord * 0.12, g.tip.y + g.chord * (0.02 + i * 0.14)};
        outlined(
            c,
            [&] {
                cairo_save(cr);
                cairo_translate(cr, at.x, at.y);
                cairo_rotate(cr, a);
                // The ellipse runs from -0.05 to 1.05 of len along the finger. The longest one
                // therefore ends about half a chord beyond the tip, which is the room wingGeom
                // keeps free for broad wings.
                ellipsePath(cr, len * 0.5, 0, len * 0.55, g.chord * 0.075);
                // Cairo stores path points already transformed, so the rotated shape survives the
                // restore, and the outline is then stroked with the normal pen.
                cairo_restore(cr);
            },
            [&] {
                setColor(cr, darken(colour, 0.12));
                cairo_fill_preserve(cr);
            });
    }
}

// Paints the right wing from back to front: ghosts or fingers first, then the outlined wing, whose
// fill callback adds the details clipped to the wing shape.
void paintWing(const Canvas& c, double spanFactor) {
    cairo_t* cr = c.cr;
    const BirdSpec& s = c.s;
    const WingGeom g = wingGeom(c, spanFactor);
    Rgba root = s.wing;
    Rgba tip = s.wingTip;
    // A raised wing catches the light, a lowered one is in its own shade.
    if (c.pose.lift > 0) {
        root = lighten(root, 0.18 * c.pose.lift);
        tip = lighten(tip, 0.18 * c.pose.lift);
    } else {
        root = darken(root, 0.14 * -c.pose.lift);
        tip = darken(tip, 0.14 * -c.pose.lift);
    }
    // This alpha replaces the alpha of the wing colours in the gradient below, so a blurred wing
    // lets the tail and background show through.
    const double alpha = s.wingShape == WingShape::Blur ? 0.72 : 1.0;
    if (s.wingShape == WingShape::Blur) {
        // Motion ghosts of a wing too fast to see.
        for (int k = 1; k <= 2; ++k) {
            // Ghost 1 has 80 percent of the span factor, lies 0.35 chord ahead and has alpha 0.28;
            // ghost 2 has 60 percent, lies 0.7 chord ahead and has alpha 0.14. The chord does not
            // depend on the span factor, so ghosts and wing stay equally deep.
            const WingGeom ghost = wingGeom(c, spanFactor * (1 - 0.2 * k));
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_translate(cr, 0, -g.chord * 0.35 * k);
            wingPath(c, ghost);
            cairo_restore(cr);
            setColor(cr, lighten(root, 0.4).withAlpha(0.28 / k));
            cairo_fill(cr);
        }
    }
    if (s.wingShape == WingShape::Broad) {
        wingFingers(c, g, tip);
    }
    outlined(
        c, [&] { wingPath(c, g); },
        [&] {
            cairo_pattern_t* p = cairo_pattern_create_linear(g.rootFront.x, 0, g.tip.x, 0);
            cairo_pattern_add_color_stop_rgba(p, 0, root.r, root.g, root.b, alpha);
            // Repeating the root colour at 0.55 keeps the inner half flat, so the tip colour
            // blends in over the outer 45 percent.
            cairo_pattern_add_color_stop_rgba(p, 0.55, root.r, root.g, root.b, alpha);
            cairo_pattern_add_color_stop_rgba(p, 1, tip.r, tip.g, tip.b, alpha);
            cairo_set_source(cr, p);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(p);
            // The save belongs to the clip below: restoring is what lifts the clip again, and
            // without it later parts would be cut to the wing outline.
            cairo_save(cr);
            cairo_clip_preserve(cr);
            // Coverts: a lighter row of small feathers over the wing's front half.
            {
                const int n = 4;
                // The lower edge of the coverts runs from the middle of the root chord to a point
                // 62 percent along the wing and 35 percent of the way from its front to its back.
                const Pt a0 = lerp(g.rootFront, g.rootBack, 0.5);
                const Pt a1 = lerp(lerp(g.rootFront, g.tip, 0.62), lerp(g.rootBack, g.tip, 0.62), 0.35);
                cairo_new_path(cr);
                // This corner and the next lie well outside the wing on purpose. The clip trims
                // them, so the patch follows the leading edge without repeating its curve.
                cairo_move_to(cr, g.rootFront.x - g.chord, g.rootFront.y - g.chord);
                cairo_line_to(cr, lerp(g.rootFront, g.tip, 0.7).x, lerp(g.rootFront, g.tip, 0.7).y - g.chord);
                cairo_line_to(cr, a1.x, a1.y);
                // Walks inwards from the outer end: q takes the values 0.75, 0.5, 0.25 and 0 along
                // the edge, and mid lies halfway through each step, where the curve sags backwards
                // into a scallop.
                for (int i = n - 1; i >= 0; --i) {
                    const Pt q = lerp(a0, a1, static_cast<double>(i) / n);
                    const Pt mid = lerp(a0, a1, (i + 0.5) / n);
                    cairo_curve_to(cr, mid.x + g.chord * 0.05, mid.y + g.chord * 0.22, mid.x - g.chord * 0.05,
                                   mid.y + g.chord * 0.22, q.x, q.y);
                }
                cairo_line_to(cr, g.rootFront.x - g.chord, a0.y);
                cairo_close_path(cr);
                setColor(cr, lighten(root, 0.16).withAlpha(0.75));
                cairo_fill_preserve(cr);
                setColor(cr, darken(root, 0.4).withAlpha(0.35));
                cairo_set_line_width(cr, c.lw * 0.7);
                cairo_stroke(cr);
            }
            // Wing bar across the secondaries.
            if (s.wingBar.a > 0) {
                setColor(cr, s.wingBar);
                cairo_set_line_width(cr, g.chord * 0.22);
                cairo_move_to(cr, g.rootFront.x + g.span * 0.18, g.rootBack.y - g.chord * 0.05);
                cairo_line_to(cr, g.rootFront.x + g.span * 0.62, lerp(g.rootBack, g.tip, 0.62).y);
                cairo_stroke(cr);
            }
            // Feather lines from the trailing edge towards the leading edge.
            setColor(cr, darken(root, 0.45).withAlpha(0.45));
            cairo_set_line_width(cr, c.lw * 0.7);
            const int lines = s.wingShape == WingShape::Broad ? 6 : 5;
            // Starting at 1 and stopping before lines leaves out the root and tip positions, so a
            // broad wing gets five lines and the others four.
            for (int i = 1; i < lines; ++i) {
                const double t = static_cast<double>(i) / lines;
                const Pt back = lerp(g.rootBack, g.tip, t);
                // The factor 0.92 keeps the front end slightly closer to the root than the back
                // end, so the lines slant outwards towards the trailing edge.
                const Pt front = lerp(g.rootFront, g.tip, t * 0.92);
                cairo_move_to(cr, back.x, back.y + g.chord * 0.08);
                cairo_line_to(cr, lerp(back, front, 0.55).x, lerp(back, front, 0.55).y);
                cairo_stroke(cr);
            }
            // Sheen along the leading edge.
            setColor(cr, palette::kWhite.withAlpha(0.35));
            cairo_set_line_width(cr, g.chord * 0.16);
            cairo_move_to(cr, g.rootFront.x, g.rootFront.y + g.chord * 0.12);
            cairo_curve_to(cr, g.rootFront.x + g.span * 0.3, g.rootFront.y - g.chord * 0.12,
                           g.tip.x - g.span * 0.3, g.tip.y - g.chord * 0.25, g.tip.x - g.span * 0.05,
                           g.tip.y - g.chord * 0.05);
            cairo_stroke(cr);
            cairo_restore(cr);
        });
}

// Both wings use the same right-hand geometry; the negative x scale mirrors it for the left one.
// Spans are passed separately because a struggling bird beats its wings unevenly.
void paintWings(const Canvas& c) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    paintWing(c, c.pose.rightSpan);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_scale(cr, -1, 1);
    paintWing(c, c.pose.leftSpan);
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------------
// Tail

void featherPath(cairo_t* cr, Pt root, double angle, double len, double width, bool pointed) {
    // At angle 0 the feather points backwards (+y). A positive angle leans it towards -x, and 180
    // degrees points it forwards, as the head plumes need. The outline is added to the current
    // path and is not painted here.
    cairo_save(cr);
    cairo_translate(cr, root.x, root.y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, -width * 0.5, 0);
    if (pointed) {
        cairo_curve_to(cr, -width * 0.6, len * 0.5, -width * 0.2, len * 0.85, 0, len);
        cairo_curve_to(cr, width * 0.2, len * 0.85, width * 0.6, len * 0.5, width * 0.5, 0);
    } else {
        cairo_curve_to(cr, -width * 0.6, len * 0.6, -width * 0.55, len, 0, len);
        cairo_curve_to(cr, width * 0.55, len, width * 0.6, len * 0.6, width * 0.5, 0);
    }
    cairo_close_path(cr);
    cairo_restore(cr);
}

void fillFeather(cairo_t* cr, Pt root, double len, Rgba base) {
    // The gradient runs straight down the canvas and does not turn with the feather, so the
    // feathers of a fan are shaded as one surface.
    cairo_pattern_t* p = cairo_pattern_create_linear(root.x, root.y, root.x, root.y + len);
    const Rgba a = lighten(base, 0.15);
    const Rgba b = darken(base, 0.22);
    cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, a.a);
    cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, b.a);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

// The ring is stroked at 1.35 r with a width of 0.3 r, so sideways it covers 1.2 r to 1.5 r and
// leaves a gap around the disc that ends at r.
void eyeSpot(cairo_t* cr, Pt at, double r) {
    ellipsePath(cr, at.x, at.y, r, r * 1.2);
    setColor(cr, hex(0x2f7fd8));
    cairo_fill(cr);
    ellipsePath(cr, at.x, at.y + r * 0.1, r * 0.55, r * 0.65);
    setColor(cr, hex(0x3b1a5a));
    cairo_fill(cr);
    ellipsePath(cr, at.x, at.y, r * 1.35, r * 1.6);
    setColor(cr, palette::kGoldLight.withAlpha(0.9));
    cairo_set_line_width(cr, r * 0.3);
    cairo_stroke(cr);
}

void paintTail(const Canvas& c) {
    cairo_t* cr = c.cr;
    const BirdSpec& s = c.s;
    const Pt root = {0, tailRootY(s)};
    const double len = s.tailLen;
    // A tailFan between -1 and 1 scales the feather angles by 0.75 to 1.25. A short tail has a
    // single feather at angle 0 and so does not react to it.
    const double fan = 1 + 0.25 * c.pose.tailFan;
    const double w = s.bodyWidth;
    // The lambda shares one root for the whole tail; later calls lie on top of earlier ones, so
    // the order of the calls below decides which feather is in front.
    auto feather = [&](double angle, double l, double width, bool pointed, Rgba col) {
        outlined(
            c, [&] { featherPath(cr, root, angle, l, width, pointed); },
            [&] { fillFeather(cr, root, l, col); });
    };
    switch (s.tailShape) {
    case TailShape::Short:
        feather(0, len, w * 0.7, false, s.tail);
        break;
    case TailShape::Fan: {
        const int n = 5;
        for (int i = 0; i < n; ++i) {
            // t runs from -0.5 to 0.5, which gives angles of -28, -14, 0, 14 and 28 degrees before
            // fan is applied; the outermost feathers are 12.5 percent shorter than the middle one.
            const double t = static_cast<double>(i) / (n - 1) - 0.5;
            feather(rad(t * 56 * fan), len * (1 - std::abs(t) * 0.25), w * 0.38, false, s.tail);
        }
        break;
    }
    case TailShape::Fork:
        feather(rad(16 * fan), len, w * 0.3, true, s.tail);
        feather(rad(-16 * fan), len, w * 0.3, true, s.tail);
        // The short middle feather comes last and covers the place where the two prongs meet.
        feather(0, len * 0.45, w * 0.5, false, s.tail);
        break;
    case TailShape::Long:
        feather(rad(6 * fan), len * 0.85, w * 0.28, true, darken(s.tail, 0.1));
        feather(rad(-6 * fan), len * 0.85, w * 0.28, true, darken(s.tail, 0.1));
        feather(0, len, w * 0.32, true, s.tail);
        // Bars across the long feathers.
        setColor(cr, darken(s.tail, 0.4).withAlpha(0.55));
        cairo_set_line_width(cr, c.lw * 1.2);
        for (int i = 1; i <= 5; ++i) {
            // Bars lie at 0.27, 0.42, 0.57, 0.72 and 0.87 of the tail length. They are gathered
            // into one path and stroked together.
            const double y = root.y + len * (0.12 + 0.15 * i);
            cairo_move_to(cr, -w * 0.13, y);
            cairo_line_to(cr, w * 0.13, y);
        }
        cairo_stroke(cr);
        break;
    case TailShape::Streamers: {
        for (int side = -1; side <= 1; side += 2) {
            const double a = rad(side * 9 * fan);
            outlined(
                c,
                [&] {
                    cairo_save(cr);
                    cairo_translate(cr, root.x, root.y);
                    cairo_rotate(cr, a);
                    cairo_move_to(cr, -w * 0.05, 0);
                    cairo_curve_to(cr, -w * 0.05, len * 0.5, side * w * 0.12 - w * 0.04, len * 0.75,
                                   side * w * 0.1, len * 0.9);
                    // The arc joins onto the shaft with a straight line and ends where it began,
                    // so the shaft and the round tip form one closed shape with a single outline.
                    cairo_arc(cr, side * w * 0.1, len * 0.9, w * 0.13, 0, 2 * kPi);
                    cairo_curve_to(cr, side * w * 0.12 + w * 0.04, len * 0.75, w * 0.05, len * 0.5, w * 0.05,
                                   0);
                    cairo_close_path(cr);
                    cairo_restore(cr);
                },
                [&] { fillFeather(cr, root, len, s.tail); });
        }
        // These short feathers are painted after the streamers to cover their thin roots.
        for (int i = -2; i <= 2; ++i) {
            feather(rad(i * 14 * fan), len * 0.42, w * 0.32, false, s.wingTip);
        }
        break;
    }
    case TailShape::Flame: {
        const int n = 5;
        for (int i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / (n - 1) - 0.5;
            // The outer tongues are up to 25 percent shorter, and the sine changes the length by
            // up to 6 percent from frame to frame. Adding i shifts the phase, so the tongues do
            // not flicker in step.
            const double l = len * (1 - std::abs(t) * 0.5) * (1 + 0.06 * std::sin(c.pose.frame * 1.7 + i));
            // The blend factor is 0 for the middle tongue, 0.4 for its neighbours and 0.8 for the
            // outer two.
            const Rgba col = mix(s.tail, s.wingTip, std::abs(t) * 1.6);
            outlined(
                c,
                [&] {
                    cairo_save(cr);
                    cairo_translate(cr, root.x, root.y);
                    cairo_rotate(cr, rad(t * 60 * fan));
                    const double bw = w * 0.3;
                    // Sideways shift of the tip, at most 0.12 of the body width; the root stays
                    // fixed so the tongue bends instead of sliding.
                    const double wave = w * 0.12 * std::sin(c.pose.frame * 1.3 + i * 2.1);
                    cairo_move_to(cr, -bw * 0.5, 0);
                    cairo_curve_to(cr, -bw * 0.9, l * 0.4, wave - bw * 0.4, l * 0.7, wave, l);
                    cairo_curve_to(cr, wave + bw * 0.2, l * 0.6, bw * 0.9, l * 0.4, bw * 0.5, 0);
                    cairo_close_path(cr);
                    cairo_restore(cr);
                },
                [&] {
                    cairo_pattern_t* p = cairo_pattern_create_linear(0, root.y, 0, root.y + l);
                    cairo_pattern_add_color_stop_rgba(p, 0, col.r, col.g, col.b, 1);
                    cairo_pattern_add_color_stop_rgba(p, 1, palette::kGoldLight.r, palette::kGoldLight.g,
                                                      palette::kGoldLight.b, 1);
                    cairo_set_source(cr, p);
                    cairo_fill_preserve(cr);
                    cairo_pattern_destroy(p);
                });
        }
        break;
    }
    case TailShape::Ornate: {
        const int n = 7;
        for (int i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / (n - 1) - 0.5;
            const double a = rad(t * 80 * fan);
            const double l = len * (1 - std::abs(t) * 0.3);
            feather(a, l, w * 0.36, false, i % 2 == 0 ? s.tail : s.wingTip);
            // Same rotation as in featherPath applied to a point 78 percent down the feather: (0,
            // d) turned by a becomes (-d sin a, d cos a). If one of the two changes its angle
            // convention, the spots leave their feathers.
            const Pt spot = {root.x - std::sin(a) * l * 0.78, root.y + std::cos(a) * l * 0.78};
            // The spot is painted before the next feather, so a neighbour can overlap it just as
            // it overlaps the feather beneath.
            eyeSpot(cr, spot, w * 0.07);
        }
        break;
    }
    }
}

// ---------------------------------------------------------------------------------------------
// Body, head and its features

void paintLegs(const Canvas& c) {
    // Painted before the tail and the body. The legs therefore start hidden, and y1 is set beyond
    // the tail end so that the feet still show.
    cairo_t* cr = c.cr;
    const BirdSpec& s = c.s;
    const double y0 = tailRootY(s) - s.bodyLen * 0.1;
    const double y1 = tailRootY(s) + s.tailLen + s.bodyLen * 0.22;
    for (int side = -1; side <= 1; side += 2) {
        const double x = side * s.bodyWidth * 0.14;
        cairo_new_path(cr);
        cairo_move_to(cr, x, y0);
        cairo_line_to(cr, x * 1.2, y1);
        setColor(cr, palette::kOutline);
        cairo_set_line_width(cr, c.lw * 3.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // Two strokes on one path make an outlined line: dark at 3.2 lw, then leg colour at 1.4
        // lw, leaving 0.9 lw of edge on each side. The second stroke consumes the path, so the
        // toes begin with an empty one.
        cairo_stroke_preserve(cr);
        setColor(cr, s.legColor);
        cairo_set_line_width(cr, c.lw * 1.4);
        cairo_stroke(cr);
        // Toes.
        for (int t = -1; t <= 1; ++t) {
            cairo_move_to(cr, x * 1.2, y1);
            cairo_line_to(cr, x * 1.2 + t * s.bodyWidth * 0.07, y1 + s.bodyWidth * 0.12);
        }
        setColor(cr, palette::kOutline);
        cairo_set_line_width(cr, c.lw * 2.6);
        cairo_stroke_preserve(cr);
        setColor(cr, s.legColor);
        cairo_set_line_width(cr, c.lw * 1.0);
        cairo_stroke(cr);
    }
}

// Must come after the tail and wings and before the body, so that the egg lies over the tail while
// the body covers its front end. With bodyWidth 0.2 the radii are 0.12 and 0.15, and the centre is
// 0.0525 behind the tail root.
void paintEgg(const Canvas& c) {
    cairo_t* cr = c.cr;
    const BirdSpec& s = c.s;
    const double rx = s.bodyWidth * 0.6;
    const double ry = rx * 1.25;
    const Pt at = {0, tailRootY(s) + ry * 0.35};
    outlined(
        c, [&] { ellipsePath(cr, at.x, at.y, rx, ry); },
        [&] {
            radialFill(cr, at.x - rx * 0.35, at.y - ry * 0.4, ry * 1.6, palette::kGoldLight, palette::kGold,
                       palette::kGoldDeep);
        });
    // Shine and a sparkle so the egg reads as treasure even when small.
    ellipsePath(cr, at.x - rx * 0.35, at.y - ry * 0.35, rx * 0.22, ry * 0.3);
    setColor(cr, palette::kWhite.withAlpha(0.75));
    cairo_fill(cr);
    starPath(cr, at.x + rx * 0.45, at.y - ry * 0.55, rx * 0.32, rx * 0.08, 4);
    setColor(cr, palette::kWhite.withAlpha(0.95));
    cairo_fill(cr);
    // Feet gripping the egg.
    for (int side = -1; side <= 1; side += 2) {
        const Pt foot = {side * rx * 0.8, at.y - ry * 0.05};
        for (int t = 0; t < 3; ++t) {
            cairo_move_to(cr, foot.x, foot.y - ry * 0.3);
            // Three toes spread from one point to ends 0.18 ry in front of, level with and behind
            // the foot.
            cairo_line_to(cr, foot.x + side * rx * 0.12, foot.y + (t - 1) * ry * 0.18);
        }
        setColor(cr, palette::kOutline);
        cairo_set_line_width(cr, c.lw * 2.8);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
        setColor(cr, palette::kOrange);
        cairo_set_line_width(cr, c.lw * 1.2);
        cairo_stroke(cr);
    }
}

void paintBody(const Canvas& c) {
    cairo_t* cr = c.cr;
    const BirdSpec& s = c.s;
    const double cy = bodyCY(s);
    const double rx = s.bodyWidth / 2;
    const double ry = s.bodyLen / 2;
    outlined(
        c, [&] { ellipsePath(cr, 0, cy, rx, ry); },
        [&] {
            // The light centre lies towards the front left, the same side as on the head, so both
            // parts look lit from one direction.
            radialFill(cr, -rx * 0.4, cy - ry * 0.45, ry * 1.5, lighten(s.body, 0.3), s.body,
                       darken(s.body, 0.25));
            cairo_save(cr);
            // Keeps the breast wash and the sheen inside the body; the restore at the end of this
            // callback lifts the clip before the gem is drawn.
            cairo_clip_preserve(cr);
            // The breast shows at the front of the body.
            cairo_new_path(cr);
            // A soft wash rather than a shape, so it never reads as a mouth under the eyes.
            cairo_save(cr);
            cairo_translate(cr, 0, cy - ry * 0.3);
            // With this scale a unit circle becomes an ellipse of 0.75 rx by 0.6 ry, and the
            // radial gradient is stretched along with it.
            cairo_scale(cr, rx * 0.75, ry * 0.6);
            {
                cairo_pattern_t* wash = cairo_pattern_create_radial(0, 0, 0.2, 0, 0, 1);
                const Rgba b = s.belly;
                cairo_pattern_add_color_stop_rgba(wash, 0, b.r, b.g, b.b, 0.95);
                cairo_pattern_add_color_stop_rgba(wash, 1, b.r, b.g, b.b, 0);
                cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
                // Cairo fixes a pattern to the transform in force when the source is set, so this
                // has to happen while the canvas is still scaled.
                cairo_set_source(cr, wash);
                cairo_fill(cr);
                cairo_pattern_destroy(wash);
            }
            cairo_restore(cr);
            cairo_new_path(cr);
            // A soft sheen down the back.
            cairo_new_path(cr);
            ellipsePath(cr, -rx * 0.18, cy + ry * 0.1, rx * 0.22, ry * 0.5);
            setColor(cr, palette::kWhite.withAlpha(0.16));
            cairo_fill(cr);
            cairo_restore(cr);
        });
    if (s.golden) {
        // A gem on the breast.
        const double r = rx * 0.32;
        outlined(
            c,
            [&] {
                cairo_move_to(cr, 0, cy - ry * 0.38 - r);
                cairo_line_to(cr, r * 0.8, cy - ry * 0.38);
                cairo_line_to(cr, 0, cy - ry * 0.38 + r);
                cairo_line_to(cr, -r * 0.8, cy - ry * 0.38);
                cairo_close_path(cr);
            },
            [&] {
                fillLinear(cr, 0, cy - ry * 0.38 - r, 0, cy - ry * 0.38 + r, hex(0xff8aa8), hex(0xc8143c));
            });
    }
}

void paintNeck(const Canvas& c) {
    const BirdSpec& s = c.s;
    // Without a neck the head already overlaps the body, so there is nothing to bridge.
    if (s.neck <= 0) {
        return;
    }
    cairo_t* cr = c.cr;
    // The top lies at the head centre and the bottom 0.2 of bodyLen inside the body's front edge.
    // Both ends vanish because body and head are painted afterwards. The height works out as 0.2
    // bodyLen + neck - 0.35 headR, for example 0.08 + 0.1 - 0.035 = 0.145, and has to stay
    // positive.
    const double top = headCY(s);
    const double bottom = bodyCY(s) - s.bodyLen * 0.3;
    const double w = s.headR * 1.15;
    outlined(
        c, [&] { roundedRect(cr, -w / 2, top, w, bottom - top, w / 2); },
        [&] { fillLinear(cr, -w / 2, 0, w / 2, 0, lighten(s.head, 0.25), darken(s.head, 0.1)); });
}

void paintBeak(const Canvas& c) {
    cairo_t* cr = c.cr;
    const BirdSpec& s = c.s;
    const double hy = headCY(s);
    // The base lies inside the head circle, and the head is painted over it. Of beakLen, 0.22 head
    // radii are therefore hidden on the centre line: with headR 0.1 and beakLen 0.05 about 0.028
    // sticks out.
    const double base = hy - s.headR * 0.78;
    const double len = s.beakLen;
    const double hw = s.headR;
    // Widths are fractions of the head radius and lengths are fractions of beakLen, so either can
    // be tuned alone. The cases leave the shape open, and the shared close at the end joins its
    // two base corners.
    auto path = [&] {
        switch (s.beakShape) {
        case BeakShape::Cone:
            cairo_move_to(cr, -hw * 0.36, base + hw * 0.12);
            cairo_curve_to(cr, -hw * 0.3, base - len * 0.5, -hw * 0.08, base - len, 0, base - len);
            cairo_curve_to(cr, hw * 0.08, base - len, hw * 0.3, base - len * 0.5, hw * 0.36,
                           base + hw * 0.12);
            break;
        case BeakShape::Long:
            cairo_move_to(cr, -hw * 0.2, base + hw * 0.1);
            cairo_line_to(cr, -hw * 0.05, base - len);
            cairo_line_to(cr, hw * 0.05, base - len);
            cairo_line_to(cr, hw * 0.2, base + hw * 0.1);
            break;
        case BeakShape::Hook:
            cairo_move_to(cr, -hw * 0.42, base + hw * 0.15);
            cairo_curve_to(cr, -hw * 0.45, base - len * 0.7, -hw * 0.15, base - len * 1.05, 0, base - len);
            cairo_curve_to(cr, hw * 0.15, base - len * 1.05, hw * 0.45, base - len * 0.7, hw * 0.42,
                           base + hw * 0.15);
            break;
        case BeakShape::Flat:
            cairo_move_to(cr, -hw * 0.4, base + hw * 0.15);
            cairo_curve_to(cr, -hw * 0.42, base - len * 0.6, -hw * 0.5, base - len, 0, base - len);
            cairo_curve_to(cr, hw * 0.5, base - len, hw * 0.42, base - len * 0.6, hw * 0.4, base + hw * 0.15);
            break;
        case BeakShape::Huge:
            cairo_move_to(cr, -hw * 0.55, base + hw * 0.2);
            cairo_curve_to(cr, -hw * 0.6, base - len * 0.5, -hw * 0.3, base - len * 0.95, hw * 0.05,
                           base - len);
            cairo_curve_to(cr, hw * 0.35, base - len * 0.9, hw * 0.6, base - len * 0.5, hw * 0.55,
                           base + hw * 0.2);
            break;
        case BeakShape::Triangle:
            cairo_move_to(cr, -hw * 0.55, base + hw * 0.2);
            cairo_line_to(cr, 0, base - len);
            cairo_line_to(cr, hw * 0.55, base + hw * 0.2);
            break;
        }
        cairo_close_path(cr);
    };
    outlined(c, path, [&] {
        fillLinear(cr, 0, base + hw * 0.1, 0, base - len, lighten(s.beak, 0.15), s.beakTip);
        cairo_save(cr);
        // The band and the highlight are drawn as plain strokes wider or longer than needed, and
        // the clip trims them to the beak. This needs the beak path to be still current after the
        // gradient fill.
        cairo_clip_preserve(cr);
        if (s.beakShape == BeakShape::Triangle || s.beakShape == BeakShape::Huge) {
            // Bands of colour across the big beaks.
            setColor(cr, s.beakShape == BeakShape::Huge ? hex(0x4fb24a).withAlpha(0.9) : hex(0x3d6fb4));
            cairo_set_line_width(cr, len * 0.14);
            cairo_move_to(cr, -hw, base - len * 0.05);
            cairo_line_to(cr, hw, base - len * 0.05);
            cairo_stroke(cr);
        }
        // Ridge highlight.
        setColor(cr, palette::kWhite.withAlpha(0.45));
        cairo_set_line_width(cr, hw * 0.12);
        cairo_move_to(cr, -hw * 0.08, base);
        cairo_line_to(cr, -hw * 0.04, base - len * 0.7);
        cairo_stroke(cr);
        cairo_restore(cr);
    });
}

// paintHead calls this before the head for feathers that grow from behind it and after the head
// for shapes that lie on top. A new crest shape needs a case here and a place in one of
// paintHead's two conditions, or it is not drawn.
void paintCrest(const Canvas& c) {
    cairo_t* cr = c.cr;
    const BirdSpec& s = c.s;
    const double hy = headCY(s);
    const double r = s.headR;
    auto plume = [&](double angle, double len, double width, Rgba col) {
        // Plumes start at the head centre, and the head later covers the first r of their length.
        // A tuft feather of 1.35 r therefore shows 0.35 r.
        const Pt root = {0, hy};
        outlined(
            c, [&] { featherPath(cr, root, angle, len, width, true); },
            [&] { fillFeather(cr, root, len, col); });
    };
    switch (s.crestShape) {
    case CrestShape::None:
        break;
    case CrestShape::Tuft:
        // Three short feathers swept back over the neck.
        plume(rad(22), r * 1.35, r * 0.45, s.crest);
        plume(rad(-22), r * 1.35, r * 0.45, s.crest);
        plume(0, r * 1.6, r * 0.5, lighten(s.crest, 0.1));
        break;
    case CrestShape::Plume:
        for (int i = -2; i <= 2; ++i) {
            // Centred on 180 degrees, the fan points forwards from 132 to 228 degrees. The lengths
            // are 2.1 r in the middle, then 1.85 r and 1.6 r. The remainder test also works for
            // negative i, since -1 % 2 is -1 and not 0.
            plume(rad(180 + i * 24), r * (2.1 - std::abs(i) * 0.25), r * 0.42,
                  i % 2 == 0 ? s.crest : lighten(s.crest, 0.2));
        }
        break;
    case CrestShape::Flame:
        for (int i = -1; i <= 1; ++i) {
            // The sine sways each flame by up to 6 degrees around its place at 150, 180 or 210
            // degrees.
            plume(rad(180 + i * 30 + 6 * std::sin(c.pose.frame * 1.9 + i)), r * (1.7 - std::abs(i) * 0.35),
                  r * 0.5, i == 0 ? palette::kGoldLight : s.crest);
        }
        break;
    case CrestShape::Ears:
        for (int side = -1; side <= 1; side += 2) {
            outlined(
                c,
                [&] {
                    cairo_move_to(cr, side * r * 0.35, hy - r * 0.75);
                    cairo_line_to(cr, side * r * 0.95, hy - r * 1.45);
                    cairo_line_to(cr, side * r * 0.9, hy - r * 0.45);
                    cairo_close_path(cr);
                },
                [&] {
                    setColor(cr, s.crest);
                    cairo_fill_preserve(cr);
                });
        }
        break;
    case CrestShape::Cap:
        cairo_new_path(cr);
        ellipsePath(cr, 0, hy + r * 0.05, r * 0.5, r * 0.45);
        setColor(cr, s.crest);
        cairo_fill(cr);
        break;
    case CrestShape::Crown: {
        // A small crown on the brow, above the eyes.
        cairo_save(cr);
        // The three transforms shrink the crown around the head centre and move that centre 0.66 r
        // forwards. A point drawn at y = hy lands at hy - 0.66 r, and the middle spike at hy - 0.8
        // r lands at about hy - 1.16 r. The outline is stroked under the same scale and gets
        // thinner with it.
        cairo_translate(cr, 0, hy - r * 0.66);
        cairo_scale(cr, 0.62, 0.62);
        cairo_translate(cr, 0, -hy);
        const double y = hy;
        auto crown = [&] {
            cairo_move_to(cr, -r * 0.75, y + r * 0.35);
            cairo_line_to(cr, -r * 0.85, y - r * 0.55);
            cairo_line_to(cr, -r * 0.4, y - r * 0.15);
            cairo_line_to(cr, 0, y - r * 0.8);
            cairo_line_to(cr, r * 0.4, y - r * 0.15);
            cairo_line_to(cr, r * 0.85, y - r * 0.55);
            cairo_line_to(cr, r * 0.75, y + r * 0.35);
            cairo_close_path(cr);
        };
        outlined(c, crown, [&] {
            fillLinear(cr, 0, y - r * 0.8, 0, y + r * 0.35, palette::kGoldLight, palette::kGoldDeep);
        });
        for (int i = -1; i <= 1; ++i) {
            cairo_new_path(cr);
            cairo_arc(cr, i * r * 0.42, y + r * 0.08, r * 0.13, 0, 2 * kPi);
            setColor(cr, i == 0 ? hex(0xe8234a) : hex(0x2f9fe8));
            cairo_fill(cr);
        }
        cairo_restore(cr);
        break;
    }
    }
}

void dizzyEye(const Canvas& c, Pt at, double r, int frame) {
    cairo_t* cr = c.cr;
    cairo_new_path(cr);
    cairo_arc(cr, at.x, at.y, r, 0, 2 * kPi);
    setColor(cr, palette::kWhite);
    cairo_fill_preserve(cr);
    outline(cr, c.lw * 0.9);
    // A spiral that turns from frame to frame.
    cairo_new_path(cr);
    // A quarter turn per frame, so the spiral looks the same again after four frames.
    const double start = frame * kPi / 2;
    // Joins 41 points over two full turns while the radius grows from 0 to 0.8 r. The first
    // line_to acts as a move because the path is empty.
    for (int i = 0; i <= 40; ++i) {
        const double t = i / 40.0;
        const double a = start + t * 4 * kPi;
        const double rr = r * 0.8 * t;
        cairo_line_to(cr, at.x + rr * std::cos(a), at.y + rr * std::sin(a));
    }
    setColor(cr, palette::kOutline);
    // The lower limit tied to r keeps the spiral visible when the eye is large compared with the
    // outline.
    cairo_set_line_width(cr, std::max(c.lw * 0.8, r * 0.16));
    cairo_stroke(cr);
}

// The order matters: feather crests and beak go under the head circle, face discs and cheeks onto
// it, then ears, cap or crown, and the eyes last so that nothing on the head covers them.
void paintHead(const Canvas& c) {
    cairo_t* cr = c.cr;
    const BirdSpec& s = c.s;
    const double hy = headCY(s);
    const double r = s.headR;
    if (s.crestShape == CrestShape::Tuft || s.crestShape == CrestShape::Plume ||
        s.crestShape == CrestShape::Flame) {
        paintCrest(c);
    }
    paintBeak(c);
    outlined(
        c, [&] { cairo_arc(cr, 0, hy, r, 0, 2 * kPi); },
        [&] {
            radialFill(cr, -r * 0.4, hy - r * 0.45, r * 1.6, lighten(s.head, 0.35), s.head,
                       darken(s.head, 0.2));
        });
    if (s.owlFace) {
        for (int side = -1; side <= 1; side += 2) {
            cairo_new_path(cr);
            // The discs share their centres with the owl eyes below and are 0.5 r against 0.36 r
            // wide, so a pale rim of 0.14 r remains around the eye.
            cairo_arc(cr, side * r * 0.4, hy - r * 0.12, r * 0.5, 0, 2 * kPi);
            setColor(cr, lighten(s.belly, 0.2));
            cairo_fill(cr);
        }
    }
    if (s.cheek.a > 0) {
        for (int side = -1; side <= 1; side += 2) {
            cairo_new_path(cr);
            ellipsePath(cr, side * r * 0.6, hy + r * 0.2, r * 0.3, r * 0.22);
            setColor(cr, s.cheek);
            cairo_fill(cr);
        }
    }
    if (s.crestShape == CrestShape::Ears || s.crestShape == CrestShape::Cap ||
        s.crestShape == CrestShape::Crown) {
        paintCrest(c);
    }
    // Eyes sit on the sides of the head, seen from above; owls look ahead.
    const double er = s.owlFace ? r * 0.36 : r * 0.3;
    const double ex = s.owlFace ? r * 0.4 : r * 0.62;
    const double ey = hy - r * (s.owlFace ? 0.12 : 0.18);
    for (int side = -1; side <= 1; side += 2) {
        const Pt at = {side * ex, ey};
        if (c.pose.dizzy) {
            // The right eye runs one frame ahead, so the two spirals are a quarter turn apart.
            dizzyEye(c, at, er, c.pose.frame + (side > 0 ? 1 : 0));
            continue;
        }
        cairo_new_path(cr);
        cairo_arc(cr, at.x, at.y, er, 0, 2 * kPi);
        setColor(cr, s.owlFace ? palette::kGoldLight : palette::kWhite);
        cairo_fill_preserve(cr);
        outline(cr, c.lw * 0.9);
        cairo_new_path(cr);
        // The pupil is shifted slightly outwards and forwards, and with 0.62 er it still fits
        // inside the eye.
        cairo_arc(cr, at.x + side * er * 0.08, at.y - er * 0.2, er * 0.62, 0, 2 * kPi);
        setColor(cr, hex(0x24140c));
        cairo_fill(cr);
        // This offset is not multiplied by side, so both highlights lie on the same side of their
        // pupils, as light from one source would put them.
        cairo_arc(cr, at.x - er * 0.15, at.y - er * 0.42, er * 0.26, 0, 2 * kPi);
        setColor(cr, palette::kWhite);
        cairo_fill(cr);
    }
}

void paintLooseFeathers(const Canvas& c) {
    cairo_t* cr = c.cr;
    const BirdSpec& s = c.s;
    // Two feathers knocked loose, drifting to a new place on every frame.
    static constexpr Pt kSpots[4][2] = {{{0.36, -0.3}, {-0.38, 0.24}},
                                        {{0.3, 0.34}, {-0.34, -0.28}},
                                        {{-0.36, 0.06}, {0.38, -0.06}},
                                        {{0.05, 0.4}, {-0.26, -0.38}}};
    for (int i = 0; i < 2; ++i) {
        // The positions repeat every four frames, while the angle below keeps using the full frame
        // number. The frame must not be negative, because the remainder would then index outside
        // the table.
        const Pt at = kSpots[c.pose.frame % 4][i];
        const double a = rad(40 + 70 * c.pose.frame + 110 * i);
        // The minimum keeps the feathers recognisable for narrow birds.
        const double len = std::max(0.1, s.bodyWidth * 0.45);
        outlined(
            c, [&] { featherPath(cr, at, a, len, len * 0.4, true); },
            [&] {
                setColor(cr, i == 0 ? s.wing : s.body);
                cairo_fill_preserve(cr);
            });
    }
    // Impact stars.
    for (int i = 0; i < 3; ++i) {
        // Three stars 120 degrees apart on a circle of radius 0.34, turning by 50 degrees per
        // frame.
        const double a = rad(c.pose.frame * 50 + i * 120);
        cairo_new_path(cr);
        starPath(cr, 0.34 * std::cos(a), 0.34 * std::sin(a), 0.06, 0.022, 4);
        setColor(cr, palette::kGoldLight);
        cairo_fill_preserve(cr);
        outline(cr, c.lw * 0.7);
    }
}

void paintSparkles(const Canvas& c) {
    cairo_t* cr = c.cr;
    static constexpr Pt kSpots[] = {{-0.3, -0.3}, {0.33, -0.2}, {0.36, 0.3}, {-0.33, 0.34}};
    for (int i = 0; i < 4; ++i) {
        // Different phases make the sparkles twinkle one after another. Their radius stays between
        // 0.015 and 0.055, so it never reaches zero.
        const double phase = std::sin(c.pose.frame * 1.1 + i * 1.7);
        const double r = 0.035 + 0.02 * phase;
        cairo_new_path(cr);
        starPath(cr, kSpots[i].x, kSpots[i].y, r, r * 0.28, 4);
        setColor(cr, palette::kWhite.withAlpha(0.95));
        cairo_fill(cr);
        softGlow(cr, kSpots[i].x, kSpots[i].y, r * 1.4, palette::kGoldLight.withAlpha(0.5));
    }
}

} // namespace

// One wing beat over count frames. With count 8, frame 0 has lift 0, span 1 and fold 0; frame 2
// has lift 1, span 0.56 and fold 0.2; frame 4 has lift 0, span 1 and fold 0.4. Frame 8 would give
// the values of frame 0 again, so the beat loops smoothly.
BirdPose flightPose(int frame, int count) {
    // A count of zero or less is treated as 1, which avoids dividing by zero.
    const double p = 2 * kPi * frame / std::max(1, count);
    BirdPose pose;
    const double lift = std::sin(p);
    // Seen from above, a raised wing and a lowered wing both look shorter, hence the absolute
    // value.
    const double span = 1 - 0.44 * std::abs(lift);
    pose.rightSpan = span;
    pose.leftSpan = span;
    pose.lift = lift;
    // Fold is 0 at the start of the beat and peaks at 0.4 halfway, so the downward half begins
    // with swept, shortened wings.
    pose.fold = 0.4 * (1 - std::cos(p)) / 2;
    pose.tailFan = std::cos(p);
    pose.frame = frame;
    return pose;
}

// Four fixed poses in turn, with the tilt changing side and one wing shorter than the other. The
// tables are indexed by the remainder, so frame must not be negative.
BirdPose strugglePose(int frame) {
    static constexpr double kTilt[4] = {16, -12, 10, -16};
    static constexpr double kRight[4] = {0.55, 1.0, 0.7, 0.9};
    static constexpr double kLeft[4] = {1.0, 0.5, 0.95, 0.6};
    BirdPose pose;
    pose.tiltDeg = kTilt[frame % 4];
    pose.rightSpan = kRight[frame % 4];
    pose.leftSpan = kLeft[frame % 4];
    pose.lift = frame % 2 == 0 ? 0.6 : -0.5;
    pose.fold = 0.25;
    pose.tailFan = frame % 2 == 0 ? 1 : -1;
    pose.dizzy = true;
    // The full frame number is kept, not the remainder, so the effects in paintLooseFeathers can
    // turn on beyond four frames.
    pose.frame = frame;
    return pose;
}

// Draws one bird into the square from (0, 0) to (size, size) of the caller's current space; size
// must be positive. The caller's transform and drawing state come back at the end, but a path the
// caller had begun is lost, as cairo does not save paths.
void paintBird(cairo_t* cr, double size, const BirdSpec& bird, const BirdPose& pose) {
    cairo_save(cr);
    cairo_translate(cr, size / 2, size / 2);
    cairo_scale(cr, size, size);
    // The outline is chosen in pixels and then converted to canvas units. Size 48 would give 0.96
    // and is raised to 1.4, size 100 gives 2, and size 256 would give 5.12 and is cut to 3. Small
    // birds keep a visible edge and large ones do not get a heavy one.
    const double outlinePx = std::clamp(size * 0.02, 1.4, 3.0);
    const Canvas c{cr, outlinePx / size, bird, pose};
    if (bird.golden && !pose.dizzy) {
        // Painted before the rotation and the shrink, so the glow stays upright and full size
        // behind the bird.
        softGlow(cr, 0, 0.02, 0.42, palette::kGoldLight.withAlpha(0.28));
    }
    cairo_rotate(cr, rad(pose.tiltDeg));
    // The largest pose must stay inside the frame: shrink a little around the centre.
    cairo_scale(cr, 0.94, 0.94);
    // From here on the order of calls is the stacking order, from the lowest part to the highest.
    if (bird.legs) {
        paintLegs(c);
    }
    paintTail(c);
    paintWings(c);
    if (bird.carriesEgg) {
        paintEgg(c);
    }
    // The body's soft shadow on the wings and tail gives the bird some depth.
    {
        const double cy = bodyCY(bird);
        cairo_save(cr);
        cairo_translate(cr, 0.012, cy + 0.015);
        // The shadow is a little larger than the body, 0.62 against 0.5 of its width and 0.56
        // against 0.5 of its length, so its soft rim shows around the body painted next. It fades
        // from 0.6 of its radius outwards, which leaves an alpha of about 0.15 at the side edge of
        // the body, before the small offset.
        cairo_scale(cr, bird.bodyWidth * 0.62, bird.bodyLen * 0.56);
        cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0.6, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(p, 0, palette::kOutline.r, palette::kOutline.g, palette::kOutline.b,
                                          0.3);
        cairo_pattern_add_color_stop_rgba(p, 1, palette::kOutline.r, palette::kOutline.g, palette::kOutline.b,
                                          0);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_restore(cr);
    }
    paintNeck(c);
    paintBody(c);
    paintHead(c);
    // Dizziness wins over gold: a struggling golden bird gets loose feathers and no sparkles,
    // matching the glow it was denied above.
    if (pose.dizzy) {
        paintLooseFeathers(c);
    } else if (bird.golden) {
        paintSparkles(c);
    }
    cairo_restore(cr);
}

} // namespace assetgen
