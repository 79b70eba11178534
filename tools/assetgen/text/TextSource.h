// TextSource.h -- reading texts.tsv, the readable table every language file is made from, and
// checking it before anything is written.
//
// The table has one row per key: the key, what the game passes when it fills the text in, then one
// column per language. The checks are the ones a translator can get wrong: a missing text, a
// conversion the game does not pass, conversions that differ between languages, broken UTF-8.
// Does not: know which keys the game asks for (the asset tests hold that list, independently).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen::text {

struct TextRow {
    std::string key;
    // One letter per argument the game passes, in order: 'd' a whole number, 's' a text. Empty for
    // a text that is shown as it is ("-" in the table).
    std::string args;
    std::vector<std::string> texts; // one per language, in the order of TextTable::languages
    int line = 0;
};

struct TextTable {
    std::vector<std::string> languages;
    std::vector<TextRow> rows;
};

// Parses the table. Every fault found is appended to `problems` as "texts.tsv:LINE: ..."; the
// result is only meaningful when no problem was added.
TextTable parseTextTable(std::string_view contents, const std::string& name,
                         std::vector<std::string>& problems);
TextTable readTextTable(const std::filesystem::path& file, std::vector<std::string>& problems);

// The printf conversions of a text ("%d", "%02d", "%s"; "%%" is not one), or a reason in `why`
// when the text holds a '%' that is not a conversion the game's formatter accepts.
std::vector<std::string> conversionsOf(std::string_view text, std::string& why);

// The argument letter a conversion consumes: 'd' for the integer conversions, 's' for text.
char argumentLetter(std::string_view conversion);

} // namespace assetgen::text
