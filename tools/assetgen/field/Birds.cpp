/*
 * Registers the bird animation frames through addFrame, each as a name, a pixel size and a paint
 * callback: for each kind a flight loop and then a struggle loop, and after them a larger flight
 * loop for the menu. The callbacks keep references to the specs from birdSpec, so those specs must
 * stay valid for as long as a callback can run.
 */
#include "tools/assetgen/core/Art.h"
#include "tools/assetgen/field/BirdPainter.h"
#include "tools/assetgen/field/FieldParts.h"

#include <array>
#include <string>

namespace assetgen {
namespace {

// Flight-animation frames per kind, as the game plays them.
constexpr std::array<int, 20> kFlightFrames = {4, 6, 6, 6, 5, 6, 6, 5, 6, 6, 6, 6, 7, 5, 5, 4, 6, 6, 6, 8};
constexpr int kStruggleFrames = 4;

// The main menu flies kind 2 only, larger than in the hunt since it is scenery there.
constexpr int kMenuKind = 2;
constexpr int kMenuBirdSize = 96;

// Base fish, kind 2, anim 1, frame 3 gives fish_2_1_3.png; anim 0 is flight and 1 is struggling.
std::string frameName(const char* base, int kind, int anim, int frame) {
    return std::string(base) + "_" + std::to_string(kind) + "_" + std::to_string(anim) + "_" +
           std::to_string(frame) + ".png";
}

} // namespace

void registerBirds() {
    for (int kind = 0; kind < 20; ++kind) {
        const BirdSpec& bird = birdSpec(kind);
        const int n = kFlightFrames[static_cast<size_t>(kind)];
        for (int f = 0; f < n; ++f) {
            addFrame(
                frameName("fish", kind, 0, f), bird.size, bird.size,
                [&bird, f, n](cairo_t* cr, double w, double) { paintBird(cr, w, bird, flightPose(f, n)); });
        }
        for (int f = 0; f < kStruggleFrames; ++f) {
            addFrame(frameName("fish", kind, 1, f), bird.size, bird.size,
                     [&bird, f](cairo_t* cr, double w, double) { paintBird(cr, w, bird, strugglePose(f)); });
        }
    }
    const BirdSpec& menu = birdSpec(kMenuKind);
    // The menu loop shares the hunt's frame count, so both show the same poses.
    const int n = kFlightFrames[kMenuKind];
    for (int f = 0; f < n; ++f) {
        addFrame(frameName("menu_bird", kMenuKind, 0, f), kMenuBirdSize, kMenuBirdSize,
                 [&menu, f, n](cairo_t* cr, double w, double) { paintBird(cr, w, menu, flightPose(f, n)); });
    }
}

} // namespace assetgen
