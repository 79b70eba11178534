/*
 * Reads the address parameters into a WebOptions, one pair at a time. parseWebOptions splits the
 * query, decodes each name and value and hands the value to a small reader such as wholeNumber,
 * flag or tapFrom; when a value does not read, refuse logs the parameter and the parsing goes on.
 * The language is settled last: when the address gave none, spoken is tried on the browser's list
 * in order.
 */
#include "web/WebOptions.h"

#include "engine/core/app/Application.h"
#include "engine/core/base/Log.h"
#include "toolkit/TextLanguages.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>

namespace plumewing {
namespace {

// 1 menu, 2 hunting field, 3 map selection, 4 tutorial.
constexpr int kLowestScene = 1;
constexpr int kHighestScene = 4;

// %XX and '+' as a form encodes them.
std::string decoded(std::string_view text) {
    // A '%' is decoded when two hex digits follow, so "%2C" becomes a comma; cut short or
    // malformed, as in "%4g", it is kept as plain text.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size()) {
            int value = 0;
            const auto [end, ec] = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
            // from_chars may stop after one digit, so the end has to be checked as well as the
            // error.
            if (ec == std::errc() && end == text.data() + i + 3) {
                out += static_cast<char>(value);
                i += 2;
            } else {
                out += text[i];
            }
        } else {
            out += text[i];
        }
    }
    return out;
}

// ASCII letters alone are changed, so the result does not depend on the locale.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

// "zh-Hans-CN" -> "zh", "in-ID" -> "id" (the withdrawn code): the table's code when the game speaks
// the language, else empty.
std::string spoken(std::string_view tag) {
    const std::string prefix = lower(std::string(tag.substr(0, tag.find_first_of("-_"))));
    const plume::LanguageType language = plume::Application::languageFromCode(prefix);
    for (const TextLanguage& entry : kTextLanguages) {
        // Every language the engine does not know reads as English: only "en" itself is English.
        if (entry.language == language && (language != plume::LanguageType::ENGLISH || prefix == "en")) {
            return entry.code;
        }
    }
    return {};
}

std::string spokenList() {
    std::string list;
    for (const TextLanguage& entry : kTextLanguages) {
        list += (list.empty() ? "" : ", ") + std::string(entry.code);
    }
    return list;
}

// The whole text must be used up: "12x" stops early, an empty text or a number too large for the
// type fails, and a minus sign is refused for an unsigned type.
template <typename Number> std::optional<Number> wholeNumber(const std::string& text) {
    Number value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// A bare name counts as on, so "?mute" mutes; a value not listed here, such as "0", means off and
// is not logged.
bool flag(const std::string& value) {
    return value.empty() || value == "1" || value == "true" || value == "yes";
}

std::optional<ScriptedTap> tapFrom(const std::string& text) {
    const auto at = text.rfind('@');
    if (at == std::string::npos) {
        return std::nullopt;
    }
    char* end = nullptr;
    const std::string secondsText = text.substr(at + 1);
    const double seconds = std::strtod(secondsText.c_str(), &end);
    // strtod leaves end at the terminator for an empty text too, so emptiness is tested apart. The
    // comparison is written as a negation so that "nan", which strtod reads, is refused.
    if (secondsText.empty() || *end != '\0' || !(seconds >= 0.0) || seconds > 1e7) {
        return std::nullopt;
    }
    ScriptedTap tap;
    tap.atSeconds = seconds;
    const std::string where = text.substr(0, at);
    if (where == "back") {
        tap.backKey = true;
        return tap;
    }
    const auto comma = where.find(',');
    if (comma == std::string::npos) {
        return std::nullopt;
    }
    const std::string xText = where.substr(0, comma);
    const std::string yText = where.substr(comma + 1);
    char* xEnd = nullptr;
    char* yEnd = nullptr;
    const double x = std::strtod(xText.c_str(), &xEnd);
    const double y = std::strtod(yText.c_str(), &yEnd);
    // The range tests refuse "nan" and "inf" as well; a second comma stays in yText and stops the
    // reading there, so such a tap is refused.
    if (xText.empty() || yText.empty() || *xEnd != '\0' || *yEnd != '\0' || !(x >= -1e4 && x <= 1e4) ||
        !(y >= -1e4 && y <= 1e4)) {
        return std::nullopt;
    }
    tap.point = {static_cast<float>(x), static_cast<float>(y)};
    return tap;
}

void refuse(const std::string& key, const std::string& value, const char* why) {
    plume::log("the address parameter %s=%s is %s; it is left out", key.c_str(), value.c_str(), why);
}

} // namespace

WebOptions parseWebOptions(std::string_view query, std::string_view languages) {
    WebOptions options;
    if (!query.empty() && query.front() == '?') {
        query.remove_prefix(1);
    }
    while (!query.empty()) {
        // Split before decoding, so an encoded "%26" or "%3D" stays inside its value.
        const auto amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (pair.empty()) {
            continue;
        }
        const auto eq = pair.find('=');
        const std::string key = decoded(pair.substr(0, eq));
        const std::string value = eq == std::string_view::npos ? std::string() : decoded(pair.substr(eq + 1));
        if (key == "lang") {
            // Empty after a refusal, which leaves the choice to the browser's list below.
            options.language = spoken(value);
            if (options.language.empty()) {
                refuse(key, value, ("not a language the game speaks (" + spokenList() + ")").c_str());
            }
        } else if (key == "seed") {
            options.seed = wholeNumber<std::uint32_t>(value);
            if (!options.seed) {
                refuse(key, value, "not a whole number from 0 to 4294967295");
            }
        } else if (key == "scene") {
            const auto scene = wholeNumber<int>(value);
            if (scene && *scene >= kLowestScene && *scene <= kHighestScene) {
                options.sceneId = *scene;
            } else {
                refuse(key, value, "not a scene (1 menu, 2 hunting field, 3 map selection, 4 tutorial)");
            }
        } else if (key == "autoplay") {
            options.autoplay = flag(value);
        } else if (key == "mute") {
            options.mute = flag(value);
        } else if (key == "fixedstep") {
            options.fixedStep = flag(value);
        } else if (key == "seconds") {
            char* end = nullptr;
            const double seconds = std::strtod(value.c_str(), &end);
            // 0 is refused because the field uses it for a run without an end; "nan" fails the
            // first comparison.
            if (!value.empty() && *end == '\0' && seconds > 0.0 && seconds <= 1e7) {
                options.seconds = seconds;
            } else {
                refuse(key, value, "not a number of seconds above 0");
            }
        } else if (key == "renderscale") {
            if (const auto setting = plume::RenderScaleSetting::parse(value)) {
                options.renderScale = *setting;
            } else {
                refuse(key, value, "not auto, 1, 0.75 or 0.5");
            }
        } else if (key == "tap") {
            if (const auto tap = tapFrom(value)) {
                // Repeats add up here, while the other parameters hold one value each.
                options.taps.push_back(*tap);
            } else {
                refuse(key, value, "not X,Y@SECONDS or back@SECONDS");
            }
        }
    }
    // Puts the taps in time order; stable, so taps at the same second keep their order in the
    // address.
    std::stable_sort(options.taps.begin(), options.taps.end(),
                     [](const ScriptedTap& a, const ScriptedTap& b) { return a.atSeconds < b.atSeconds; });
    // Stops at the first language the game speaks. It may end with none, and WebProgram::start
    // then takes English.
    while (options.language.empty() && !languages.empty()) {
        const auto comma = languages.find(',');
        options.language = spoken(languages.substr(0, comma));
        languages = comma == std::string_view::npos ? std::string_view() : languages.substr(comma + 1);
    }
    return options;
}

} // namespace plumewing
