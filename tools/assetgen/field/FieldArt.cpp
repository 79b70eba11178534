/*
 * Single entry point that registers the field art; it runs eight group registrations in turn, so a
 * new group needs a call here.
 */
#include "tools/assetgen/field/FieldArt.h"

#include "tools/assetgen/field/FieldParts.h"

namespace assetgen {

void registerFieldArt() {
    registerBirds();
    registerCannons();
    registerLightning();
    registerRewards();
    registerSkillBursts();
    registerBackgrounds();
    registerParticles();
    registerAppIcon();
}

} // namespace assetgen
