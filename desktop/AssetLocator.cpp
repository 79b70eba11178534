/*
 * Lists the candidate folders as paths ending in '/', then takes the first one that passes
 * holdsAssets. When none passes, found stays empty while searched still names the candidates.
 */
#include "desktop/AssetLocator.h"

#include <array>
#include <filesystem>
#include <system_error>

namespace plumewing {
namespace {

constexpr std::array kMarkerFiles = {"ktgameinfo_en.plist", "fonts/font_fzcyt.ttf"};

std::string withSlash(std::string folder) {
    // An empty name stays empty, since adding a slash would turn it into the root folder.
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

} // namespace

bool holdsAssets(const std::string& folder) {
    // With an error code the check does not throw: a missing or unreadable path simply counts as
    // no marker file.
    std::error_code ec;
    for (const char* marker : kMarkerFiles) {
        if (!std::filesystem::is_regular_file(std::filesystem::path(folder) / marker, ec)) {
            return false;
        }
    }
    return true;
}

AssetSearch findAssetFolder(const std::string& programFolder) {
    AssetSearch search;
    if (!programFolder.empty()) {
        search.searched.push_back(withSlash(withSlash(programFolder) + "assets"));
        // An installed program finds its data beside its own prefix, wherever it was installed to.
        search.searched.push_back(
            withSlash((std::filesystem::path(withSlash(programFolder)) / "../share/plumewing")
                          .lexically_normal()
                          .string()));
    }
    search.searched.push_back(withSlash(PLUMEWING_BUILD_ASSET_DIR));
    search.searched.push_back(withSlash(PLUMEWING_INSTALLED_ASSET_DIR));
    for (const std::string& folder : search.searched) {
        if (holdsAssets(folder)) {
            search.found = folder;
            break;
        }
    }
    return search;
}

} // namespace plumewing
