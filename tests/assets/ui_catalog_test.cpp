// The interface art as written to the asset folder: every frame in the sheet the screens load it
// from, the localized switch pictures in both languages, and digit strips the label atlas can cut.
#include "engine/core/assets/FileUtils.h"
#include "tools/assetgen/ui/UiCatalog.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using plume::FileUtils;
using plume::ValueMap;

// Each test reads sheets through the game's own file reader, with the asset folder as the only
// search path. GoogleTest builds a new fixture for each test, so the sheet cache starts empty
// every time.
class UiCatalogTest : public ::testing::Test {
  protected:
    void SetUp() override { FileUtils::getInstance().setSearchPaths({PLUME_ASSET_DIR}); }
    void TearDown() override { FileUtils::getInstance().resetForTests(); }

    // The frame names of res/<sheet>.plist.
    const std::set<std::string>& framesOf(const std::string& sheet) {
        auto it = _sheets.find(sheet);
        // A sheet is read once and then served from the cache. If its root holds no map under
        // "frames", an empty set is cached and every lookup in that sheet reports the frame as
        // missing.
        if (it == _sheets.end()) {
            std::set<std::string> names;
            const ValueMap root = FileUtils::getInstance().getValueMapFromFile("res/" + sheet + ".plist");
            const plume::Value& frames = plume::valueForKey(root, "frames");
            if (frames.getType() == plume::Value::Type::MAP) {
                for (const auto& [name, value] : frames.asValueMap()) {
                    names.insert(name);
                }
            }
            it = _sheets.emplace(sheet, std::move(names)).first;
        }
        // Returning a reference is fine here because std::map keeps its elements in place when
        // later sheets are added.
        return it->second;
    }

    std::map<std::string, std::set<std::string>> _sheets;
};

// Gives the sheet of the first catalog row that names the frame, or an empty string when no row
// does.
std::string sheetOf(const std::string& frame) {
    for (const auto& row : assetgen::ui::kUiFrameRows) {
        if (frame == row.frame) {
            return row.sheet;
        }
    }
    return "";
}

TEST_F(UiCatalogTest, EveryFrameIsInTheSheetItIsPlacedIn) {
    for (const auto& row : assetgen::ui::kUiFrameRows) {
        EXPECT_TRUE(framesOf(row.sheet).contains(row.frame))
            << row.frame << " missing from res/" << row.sheet;
    }
}

// Pictures shown over whatever scene runs must live in the sheet that is never released.
TEST_F(UiCatalogTest, OverlaysOfEverySceneAreInTheCommonSheet) {
    for (const char* frame : {"prompt_bg.png", "btn_close_nor.png", "btn_close_dow.png", "normal_btn_nor.png",
                              "normal_btn_dow.png", "achieve_item_bg_act.png", "pause_panel.png",
                              "switch_bg.png", "free_gold_nor.png", "free_gold_dow.png"}) {
        EXPECT_EQ(sheetOf(frame), "common") << frame;
    }
}

// Every language with a text table of its own has its own picture of each localized frame, in the
// sheet of the plain (Chinese) one: a switch must never say "ON" on a Russian screen.
TEST_F(UiCatalogTest, LocalizedPicturesExistForEveryShippedLanguageSideBySide) {
    std::vector<std::string> suffixes;
    for (const auto& entry : std::filesystem::directory_iterator(PLUME_ASSET_DIR)) {
        const std::string name = entry.path().filename().string();
        const std::string prefix = "ktgameinfo_";
        if (name.starts_with(prefix) && name.ends_with(".plist") && name != "ktgameinfo_zh.plist") {
            suffixes.push_back("_" + name.substr(prefix.size(), name.size() - prefix.size() - 6));
        }
    }
    ASSERT_GE(suffixes.size(), 5u);
    for (const char* base : assetgen::ui::kLocalizedFrames) {
        ASSERT_FALSE(sheetOf(base).empty()) << base;
        for (const std::string& suffix : suffixes) {
            const std::string variant = std::string(base).substr(0, std::strlen(base) - 4) + suffix + ".png";
            EXPECT_EQ(sheetOf(base), sheetOf(variant)) << variant;
            EXPECT_TRUE(framesOf(sheetOf(base)).contains(variant)) << variant;
        }
    }
}

TEST_F(UiCatalogTest, SingleImagesExistAndDigitStripsSplitIntoTenEqualGlyphs) {
    for (const char* path : assetgen::ui::kUiImagePaths) {
        const std::vector<std::uint8_t> png = FileUtils::getInstance().getDataFromFile(path);
        // A PNG has 8 signature bytes, then the length and type of the IHDR chunk, then width at
        // byte 16 and height at byte 20. So 24 bytes cover both sizes.
        ASSERT_GE(png.size(), 24u) << path;
        // PNG numbers are big-endian. Each byte is widened to 32 unsigned bits before the shift,
        // so a high byte of 0x80 or more does not overflow a signed int.
        const auto be32 = [&](size_t at) {
            return (std::uint32_t{png[at]} << 24) | (std::uint32_t{png[at + 1]} << 16) |
                   (std::uint32_t{png[at + 2]} << 8) | std::uint32_t{png[at + 3]};
        };
        const std::uint32_t width = be32(16);
        if (std::string(path).ends_with("_num.png") || std::string(path).ends_with("_nums.png")) {
            // A strip 250 wide gives ten glyphs of 25, while 254 would leave 4 columns over.
            EXPECT_EQ(width % 10, 0u) << path << " is " << width << " wide";
        }
    }
}

} // namespace
