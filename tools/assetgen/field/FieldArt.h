// The hunting field's art: birds, cannons, bullets, nets, lightning, coins, eggs, skill bursts,
// backgrounds, the bottom bar, particle textures and files, and the application icon.
#pragma once

namespace assetgen {

void registerFieldArt();

} // namespace assetgen
