// The browser build ships the game's font cut down to the characters the game can show
// (tools/fontsubset). A character of a text table, or one the code writes itself, that the cut font
// lacks would be drawn as nothing in the browser only: this catches it on every build, with no
// browser, by reading the tables the way the game reads them and the font the way a backend does.
#include "engine/core/assets/FileUtils.h"
#include "engine/core/render/TextLayout.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace {

namespace fs = std::filesystem;

struct Font {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    bool ok = false;

    explicit Font(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        const int offset = bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(bytes.data(), 0);
        ok = offset >= 0 && stbtt_InitFont(&info, bytes.data(), offset) != 0;
    }
    bool draws(char32_t c) const { return stbtt_FindGlyphIndex(&info, static_cast<int>(c)) != 0; }
};

void collect(const plume::Value& value, std::set<char32_t>& out) {
    switch (value.getType()) {
    case plume::Value::Type::STRING: {
        const std::string text = value.asString();
        for (std::size_t pos = 0; pos < text.size();) {
            out.insert(plume::decodeUtf8(text, pos));
        }
        break;
    }
    case plume::Value::Type::MAP:
        for (const auto& [key, item] : value.asValueMap()) {
            collect(item, out);
        }
        break;
    case plume::Value::Type::VECTOR:
        for (const plume::Value& item : value.asValueVector()) {
            collect(item, out);
        }
        break;
    default:
        break;
    }
}

// Every character the game can put in a label: each text table's, in every language shipped, and
// printable ASCII, which holds what the code writes by itself (numbers, levels, the platform side's
// English stand-ins).
std::set<char32_t> charactersTheGameShows(std::size_t& tablesRead) {
    std::set<char32_t> characters;
    for (char32_t c = 0x20; c < 0x7F; ++c) {
        characters.insert(c);
    }
    tablesRead = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(PLUME_SOURCE_DIR) / "assets")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("ktgameinfo_", 0) != 0 || entry.path().extension() != ".plist") {
            continue;
        }
        ++tablesRead;
        const plume::ValueMap table =
            plume::FileUtils::getInstance().getValueMapFromFile(entry.path().string());
        EXPECT_FALSE(table.empty()) << name << " reads as empty";
        for (const auto& [key, value] : table) {
            collect(value, characters);
        }
    }
    // Line breaks are layout, not glyphs.
    characters.erase(U'\n');
    characters.erase(U'\r');
    return characters;
}

std::string codePoint(char32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

TEST(WebFontSubset, HoldsEveryCharacterOfEveryTextTableAndOfTheCode) {
    const Font subset(PLUME_WEB_FONT);
    const Font full(PLUME_FULL_FONT);
    ASSERT_TRUE(subset.ok) << PLUME_WEB_FONT << " is not a font";
    ASSERT_TRUE(full.ok) << PLUME_FULL_FONT << " is not a font";
    std::size_t tables = 0;
    const std::set<char32_t> characters = charactersTheGameShows(tables);
    EXPECT_GE(tables, 6u) << "the text tables were not found";
    std::vector<std::string> missing;
    std::vector<std::string> notInTheFont;
    for (const char32_t c : characters) {
        if (!full.draws(c)) {
            notInTheFont.push_back(codePoint(c)); // the desktop cannot draw it either
        } else if (!subset.draws(c)) {
            missing.push_back(codePoint(c));
        }
    }
    EXPECT_TRUE(missing.empty()) << missing.size()
                                 << " characters of the game are missing from the browser's font, "
                                 << "the first " << missing.front();
    EXPECT_TRUE(notInTheFont.empty())
        << notInTheFont.size() << " characters of the text tables are in no font the "
        << "game ships, the first " << notInTheFont.front();
}

TEST(WebFontSubset, IsACutAndNotTheWholeFont) {
    const auto cut = fs::file_size(PLUME_WEB_FONT);
    const auto whole = fs::file_size(PLUME_FULL_FONT);
    EXPECT_LT(cut * 10, whole) << "the browser's font is " << cut << " bytes of the full " << whole;
}

} // namespace
