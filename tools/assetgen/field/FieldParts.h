// The groups of field art; registerFieldArt() calls each once.
#pragma once

namespace assetgen {

void registerBirds();
void registerCannons();
void registerLightning();
void registerRewards();
void registerSkillBursts();
void registerBackgrounds();
void registerParticles();
void registerAppIcon();

} // namespace assetgen
