/*
 * Turns the argument words into a DesktopOptions by looking each one up in a table whose rows
 * carry their own setter. parseOptions() finds the row, fetches its value and calls the setter,
 * stopping at the first failure. Only when every word has been accepted does checkCombination()
 * look at the options as a whole. usageText() prints from the same table, so an option added there
 * is parsed and listed in the help without further changes.
 */
#include "desktop/DesktopOptions.h"

#include "desktop/WindowSettings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <string_view>

namespace plumewing {
namespace {

// Upper limit for every time given on the command line, roughly 115 days of game time.
constexpr double kMaxSeconds = 1.0e7;

// Fills `error` and returns false when `text` is not what the option wants.
using Setter = std::function<bool(DesktopOptions&, std::string_view text, std::string& error)>;

// `name` is compared whole, dashes included, so abbreviations are not accepted. An empty
// `argument` decides that the parser takes no value for the row. `set` must fill `error` whenever
// it returns false, because OptionParse::ok() looks at the message alone.
struct OptionRow {
    std::string_view name;
    std::string_view argument; // empty: a switch
    std::string_view help;
    Setter set;
};

// The number must use up the whole text: "12px" is refused although its digits parse, and so are
// an empty text, a leading space and a value too large for an int. `out` may already hold the 12
// when the result is false, so callers read into locals first.
bool parseInt(std::string_view text, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// from_chars also reads "inf" and "nan", which is why the finiteness test is there. Zero passes;
// an option that needs more than zero checks that itself.
bool parseSeconds(std::string_view text, double& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out) && out >= 0.0 &&
           out <= kMaxSeconds;
}

// The pointer to member lets one function serve every switch. The value is ignored because the
// parser has already refused one for a switch, and giving a switch twice changes nothing.
Setter flag(bool DesktopOptions::*member) {
    return [member](DesktopOptions& o, std::string_view, std::string&) {
        o.*member = true;
        return true;
    };
}

// An empty value is refused because an empty string in DesktopOptions means that the option was
// not given. `what` is kept as a view inside the setter, so it must outlive the table; the string
// literals passed here do.
Setter text(std::string DesktopOptions::*member, std::string_view what) {
    return [member, what](DesktopOptions& o, std::string_view value, std::string& error) {
        if (value.empty()) {
            error = std::string(what) + " must not be empty";
            return false;
        }
        o.*member = std::string(value);
        return true;
    };
}

// Rows appear in the help in this order.
const std::array kOptions = {
    OptionRow{"--windowed", "WxH", "open a window of W x H (default: as last left, or 1136x640)",
              [](DesktopOptions& o, std::string_view v, std::string& error) {
                  // "1136x640" splits at position 4 into 1136 and 640. A second "x" stays in the
                  // height part and makes it fail to parse. The missing "x" is tested first, so
                  // the two substr calls only see a real position.
                  const auto x = v.find_first_of("xX");
                  int w = 0;
                  int h = 0;
                  if (x == std::string_view::npos || !parseInt(v.substr(0, x), w) ||
                      !parseInt(v.substr(x + 1), h) || !WindowSettings::sizeAllowed(w, h)) {
                      error = "--windowed wants a size such as 1136x640 (each side 160 to 16384)";
                      return false;
                  }
                  // Stored only after both sides have passed. The separate flag is needed because
                  // a given 1136x640 looks the same as the defaults.
                  o.windowWidth = w;
                  o.windowHeight = h;
                  o.windowSizeGiven = true;
                  return true;
              }},
    OptionRow{"--fullscreen", "", "start in fullscreen (default: as last left; F11 or Alt+Enter switches)",
              flag(&DesktopOptions::fullscreen)},
    OptionRow{"--render-scale", "auto|1|0.75|0.5",
              "share of the picture's pixels a frame is drawn with; auto lowers it while frames run late "
              "(default: as last chosen, or auto)",
              [](DesktopOptions& o, std::string_view v, std::string& error) {
                  // An unset result means the word was not one of the choices, so the field just
                  // assigned doubles as the success test.
                  o.renderScale = plume::RenderScaleSetting::parse(v);
                  if (!o.renderScale) {
                      error = "--render-scale wants " + plume::RenderScaleSetting::choices();
                      return false;
                  }
                  return true;
              }},
    OptionRow{"--data-dir", "DIR", "keep the save in DIR (default: ~/.local/share/plumewing)",
              text(&DesktopOptions::dataDir, "--data-dir")},
    OptionRow{"--lang", "CODE",
              "en, zh, fr, ru, ja, ko, es, pt, de, it or id; others get English (default: from the locale)",
              text(&DesktopOptions::language, "--lang")},
    OptionRow{"--mute", "", "no sound", flag(&DesktopOptions::mute)},
    OptionRow{"--scene", "ID", "start on scene 1 menu, 2 hunting field, 3 map selection, 4 tutorial",
              [](DesktopOptions& o, std::string_view v, std::string& error) {
                  int id = 0;
                  // 0 is refused since sceneId uses it for the normal start.
                  if (!parseInt(v, id) || id < 1 || id > 4) {
                      error = "--scene wants 1, 2, 3 or 4";
                      return false;
                  }
                  o.sceneId = id;
                  return true;
              }},
    OptionRow{"--screenshot", "FILE", "draw offscreen, save a PNG to FILE and exit",
              text(&DesktopOptions::screenshotPath, "--screenshot")},
    OptionRow{"--after", "SECONDS", "game seconds before the screenshot (default 1)",
              [](DesktopOptions& o, std::string_view v, std::string& error) {
                  if (!parseSeconds(v, o.screenshotAfter)) {
                      error = "--after wants a number of seconds";
                      return false;
                  }
                  return true;
              }},
    OptionRow{"--headless", "", "no window and no drawing", flag(&DesktopOptions::headless)},
    OptionRow{"--fast", "", "step frames as fast as the CPU allows", flag(&DesktopOptions::fast)},
    OptionRow{"--seconds", "N", "quit after N seconds of game time",
              [](DesktopOptions& o, std::string_view v, std::string& error) {
                  // Zero is refused here, unlike for --after, because 0 in this field means
                  // running until the player quits.
                  if (!parseSeconds(v, o.seconds) || o.seconds <= 0.0) {
                      error = "--seconds wants a positive number";
                      return false;
                  }
                  return true;
              }},
    OptionRow{"--autoplay", "",
              "the game plays itself from the start (or --scene); a line of figures at the end",
              flag(&DesktopOptions::autoplay)},
    OptionRow{"--report", "FILE", "with --autoplay: write a one-page SVG chart of the run to FILE at the end",
              text(&DesktopOptions::reportPath, "--report")},
    OptionRow{"--seed", "N", "seed of the field and the autoplay (0 to 4294967295), to repeat a run",
              [](DesktopOptions& o, std::string_view v, std::string& error) {
                  std::uint32_t seed = 0;
                  // Parsed straight into 32 unsigned bits, so 4294967296 is out of range and "-1"
                  // is no number at all. The field is optional, which keeps a given seed of 0
                  // apart from no seed.
                  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
                  if (ec != std::errc() || end != v.data() + v.size()) {
                      error = "--seed wants a whole number from 0 to 4294967295";
                      return false;
                  }
                  o.seed = seed;
                  return true;
              }},
    OptionRow{"--tap", "X,Y@S",
              "tap the design point X,Y (1136 x 640) at game second S; back@S presses back; repeatable",
              [](DesktopOptions& o, std::string_view v, std::string& error) {
                  // Set ahead of the checks so that each refusal below can simply return false.
                  error = "--tap wants X,Y@S such as 1050,42@1.5 (or back@S), inside 1136 x 640";
                  const auto at = v.find('@');
                  ScriptedTap tap;
                  if (at == std::string_view::npos || !parseSeconds(v.substr(at + 1), tap.atSeconds)) {
                      return false;
                  }
                  const std::string_view where = v.substr(0, at);
                  if (where == "back") {
                      tap.backKey = true;
                  } else {
                      const auto comma = where.find(',');
                      int x = -1;
                      int y = -1;
                      if (comma == std::string_view::npos || !parseInt(where.substr(0, comma), x) ||
                          !parseInt(where.substr(comma + 1), y) || x < 0 || y < 0 || x > 1136 || y > 640) {
                          return false;
                      }
                      tap.point = {static_cast<float>(x), static_cast<float>(y)};
                  }
                  error.clear();
                  // Appended rather than replaced, which is what makes the option repeatable.
                  o.taps.push_back(tap);
                  return true;
              }},
    OptionRow{"--version", "", "show the version and exit", flag(&DesktopOptions::version)},
    OptionRow{"--help", "", "show this text", flag(&DesktopOptions::help)},
};

// Text for the help only: nothing in this table binds a key, so a changed control needs its row
// changed by hand.
struct KeyRow {
    std::string_view keys;
    std::string_view help;
};

// What the mouse and keys do (the desktop's controls, HostControls.h), for --help and the manual.
constexpr KeyRow kKeys[] = {
    {"left button", "fire at the pointer; held on the sky, fires again every 300 ms"},
    {"wheel, + (or =), -",
     "the bet's plus and minus buttons; over the store or the achievements, the wheel scrolls"},
    {"P or Space", "the pause button; over the pause panel, resume"},
    {"Tab", "the cannon: opens and closes the weapon fan"},
    {"M", "all sound off or on (the music and effect switches; kept)"},
    {"Escape", "the back key: closes a panel or leaves a screen (on the field: the pause panel)"},
    {"F11 or Alt+Enter", "switches fullscreen (kept, like the window's size, for the next start)"},
};

// Returns the message for the first contradiction found, or an empty string, which the caller
// stores as success. `afterGiven` is passed in because screenshotAfter holds 1.0 by default and
// cannot show whether the option was used.
std::string checkCombination(const DesktopOptions& o, bool afterGiven) {
    if (afterGiven && !o.wantsScreenshot()) {
        return "--after only goes with --screenshot";
    }
    if (o.autoplay && !o.taps.empty()) {
        return "--tap and --autoplay cannot be used together: the field is already played";
    }
    if (!o.reportPath.empty() && !o.autoplay) {
        return "--report only goes with --autoplay";
    }
    if (o.fullscreen && o.windowSizeGiven) {
        return "--fullscreen and --windowed cannot be used together";
    }
    if (o.headless && (o.fullscreen || o.windowSizeGiven)) {
        return "--headless opens no window, so --fullscreen and --windowed do not apply";
    }
    return {};
}

} // namespace

// The options are filled in as the words are read, so after a failure they hold whatever was set
// before it; use them only when ok() is true. A later occurrence of an option with a single value
// replaces the earlier one.
OptionParse parseOptions(const std::vector<std::string>& arguments) {
    OptionParse result;
    bool afterGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view word = arguments[i];
        std::string_view inlineValue;
        bool hasInlineValue = false;
        // Only words that start with "--" are split, and only at the first "=", so
        // "--data-dir=/tmp/a=b" gives the value "/tmp/a=b". The flag records that an "=" was
        // present even with nothing after it: "--mute=" is refused as a switch with a value, and
        // "--data-dir=" reaches its setter as an empty text.
        if (const auto eq = word.find('='); word.rfind("--", 0) == 0 && eq != std::string_view::npos) {
            inlineValue = word.substr(eq + 1);
            word = word.substr(0, eq);
            hasInlineValue = true;
        }
        const OptionRow* row = nullptr;
        for (const OptionRow& candidate : kOptions) {
            if (candidate.name == word) {
                row = &candidate;
                break;
            }
        }
        if (!row) {
            result.error = "unknown option '" + arguments[i] + "'";
            return result;
        }
        std::string_view value;
        if (!row->argument.empty()) {
            if (hasInlineValue) {
                value = inlineValue;
            } else if (i + 1 < arguments.size()) {
                // Advancing `i` consumes the value, so the loop does not read it as an option. The
                // word is taken as it stands, even when it begins with dashes.
                value = arguments[++i];
            } else {
                result.error = std::string(row->name) + " needs " + std::string(row->argument);
                return result;
            }
        } else if (hasInlineValue) {
            result.error = std::string(row->name) + " takes no value";
            return result;
        }
        if (!row->set(result.options, value, result.error)) {
            return result;
        }
        afterGiven = afterGiven || row->name == "--after";
    }
    // Done after the loop so that the order of the options does not matter: --after may come
    // before the --screenshot it belongs to.
    result.error = checkCombination(result.options, afterGiven);
    return result;
}

namespace {

// One line of the help: the left column padded to its width, then the explanation.
void appendRow(std::string& text, std::string left, std::string_view help) {
    // At least two spaces always separate the columns. "  --mute" is padded from 8 to 24
    // characters, while the 32 characters of the --render-scale row grow to 34 and push its
    // explanation to the right.
    left.resize(std::max<std::size_t>(left.size() + 2, 24), ' ');
    text += left + std::string(help) + "\n";
}

} // namespace

// Builds the whole text as one string and leaves the printing to the caller.
std::string usageText(const std::string& programName) {
    std::string text = "Usage: " + programName + " [options]\n\nOptions:\n";
    for (const OptionRow& row : kOptions) {
        std::string left = "  " + std::string(row.name);
        if (!row.argument.empty()) {
            left += " " + std::string(row.argument);
        }
        appendRow(text, left, row.help);
    }
    text += "\nKeys and mouse (firing, bet, pause and fan on the hunting field):\n";
    for (const KeyRow& row : kKeys) {
        appendRow(text, "  " + std::string(row.keys), row.help);
    }
    // From here on the text is fixed, so the save behaviour and exit codes it describes must be
    // kept in step with the program by hand.
    text +=
        "\nSaving: progress is saved in the data folder (--data-dir). One copy of the game uses a folder\n"
        "at a time: a second copy started on it says the game is already running there and exits\n"
        "with code 3. When a save fails (a full disk, a read-only folder) the game says so once, keeps\n"
        "the last save as it was, tries again at every later save and says when one works again.\n";
    text += "\nExit codes: 0 done, 1 the game could not run, 2 bad options or no display,\n"
            "3 the data folder is in use by another copy of the game.\n";
    return text;
}

} // namespace plumewing
