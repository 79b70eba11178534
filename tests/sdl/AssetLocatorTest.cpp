// Where the program looks for its assets: beside itself, then beside its install prefix.
#include "desktop/AssetLocator.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace plumewing {
namespace {

namespace fs = std::filesystem;

// Each test gets its own empty install tree in the temp folder. The process id in the name keeps
// concurrent runs apart, and the first removal clears anything an earlier run left under the same
// id.
struct AssetLocatorTest : ::testing::Test {
    AssetLocatorTest()
        : prefix(fs::temp_directory_path() / ("plumewing_prefix_" + std::to_string(::getpid()))) {
        fs::remove_all(prefix);
        fs::create_directories(prefix / "bin");
    }
    ~AssetLocatorTest() override { fs::remove_all(prefix); }

    // Both files matter: with only one of them the folder is not accepted, as the second test
    // shows. The contents are dummy text, so these tests cover presence, not parsing.
    static void fillAssets(const fs::path& folder) {
        fs::create_directories(folder / "fonts");
        std::ofstream(folder / "ktgameinfo_en.plist") << "<plist/>";
        std::ofstream(folder / "fonts/font_fzcyt.ttf") << "font";
    }
    // The trailing slash is part of the contract, since results are compared as plain strings.
    std::string bin() const { return (prefix / "bin").string() + "/"; }

    fs::path prefix;
};

TEST_F(AssetLocatorTest, AProgramInstalledToAnyPrefixFindsThatPrefixsDataFolder) {
    const fs::path installed = prefix / "share/plumewing";
    fillAssets(installed);
    const AssetSearch search = findAssetFolder(bin());
    EXPECT_EQ(search.found, installed.string() + "/");
    // Asserted, not expected, because the next line indexes the list.
    ASSERT_GE(search.searched.size(), 2u);
    EXPECT_EQ(search.searched[0], bin() + "assets/");
}

TEST_F(AssetLocatorTest, AnAssetsFolderBesideTheProgramComesFirstAndHalfAFolderDoesNotCount) {
    fillAssets(prefix / "share/plumewing");
    fillAssets(prefix / "bin/assets");
    EXPECT_EQ(findAssetFolder(bin()).found, bin() + "assets/");

    // The plist stays behind, so the folder exists but is incomplete, and the search must fall
    // through to the share folder.
    fs::remove(prefix / "bin/assets/fonts/font_fzcyt.ttf");
    EXPECT_FALSE(holdsAssets(bin() + "assets/"));
    EXPECT_EQ(findAssetFolder(bin()).found, (prefix / "share/plumewing").string() + "/");
}

} // namespace
} // namespace plumewing
