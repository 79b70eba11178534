// The page (web/plumewing-page.js) speaks to the player before the game can: its loading line and
// its messages (no WebGL 2, data that did not arrive, another tab playing) must exist in every
// language the game ships, with every message, or a player reads them in English only in the browser.
#include "toolkit/TextLanguages.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

struct PageTexts {
    std::set<std::string> listed;                          // LANGUAGES
    std::map<std::string, std::set<std::string>> messages; // TEXTS: language -> message keys
};

PageTexts readPage() {
    std::ifstream in(std::string(PLUME_SOURCE_DIR) + "/web/plumewing-page.js");
    std::stringstream text;
    text << in.rdbuf();
    const std::string page = text.str();
    PageTexts out;
    std::smatch list;
    if (std::regex_search(page, list, std::regex(R"(var LANGUAGES = \[([^\]]*)\])"))) {
        const std::string items = list[1].str();
        const std::regex code("'([a-z]+)'");
        for (auto it = std::sregex_iterator(items.begin(), items.end(), code); it != std::sregex_iterator();
             ++it) {
            out.listed.insert((*it)[1].str());
        }
    }
    const auto start = page.find("var TEXTS = {");
    const auto end = page.find("\n  };", start);
    std::istringstream block(page.substr(start, end - start));
    const std::regex language(R"(^    ([a-z]+): \{$)");
    const std::regex message(R"(^      ([A-Za-z]+): )");
    std::string line;
    std::string current;
    while (std::getline(block, line)) {
        std::smatch m;
        if (std::regex_match(line, m, language)) {
            current = m[1].str();
            out.messages[current];
        } else if (!current.empty() && std::regex_search(line, m, message)) {
            out.messages[current].insert(m[1].str());
        }
    }
    return out;
}

TEST(PageLanguages, ThePageSpeaksEveryLanguageOfTheGameWithEveryMessage) {
    const PageTexts page = readPage();
    ASSERT_FALSE(page.messages.empty()) << "no TEXTS table found in web/plumewing-page.js";
    const std::set<std::string>& english = page.messages.at("en");
    EXPECT_GE(english.size(), 8u);
    for (const TextLanguage& entry : kTextLanguages) {
        EXPECT_EQ(page.listed.count(entry.code), 1u) << entry.code << " is not in the page's LANGUAGES";
        const auto it = page.messages.find(entry.code);
        ASSERT_NE(it, page.messages.end()) << "the page has no texts in " << entry.code;
        EXPECT_EQ(it->second, english) << "the page's texts in " << entry.code << " lack or add messages";
    }
    EXPECT_EQ(page.listed.size(), kTextLanguages.size())
        << "the page lists a language the game does not ship";
}

} // namespace
