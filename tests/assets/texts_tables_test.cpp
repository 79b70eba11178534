// The text tables as the game loads them: each language file is a well-formed property list of key
// to text; every key a screen asks for is in every language; and each template takes exactly
// the numbers and words its caller passes, in order, in every language, as the game's own formatter
// checks them.
#include "data/KTFormatTemplate.h"
#include "engine/core/assets/FileUtils.h"
#include "toolkit/TextLanguages.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A key the game asks for. `pattern` with a %d is formatted with every index from `first` to
// `last`; `args` lists what the caller passes when it fills the text in ('d' a whole number, 's' a
// text; empty for a text shown as it is).
struct ExpectedKey {
    const char* pattern;
    int first;
    int last;
    const char* args;
};

constexpr int kSingle = -1;

// The keys, by the screen that shows them. Arguments, as each caller passes them:
//   purchase_gold_success, info_ad_award: the gold credited.
//   level_up_info: the new level.  level_up_new_map: the unlocked map's name.
//   map_level: the level that unlocks the map.
//   task_hunt_fishes: caught, required, award gold, award experience, minutes and seconds used,
//     minutes and seconds allowed.
//   task_continue_game: minutes to play, award gold, award experience, minutes and seconds used,
//     minutes and seconds allowed.
//   task_next_lab: minutes and seconds to the next task (one countdown).
//   desktop_reward_wait: minutes and seconds until the next reward video is ready.
//   desktop_folder_in_use: the data folder another copy of the game owns.
constexpr ExpectedKey kKeys[] = {
    // Game-wide notices.
    {"prompt_1", kSingle, kSingle, ""},
    {"prompt_3", kSingle, kSingle, ""},
    {"view_ad_str", kSingle, kSingle, ""},
    {"purchase_waiting", kSingle, kSingle, ""},
    {"purchase_gold_success", kSingle, kSingle, "d"},
    {"purchase_failed", kSingle, kSingle, ""},
    {"info_ad_award", kSingle, kSingle, "d"},
    {"reward_ad_failed", kSingle, kSingle, ""},
    {"save_unavailable", kSingle, kSingle, ""},
    {"save_failed_disk_full", kSingle, kSingle, ""},
    {"save_failed_read_only", kSingle, kSingle, ""},
    {"save_works_again", kSingle, kSingle, ""},
    // The desktop platform side: the exit dialog, the reward countdown, sharing.
    {"desktop_exit_title", kSingle, kSingle, ""},
    {"desktop_exit_saved", kSingle, kSingle, ""},
    {"desktop_exit_not_saved", kSingle, kSingle, ""},
    {"desktop_exit_quit", kSingle, kSingle, ""},
    {"desktop_exit_cancel", kSingle, kSingle, ""},
    {"desktop_reward_title", kSingle, kSingle, ""},
    {"desktop_reward_skip", kSingle, kSingle, ""},
    {"desktop_reward_wait", kSingle, kSingle, "dd"},
    {"desktop_share_copied", kSingle, kSingle, ""},
    {"desktop_share_failed", kSingle, kSingle, ""},
    // The message box of a second copy refused the data folder.
    {"desktop_folder_in_use_title", kSingle, kSingle, ""},
    {"desktop_folder_in_use", kSingle, kSingle, "s"},
    // The browser page on a phone: the notice that asks to turn the phone.
    {"web_turn_phone", kSingle, kSingle, ""},
    // Main menu.
    {"btn_start_str", kSingle, kSingle, ""},
    {"menu_str_free_gold", kSingle, kSingle, ""},
    {"menu_str_more", kSingle, kSingle, ""},
    {"menu_str_share", kSingle, kSingle, ""},
    {"menu_str_leaderboard", kSingle, kSingle, ""},
    {"menu_str_help", kSingle, kSingle, ""},
    {"menu_str_achievement", kSingle, kSingle, ""},
    {"menu_str_settings", kSingle, kSingle, ""},
    // Map selection.
    {"map_name_%d", 0, 2, ""},
    {"map_info_%d", 0, 2, ""},
    {"map_level", kSingle, kSingle, "d"},
    {"map_tips_%d", 0, 1, ""},
    // Store.
    {"store_title", kSingle, kSingle, ""},
    {"store_weapon_str", kSingle, kSingle, ""},
    {"store_prop_str", kSingle, kSingle, ""},
    {"store_gold_str", kSingle, kSingle, ""},
    {"store_restore_str", kSingle, kSingle, ""},
    {"store_purchase", kSingle, kSingle, ""},
    {"store_purchased", kSingle, kSingle, ""},
    {"store_bought", kSingle, kSingle, "s"},
    {"weapon_locked", kSingle, kSingle, ""},
    {"weapon_name_%d", 0, 4, ""},
    {"weapon_info_%d", 0, 4, ""},
    {"prop_name_%d", 0, 4, ""},
    {"prop_info_%d", 0, 4, ""},
    {"money_name_%d", 0, 3, ""},
    {"money_info_%d", 0, 3, ""},
    // Achievements: the toast and the list.
    {"achieve_title", kSingle, kSingle, ""},
    {"achieve_%d", 0, 33, ""},
    {"achieve_info_%d", 0, 33, ""},
    // Hunting field: top bar and tasks.
    {"level_up_title", kSingle, kSingle, ""},
    {"level_up_info", kSingle, kSingle, "d"},
    {"level_up_new_map", kSingle, kSingle, "s"},
    {"level_title_%d", 0, 12, ""},
    {"task_hunt_fishes", kSingle, kSingle, "dddddddd"},
    {"task_continue_game", kSingle, kSingle, "ddddddd"},
    {"task_next_lab", kSingle, kSingle, "dd"},
    {"task_new_lab", kSingle, kSingle, ""},
    {"egg_title", kSingle, kSingle, ""},
    {"egg_collect", kSingle, kSingle, ""},
    {"egg_keep", kSingle, kSingle, ""},
    {"task_failed_lab", kSingle, kSingle, ""},
    {"task_completed_info", kSingle, kSingle, ""},
    // Pause panel and settings.
    {"str_music", kSingle, kSingle, ""},
    {"str_sound", kSingle, kSingle, ""},
    {"str_main_menu", kSingle, kSingle, ""},
    {"str_continue", kSingle, kSingle, ""},
    // Tutorial and its tips.
    {"help_tips_touch_next", kSingle, kSingle, ""},
    {"help_tips_welcome", kSingle, kSingle, ""},
    {"help_tips_fire", kSingle, kSingle, ""},
    {"help_tips_end", kSingle, kSingle, ""},
    {"btn_str_exit", kSingle, kSingle, ""},
    {"help_label_%d", 0, 16, ""},
};

// English first: the other languages are compared with it.
const std::vector<const char*> kLanguages = [] {
    std::vector<const char*> codes;
    codes.reserve(kTextLanguages.size());
    for (const TextLanguage& language : kTextLanguages) {
        codes.push_back(language.code);
    }
    return codes;
}();

// Every key, expanded, with the argument letters its caller passes.
std::map<std::string, std::string> expectedKeys() {
    std::map<std::string, std::string> keys;
    for (const ExpectedKey& k : kKeys) {
        for (int i = k.first; i <= k.last; ++i) {
            std::string name = k.pattern;
            if (k.first != kSingle) {
                name.replace(name.find("%d"), 2, std::to_string(i));
            }
            const auto [it, added] = keys.emplace(name, k.args);
            EXPECT_TRUE(added || it->second == k.args) << name << " is listed twice with different arguments";
        }
    }
    return keys;
}

struct Table {
    bool parsed = false;
    std::string fault;
    std::map<std::string, std::string> texts;
};

// Reads a text file the strict way: a plist whose root is one dict of <key> and <string> pairs.
Table readTable(const std::string& path) {
    Table t;
    pugi::xml_document doc;
    const pugi::xml_parse_result result = doc.load_file(path.c_str());
    if (!result) {
        t.fault = std::string("XML error: ") + result.description();
        return t;
    }
    const pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict || dict.next_sibling()) {
        t.fault = "the root is not <plist> holding one <dict>";
        return t;
    }
    for (pugi::xml_node n = dict.first_child(); n; n = n.next_sibling()) {
        const pugi::xml_node value = n.next_sibling();
        if (std::string_view(n.name()) != "key" || !value || std::string_view(value.name()) != "string") {
            t.fault =
                std::string("expected <key> then <string> at '") + n.name() + " " + n.child_value() + "'";
            return t;
        }
        if (!t.texts.emplace(n.child_value(), value.child_value()).second) {
            t.fault = std::string("the key ") + n.child_value() + " appears twice";
            return t;
        }
        n = value;
    }
    t.parsed = true;
    return t;
}

// The printf conversions of a text, "%%" excluded; an unknown one comes back as "?".
std::vector<std::string> conversionsOf(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '%') {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < text.size() &&
               std::string_view("-+ #0123456789.").find(text[j]) != std::string_view::npos) {
            ++j;
        }
        out.emplace_back(j < text.size() ? text.substr(i, j - i + 1) : "?");
        i = j;
    }
    return out;
}

std::string lettersOf(const std::vector<std::string>& conversions) {
    std::string letters;
    for (const std::string& c : conversions) {
        const char type = c.back();
        letters += type == 's'                                                       ? 's'
                   : std::string_view("diuoxX").find(type) != std::string_view::npos ? 'd'
                                                                                     : '?';
    }
    return letters;
}

std::string tablePath(const char* language) {
    return std::string(PLUME_ASSET_DIR) + "/ktgameinfo_" + language + ".plist";
}

class TextTablesTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        for (const char* lang : kLanguages) {
            tables()[lang] = readTable(tablePath(lang));
        }
    }
    static std::map<std::string, Table>& tables() {
        static std::map<std::string, Table> t;
        return t;
    }
};

TEST_F(TextTablesTest, EveryLanguageFileIsAPropertyListOfTexts) {
    for (const char* lang : kLanguages) {
        const Table& t = tables()[lang];
        EXPECT_TRUE(t.parsed) << "ktgameinfo_" << lang << ".plist: " << t.fault;
        // The engine's reader, which the game uses, sees the same entries.
        const plume::ValueMap map = plume::FileUtils::getInstance().getValueMapFromFile(tablePath(lang));
        EXPECT_EQ(map.size(), t.texts.size()) << lang;
    }
}

TEST_F(TextTablesTest, EveryKeyTheGameAsksForIsInEveryLanguage) {
    const std::map<std::string, std::string> expected = expectedKeys();
    for (const char* lang : kLanguages) {
        const Table& t = tables()[lang];
        for (const auto& [key, args] : expected) {
            const auto it = t.texts.find(key);
            ASSERT_NE(it, t.texts.end()) << key << " is missing from ktgameinfo_" << lang << ".plist";
            EXPECT_FALSE(it->second.empty()) << key << " is empty in " << lang;
        }
        // A key no screen asks for is usually a misspelt one.
        for (const auto& [key, text] : t.texts) {
            EXPECT_TRUE(expected.count(key)) << key << " in " << lang << " is not asked for by any screen";
        }
    }
}

TEST_F(TextTablesTest, TemplatesTakeWhatTheirCallerPassesInEveryLanguage) {
    for (const auto& [key, args] : expectedKeys()) {
        std::vector<KTFormatArgKind> kinds;
        for (char c : args) {
            kinds.push_back(c == 's' ? KTFormatArgKind::Text : KTFormatArgKind::Integer);
        }
        std::vector<std::string> reference;
        for (const char* lang : kLanguages) {
            const auto it = tables()[lang].texts.find(key);
            if (it == tables()[lang].texts.end()) {
                continue; // reported by the test above
            }
            const std::string& text = it->second;
            const std::vector<std::string> conversions = conversionsOf(text);
            if (args[0] == '\0') {
                // Shown as it is: a '%' would appear on screen literally.
                EXPECT_EQ(text.find('%'), std::string::npos) << key << " [" << lang << "]: " << text;
                continue;
            }
            EXPECT_EQ(lettersOf(conversions), args) << key << " [" << lang << "]: " << text;
            EXPECT_TRUE(KTFormatTemplate::check(text, kinds))
                << key << " [" << lang << "] would be refused by the game's formatter: " << text;
            if (std::string_view(lang) == kLanguages[0]) {
                reference = conversions;
            } else {
                EXPECT_EQ(conversions, reference)
                    << key << " [" << lang << "] differs from " << kLanguages[0];
            }
        }
    }
}

// The checker itself: conversions are found where printf finds them.
TEST(TextConversions, AreReadTheWayPrintfReadsThem) {
    struct Case {
        const char* text;
        const char* letters;
    };
    constexpr std::array<Case, 6> kCases = {{
        {"Level %d!", "d"},
        {"%02d:%02d/%02d:%02d", "dddd"},
        {"100%% sure", ""},
        {"\\Open: %s!", "s"},
        {"%5.2f", "?"},
        {"ends with %", "?"},
    }};
    for (const Case& c : kCases) {
        EXPECT_EQ(lettersOf(conversionsOf(c.text)), c.letters) << c.text;
    }
}

} // namespace
