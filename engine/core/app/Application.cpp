/*
 * Keeps a file-wide pointer to the latest Application made and translates between languages and
 * two-letter codes. Both directions read the same table, so a language's code and its recognition
 * stay in step. Each falls back to English when no row matches.
 */
#include "engine/core/app/Application.h"

#include "engine/core/base/Log.h"

#include <array>
#include <cctype>
#include <utility>

namespace plume {

namespace {
Application* gInstance = nullptr;

// A language added to the enum needs a row here, and the array size must match: a spare entry
// would hold a null code, which languageFromCode must not compare with a string.
constexpr std::array<std::pair<LanguageType, const char*>, 20> kLanguageCodes{{
    {LanguageType::ENGLISH, "en"},   {LanguageType::CHINESE, "zh"},    {LanguageType::FRENCH, "fr"},
    {LanguageType::ITALIAN, "it"},   {LanguageType::GERMAN, "de"},     {LanguageType::SPANISH, "es"},
    {LanguageType::DUTCH, "nl"},     {LanguageType::RUSSIAN, "ru"},    {LanguageType::KOREAN, "ko"},
    {LanguageType::JAPANESE, "ja"},  {LanguageType::HUNGARIAN, "hu"},  {LanguageType::PORTUGUESE, "pt"},
    {LanguageType::ARABIC, "ar"},    {LanguageType::NORWEGIAN, "nb"},  {LanguageType::POLISH, "pl"},
    {LanguageType::TURKISH, "tr"},   {LanguageType::UKRAINIAN, "uk"},  {LanguageType::ROMANIAN, "ro"},
    {LanguageType::BULGARIAN, "bg"}, {LanguageType::INDONESIAN, "id"},
}};
} // namespace

Application::Application() {
    if (gInstance) {
        log("Application: a second instance replaces the first");
    }
    gInstance = this;
}

Application::~Application() {
    // If B has replaced A, destroying A leaves B registered.
    if (gInstance == this) {
        gInstance = nullptr;
    }
}

Application* Application::getInstance() {
    return gInstance;
}

std::string Application::getCurrentLanguageCode() const {
    for (const auto& [language, code] : kLanguageCodes) {
        if (language == _language) {
            return code;
        }
    }
    return "en";
}

LanguageType Application::languageFromCode(std::string_view code) {
    std::string prefix;
    for (char c : code) {
        // The cast matters: isalpha is undefined for negative char values, which non-ASCII bytes
        // can be.
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            break;
        }
        prefix.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    // Both fold into the table's "nb", so "nn_NO" reads back as "nb".
    if (prefix == "no" || prefix == "nn") {
        return LanguageType::NORWEGIAN;
    }
    // Older Java and Android locales still name Indonesian by its withdrawn code.
    if (prefix == "in") {
        return LanguageType::INDONESIAN;
    }
    // The whole letter run must match: "fr_CA" gives French, but "fra" falls through to English.
    for (const auto& [language, iso] : kLanguageCodes) {
        if (prefix == iso) {
            return language;
        }
    }
    return LanguageType::ENGLISH;
}

} // namespace plume
