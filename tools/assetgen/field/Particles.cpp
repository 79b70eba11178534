// Particle textures (white and soft, since every preset tints them) and the particle file of the
// field's bottom layer: a slow drift of twinkling motes just above the bottom bar.
#include "tools/assetgen/core/Art.h"
#include "tools/assetgen/core/Picture.h"
#include "tools/assetgen/core/Style.h"
#include "tools/assetgen/field/FieldParts.h"
#include "tools/assetgen/pack/PlistWriter.h"

#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kTexture = 64;

void sparkle(cairo_t* cr, double w) {
    const double c = w / 2;
    softGlow(cr, c, c, c * 0.9, palette::kWhite.withAlpha(0.55));
    cairo_new_path(cr);
    // Eight corners alternate between a long and a short radius, which makes four thin points, the
    // first straight up. With no current point, the first cairo_line_to acts as a move.
    for (int i = 0; i < 8; ++i) {
        const double a = -kPi / 2 + i * kPi / 4;
        const double r = (i % 2 == 0) ? c * 0.98 : c * 0.16;
        cairo_line_to(cr, c + r * std::cos(a), c + r * std::sin(a));
    }
    cairo_close_path(cr);
    setColor(cr, palette::kWhite);
    cairo_fill(cr);
    softGlow(cr, c, c, c * 0.3, palette::kWhite);
}

void fivePointed(cairo_t* cr, double w) {
    const double c = w / 2;
    softGlow(cr, c, c, c, palette::kWhite.withAlpha(0.35));
    cairo_new_path(cr);
    // The star's circle spans 0.20c to 1.92c vertically, so the lowered centre still leaves it
    // inside the texture.
    starPath(cr, c, c * 1.06, c * 0.86, c * 0.36, 5);
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, c * 0.86);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
    // Opaque grey rather than lower alpha: a tint that multiplies the texture comes out darker
    // towards the tips, which stay solid.
    cairo_pattern_add_color_stop_rgba(p, 1, 0.82, 0.82, 0.82, 1);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A soft puff with a wavering edge, denser at the heart.
void puff(cairo_t* cr, double w) {
    // The puff gets a surface of its own so that the blur works on it alone, before it is
    // composited onto cr.
    Picture pic;
    pic.w = pic.h = static_cast<int>(w);
    pic.px.assign(static_cast<size_t>(pic.w) * static_cast<size_t>(pic.h), 0);
    cairo_surface_t* s = surfaceFor(pic);
    cairo_t* pc = cairo_create(s);
    const double c = w / 2;
    cairo_new_path(pc);
    for (int i = 0; i <= 64; ++i) {
        const double a = 2 * kPi * i / 64;
        // Whole-number frequencies 5 and 3 make the edge meet itself at a full turn without a
        // step. The radius stays between 0.46c and 0.78c, about 15 to 25 pixels of 32, which
        // leaves a margin for the blur to spread into.
        const double r = c * (0.62 + 0.1 * std::sin(a * 5) + 0.06 * std::sin(a * 3 + 1));
        cairo_line_to(pc, c + r * std::cos(a), c + r * std::sin(a));
    }
    cairo_close_path(pc);
    setColor(pc, palette::kWhite.withAlpha(0.75));
    cairo_fill(pc);
    softGlow(pc, c, c, c * 0.5, palette::kWhite);
    // Drawing ends here, before blurSurface works on the pixels; s itself must live on until it
    // has been painted.
    cairo_destroy(pc);
    blurSurface(s, 10);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(s);
}

std::string motesFile() {
    PlistWriter p;
    p.beginDict();
    p.entryInt("emitterType", 0);
    // The cap sits just above the average load: 12 motes a second living 5.5 seconds makes about
    // 66 alive at once. Raising the rate or the lifespan means raising this too.
    p.entryInt("maxParticles", 70);
    p.entryReal("duration", -1);
    p.entryReal("emissionRate", 12);
    p.entryReal("particleLifespan", 5.5);
    p.entryReal("particleLifespanVariance", 2);
    // With the variance this spans 55 to 125 degrees, at speeds from 7 to 25.
    p.entryReal("angle", 90);
    p.entryReal("angleVariance", 35);
    p.entryReal("speed", 16);
    p.entryReal("speedVariance", 9);
    p.entryReal("gravityx", 6);
    p.entryReal("gravityy", 2);
    p.entryReal("radialAcceleration", 0);
    p.entryReal("radialAccelVariance", 0);
    p.entryReal("tangentialAcceleration", 0);
    p.entryReal("tangentialAccelVariance", 4);
    // Spread over the whole width, hugging the bottom of the field.
    p.entryReal("sourcePositionVariancex", 600);
    p.entryReal("sourcePositionVariancey", 40);
    // Sizes start between 5 and 19 and end between 2 and 6, so on average a mote shrinks to a
    // third as it ages.
    p.entryReal("startParticleSize", 12);
    p.entryReal("startParticleSizeVariance", 7);
    p.entryReal("finishParticleSize", 4);
    p.entryReal("finishParticleSizeVariance", 2);
    p.entryReal("rotationStart", 0);
    p.entryReal("rotationStartVariance", 45);
    p.entryReal("rotationEnd", 180);
    p.entryReal("rotationEndVariance", 90);
    p.entryReal("startColorRed", 1);
    p.entryReal("startColorGreen", 0.96);
    p.entryReal("startColorBlue", 0.78);
    // Alpha starts between 0.55 and 0.95. It ends at 0 with no variance, so each mote has faded
    // out by the time it is removed and none pops out of view.
    p.entryReal("startColorAlpha", 0.75);
    p.entryReal("startColorVarianceRed", 0);
    // 0.96 plus 0.04 just reaches 1, so the green channel stays in range.
    p.entryReal("startColorVarianceGreen", 0.04);
    p.entryReal("startColorVarianceBlue", 0.15);
    p.entryReal("startColorVarianceAlpha", 0.2);
    p.entryReal("finishColorRed", 1);
    p.entryReal("finishColorGreen", 0.88);
    p.entryReal("finishColorBlue", 0.6);
    p.entryReal("finishColorAlpha", 0);
    p.entryReal("finishColorVarianceRed", 0);
    p.entryReal("finishColorVarianceGreen", 0);
    p.entryReal("finishColorVarianceBlue", 0);
    p.entryReal("finishColorVarianceAlpha", 0);
    p.entryBool("blendAdditive", true);
    p.entryInt("positionType", 0);
    // This must match the name under which registerParticles adds the sparkle, without its folder;
    // rename both together.
    p.entry("textureFileName", "particle_star.png");
    p.endDict();
    return p.finish();
}

} // namespace

void registerParticles() {
    addImage("particles/particle_star.png", kTexture, kTexture,
             [](cairo_t* cr, double w, double) { sparkle(cr, w); });
    addImage("particles/particle_five_pointed.png", kTexture, kTexture,
             [](cairo_t* cr, double w, double) { fivePointed(cr, w); });
    addImage("particles/particle_fire.png", kTexture, kTexture,
             [](cairo_t* cr, double w, double) { puff(cr, w); });
    // Unlike the textures, which are handed over as painters, the text is built here at
    // registration.
    addFile("particles/dot.plist", motesFile());
}

} // namespace assetgen
