// Every sound effect and music loop, synthesised and written under outDir/sound/.
#pragma once

#include <filesystem>

namespace assetgen {

// Throws std::runtime_error with a clear message when a sound cannot be produced (for example the
// MP3 encoder is missing); the caller then writes nothing.
void generateSounds(const std::filesystem::path& outDir);

} // namespace assetgen
