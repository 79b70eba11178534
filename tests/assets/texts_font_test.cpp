// The label font as the build installs it: fonts/font_fzcyt.ttf is a TrueType font (or collection,
// opened at face 0) whose character map covers every character of every text table, so no label
// in any language shows an empty box.
#include "engine/core/assets/FileUtils.h"
#include "toolkit/TextLanguages.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

std::uint32_t be32(const Bytes& b, std::size_t at) {
    return static_cast<std::uint32_t>(b.at(at)) << 24 | b.at(at + 1) << 16 | b.at(at + 2) << 8 | b.at(at + 3);
}
std::uint16_t be16(const Bytes& b, std::size_t at) {
    return static_cast<std::uint16_t>(b.at(at) << 8 | b.at(at + 1));
}

// The character map of face 0: the Unicode subtable the renderer picks (full repertoire format 12
// when present, else the basic-plane format 4). Answers "has a glyph" for a code point.
class CharacterMap {
  public:
    explicit CharacterMap(Bytes font) : _b(std::move(font)) {
        std::size_t face = 0;
        if (_b.size() >= 16 && std::string_view(reinterpret_cast<const char*>(_b.data()), 4) == "ttcf") {
            face = be32(_b, 12);
        }
        const std::uint16_t tables = be16(_b, face + 4);
        std::size_t cmap = 0;
        for (std::uint16_t i = 0; i < tables; ++i) {
            const std::size_t rec = face + 12 + 16u * i;
            if (std::string_view(reinterpret_cast<const char*>(&_b.at(rec)), 4) == "cmap") {
                cmap = be32(_b, rec + 8);
            }
        }
        if (cmap == 0) {
            return;
        }
        const std::uint16_t subtables = be16(_b, cmap + 2);
        for (std::uint16_t i = 0; i < subtables; ++i) {
            const std::size_t rec = cmap + 4 + 8u * i;
            const std::uint16_t platform = be16(_b, rec);
            const std::uint16_t encoding = be16(_b, rec + 2);
            const std::size_t sub = cmap + be32(_b, rec + 4);
            const std::uint16_t format = be16(_b, sub);
            const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
            if (unicode && format == 12) {
                _format12 = sub;
            } else if (unicode && format == 4) {
                _format4 = sub;
            }
        }
    }

    bool usable() const { return _format12 != 0 || _format4 != 0; }

    bool covers(std::uint32_t cp) const {
        if (_format12 != 0) {
            const std::uint32_t groups = be32(_b, _format12 + 12);
            for (std::uint32_t g = 0; g < groups; ++g) {
                const std::size_t at = _format12 + 16 + 12u * g;
                if (cp >= be32(_b, at) && cp <= be32(_b, at + 4)) {
                    return be32(_b, at + 8) + (cp - be32(_b, at)) != 0;
                }
            }
            return false;
        }
        if (cp > 0xFFFF) {
            return false;
        }
        const std::size_t segX2 = be16(_b, _format4 + 6);
        const std::size_t ends = _format4 + 14;
        const std::size_t starts = ends + segX2 + 2;
        const std::size_t deltas = starts + segX2;
        const std::size_t ranges = deltas + segX2;
        for (std::size_t s = 0; s < segX2; s += 2) {
            if (cp > be16(_b, ends + s)) {
                continue;
            }
            const std::uint16_t start = be16(_b, starts + s);
            if (cp < start) {
                return false;
            }
            const std::uint16_t delta = be16(_b, deltas + s);
            const std::uint16_t range = be16(_b, ranges + s);
            if (range == 0) {
                return static_cast<std::uint16_t>(cp + delta) != 0;
            }
            const std::uint16_t glyph = be16(_b, ranges + s + range + 2 * (cp - start));
            return glyph != 0 && static_cast<std::uint16_t>(glyph + delta) != 0;
        }
        return false;
    }

  private:
    Bytes _b;
    std::size_t _format12 = 0;
    std::size_t _format4 = 0;
};

// Code points of a UTF-8 text (the tables are checked to be clean UTF-8 when generated).
std::vector<std::uint32_t> codePoints(std::string_view s) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        std::uint32_t cp = extra == 0 ? c : c & (0x3Fu >> extra);
        for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < s.size(); ++k) {
            cp = cp << 6 | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3Fu);
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(LabelFont, CoversEveryCharacterOfEveryTextTable) {
    Bytes font = readFile(std::string(PLUME_ASSET_DIR) + "/fonts/font_fzcyt.ttf");
    ASSERT_GT(font.size(), 12u) << "fonts/font_fzcyt.ttf is missing from the build's assets";
    const std::string_view magic(reinterpret_cast<const char*>(font.data()), 4);
    ASSERT_TRUE(magic == "ttcf" || magic == "true" || magic == std::string_view("\0\1\0\0", 4))
        << "fonts/font_fzcyt.ttf is not a TrueType font or collection";
    const CharacterMap map(std::move(font));
    ASSERT_TRUE(map.usable()) << "face 0 has no Unicode character map";

    for (const TextLanguage& language : kTextLanguages) {
        const char* lang = language.code;
        const std::string table = std::string(PLUME_ASSET_DIR) + "/ktgameinfo_" + lang + ".plist";
        const plume::ValueMap texts = plume::FileUtils::getInstance().getValueMapFromFile(table);
        ASSERT_FALSE(texts.empty()) << table;
        std::set<std::uint32_t> missing;
        for (const auto& [key, value] : texts) {
            for (std::uint32_t cp : codePoints(value.asString())) {
                // The backslash becomes a line break before the label sees the text.
                if (cp != '\\' && !map.covers(cp)) {
                    missing.insert(cp);
                }
            }
        }
        std::string list;
        for (std::uint32_t cp : missing) {
            char hex[16];
            std::snprintf(hex, sizeof hex, " U+%04X", cp);
            list += hex;
        }
        EXPECT_TRUE(missing.empty()) << lang << ": the font has no glyph for" << list;
    }
}

// The map reader against what any font must have: Latin letters, and nothing at an unassigned
// code point; plus one letter of each other script the tables are written in.
TEST(LabelFont, CharacterMapReaderFindsKnownGlyphs) {
    const CharacterMap map(readFile(std::string(PLUME_ASSET_DIR) + "/fonts/font_fzcyt.ttf"));
    ASSERT_TRUE(map.usable());
    EXPECT_TRUE(map.covers('A'));
    EXPECT_TRUE(map.covers('z'));
    EXPECT_TRUE(map.covers(0x91D1));  // 金
    EXPECT_TRUE(map.covers(0x0416));  // Ж
    EXPECT_TRUE(map.covers(0x30B4));  // ゴ
    EXPECT_TRUE(map.covers(0xACE8));  // 골
    EXPECT_TRUE(map.covers(0x00F1));  // ñ
    EXPECT_TRUE(map.covers(0x00E3));  // ã
    EXPECT_TRUE(map.covers(0x00DF));  // ß
    EXPECT_FALSE(map.covers(0x0378)); // unassigned in Unicode
}

} // namespace
