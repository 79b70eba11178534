/*
 * Turns the text of the settings file into a WindowSettings and back, and lays the command line
 * over the result. Reading takes two passes: readLines() gathers what the lines say, looking only
 * at their form, then readWindowSettings() checks size and display against the connected displays.
 * writeWindowSettings() produces text for the same parser, so a key or value form has to change on
 * both sides together.
 */
#include "desktop/WindowSettings.h"

#include "engine/core/base/Log.h"

#include <charconv>
#include <optional>

namespace plumewing {
namespace {

struct Switch {
    std::string_view word;
    bool on;
};
// Written as yes/no; true/false read too, as a person editing the file may write them.
constexpr Switch kSwitchWords[] = {{"yes", true}, {"no", false}, {"true", true}, {"false", false}};

// The lines as written, before they are checked against the machine.
struct Written {
    // An empty field means no usable line was found, which lets the second pass tell a missing
    // value from one equal to the default.
    std::optional<bool> fullscreen;
    std::optional<bool> maximized;
    std::optional<std::pair<int, int>> size;
    std::optional<int> display;
    std::optional<plume::RenderScaleSetting> renderScale;
};

// Dropping '\r' lets files with Windows line ends parse. Blank text returns early because the
// length below needs a first character to count from.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The whole text has to be the number: "12a", an empty text and a value too large for int all
// fail. A minus sign is accepted, so callers check the range.
bool parseInt(std::string_view text, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "1136x640" splits at index 4 into 1136 and 640. Blanks around the x make it fail, as parseInt()
// skips none.
std::optional<std::pair<int, int>> parseSize(std::string_view text) {
    const auto x = text.find_first_of("xX");
    int w = 0;
    int h = 0;
    if (x == std::string_view::npos || !parseInt(text.substr(0, x), w) || !parseInt(text.substr(x + 1), h)) {
        return std::nullopt;
    }
    return std::pair{w, h};
}

bool readSwitch(std::string_view value, std::optional<bool>& out) {
    for (const Switch& word : kSwitchWords) {
        if (value == word.word) {
            out = word.on;
            return true;
        }
    }
    return false;
}

// One "key = value" line into `written`; false (and `why` filled) when it cannot be read.
bool readLine(std::string_view key, std::string_view value, Written& written, std::string& why) {
    if (key == "fullscreen" || key == "maximized") {
        if (readSwitch(value, key == "fullscreen" ? written.fullscreen : written.maximized)) {
            return true;
        }
        why = std::string(key) + " wants yes or no";
    } else if (key == "size") {
        // The assignment happens before the test, so an unreadable size also clears one read from
        // an earlier line. Unreadable switches and display numbers leave the earlier value in
        // place.
        if ((written.size = parseSize(value))) {
            return true;
        }
        why = "size wants a size such as 1136x640";
    } else if (key == "display") {
        if (int display = 0; parseInt(value, display)) {
            written.display = display;
            return true;
        }
        why = "display wants a display number such as 0";
    } else if (key == "render-scale") {
        if ((written.renderScale = plume::RenderScaleSetting::parse(value))) {
            return true;
        }
        why = "render-scale wants " + plume::RenderScaleSetting::choices();
    } else {
        why = "'" + std::string(key) + "' is not a window setting";
    }
    return false;
}

Written readLines(std::string_view text, const std::string& fileName) {
    Written written;
    int number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before blank lines and '#' lines are skipped, so the logged number matches the
        // line in a text editor.
        ++number;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const auto equals = line.find('=');
        // This reason stands only when there is no '='; readLine() replaces it with its own when
        // it fails.
        std::string why = "not a 'key = value' line";
        if (equals != std::string_view::npos &&
            readLine(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)), written, why)) {
            continue;
        }
        plume::log("window settings '%s', line %d: %s; ignored", fileName.c_str(), number, why.c_str());
    }
    return written;
}

} // namespace

WindowSettings readWindowSettings(std::string_view text, const std::vector<plume::Size>& displays,
                                  const std::string& fileName) {
    const Written written = readLines(text, fileName);
    WindowSettings settings;
    settings.fullscreen = written.fullscreen.value_or(settings.fullscreen);
    settings.maximized = written.maximized.value_or(settings.maximized);
    settings.renderScale = written.renderScale.value_or(settings.renderScale);
    // The display is settled before the size, because the size is checked against the display
    // chosen here.
    if (written.display) {
        // Negative numbers are ruled out before the cast, which would turn them into huge indexes.
        // A refused number leaves kAnyDisplay in place.
        if (*written.display >= 0 && static_cast<std::size_t>(*written.display) < displays.size()) {
            settings.display = *written.display;
        } else {
            plume::log("window settings '%s': display %d is not connected now; the window opens on the "
                       "first display",
                       fileName.c_str(), *written.display);
        }
    }
    if (written.size) {
        const auto [w, h] = *written.size;
        // A new window without a kept display opens on the first one.
        const auto on =
            static_cast<std::size_t>(settings.display == WindowSettings::kAnyDisplay ? 0 : settings.display);
        const bool sane = WindowSettings::sizeAllowed(w, h);
        // The index test has to come first, as it guards the lookups after it. With no displays
        // listed or a size of 0, any size fits; on a 1920x1080 display, 2000x900 does not.
        const bool fits =
            on >= displays.size() || displays[on].width <= 0.f || displays[on].height <= 0.f ||
            (static_cast<float>(w) <= displays[on].width && static_cast<float>(h) <= displays[on].height);
        // Width and height are taken or refused as a pair, so one bad side brings back both
        // defaults.
        if (sane && fits) {
            settings.width = w;
            settings.height = h;
        } else {
            plume::log("window settings '%s': a window of %dx%d %s; it opens at %dx%d", fileName.c_str(), w,
                       h, sane ? "is larger than its display" : "cannot be right (each side 160 to 16384)",
                       settings.width, settings.height);
        }
    }
    return settings;
}

std::string writeWindowSettings(const WindowSettings& settings) {
    std::string text = "# The game's window as it was last left; rewritten when it changes.\n";
    text += std::string("fullscreen = ") + (settings.fullscreen ? "yes" : "no") + "\n";
    text += std::string("maximized = ") + (settings.maximized ? "yes" : "no") + "\n";
    text += "size = " + std::to_string(settings.width) + "x" + std::to_string(settings.height) + "\n";
    // The line is left out for kAnyDisplay because a written -1 would be refused and logged as a
    // missing display at the next read.
    if (settings.display != WindowSettings::kAnyDisplay) {
        text += "display = " + std::to_string(settings.display) + "\n";
    }
    text += "render-scale = " + settings.renderScale.text() + "\n";
    return text;
}

// The order matters: a given size first clears fullscreen and maximized, then the fullscreen
// option sets fullscreen again. With both given, the run is fullscreen and carries the given size.
// `kept` itself is not changed, and the display is always taken from it.
WindowSettings chooseWindowSettings(const DesktopOptions& options, const WindowSettings& kept) {
    WindowSettings chosen = kept;
    if (options.windowSizeGiven) {
        chosen.width = options.windowWidth;
        chosen.height = options.windowHeight;
        chosen.fullscreen = false;
        chosen.maximized = false;
    }
    if (options.fullscreen) {
        chosen.fullscreen = true;
    }
    if (options.renderScale) {
        chosen.renderScale = *options.renderScale;
    }
    return chosen;
}

} // namespace plumewing
