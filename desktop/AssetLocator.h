// AssetLocator.h -- finds the folder that holds the game's assets.
//
// Looked for, in order: an "assets" folder next to the program (a copied or unpacked build), the
// data folder of the prefix the program sits in (<prefix>/games/plumewing, or bin/, ->
// <prefix>/share/plumewing: an install to any prefix), the build tree's asset folder (running from
// the build), and the data folder the build was configured to install to. A folder counts when it
// holds the English text table and the font, the two files every screen needs.
#pragma once

#include <string>
#include <vector>

namespace plumewing {

struct AssetSearch {
    std::string found;                 // with a trailing '/'; empty when no candidate has the assets
    std::vector<std::string> searched; // every folder looked at, in order
};

AssetSearch findAssetFolder(const std::string& programFolder);
// True when `folder` holds the files that mark an asset folder.
bool holdsAssets(const std::string& folder);

} // namespace plumewing
