// The layers of the house, read from the includes of every source file. One table says which folder
// may include which, with the reason for each arrow; an include is allowed when the arrows lead from
// its file's folder to the included one. The arrows only ever point down an order, so no include runs
// upward and no circle runs between folders:
//
//   engine/core <- data <- toolkit <- field <- hud <- menus <- tutorial <- app <- host <- autoplay
//   <- the programs (desktop/, web/)
//
// with the backends (engine/sdl, engine/web) beside the game on engine/core, seen only by the
// programs. Relative include paths are refused everywhere (a file names what it includes from the top
// of the tree), and so are headers that are neither the C++ standard library's nor in the second
// table: OS headers only in the save's storage files, SDL only behind engine/sdl. A file that breaks a
// rule fails here with its name, its line and the rule.
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Folders of the tree as the rules name them; a file belongs to the longest that holds it.
constexpr std::array<std::string_view, 19> kFolders{"engine/core",
                                                    "engine/sdl",
                                                    "engine/web",
                                                    "data",
                                                    "toolkit",
                                                    "field",
                                                    "hud",
                                                    "menus",
                                                    "tutorial",
                                                    "app",
                                                    "host",
                                                    "autoplay",
                                                    "desktop",
                                                    "web",
                                                    "bench",
                                                    "fuzz",
                                                    "tests",
                                                    "tools/assetgen",
                                                    "engine/core/storage"};

struct Arrow {
    std::string_view from;
    std::string_view to;
    std::string_view why;
};

// Who may include whom. Everything reached through the arrows may be included too (hud may include
// data through field), so each arrow is written once, between neighbours where it can be.
constexpr Arrow kArrows[] = {
    {"data", "engine/core", "the player's data is kept in the engine's store and logs through it"},
    {"toolkit", "engine/core", "the shared pieces are engine nodes: buttons, labels, panels, scenes"},
    {"toolkit", "data", "shared pieces show and spend the player's data (a price against the gold)"},
    {"field", "toolkit", "the field plays sounds and animations and shows labels through the toolkit"},
    {"hud", "field", "the bars aim the cannon, pick its bet and ask the field for nets and coins"},
    {"menus", "hud", "the menu opens the store the bar opens, and flies the field's birds"},
    {"tutorial", "menus", "the tutorial is a screen above the menus' (it follows the start button)"},
    {"app", "tutorial", "the application builds every scene: the tutorial's, the menus', the field's"},
    {"host", "app", "a program's host starts the application and reads its running scene"},
    {"autoplay", "host", "the autoplayer is an input driver and reads the screen through the host"},
    {"engine/sdl", "engine/core", "the SDL backend installs the engine's services"},
    {"engine/web", "engine/core", "the browser backend installs the engine's services"},
    {"desktop", "autoplay", "the desktop program offers --autoplay"},
    {"desktop", "engine/sdl", "the desktop program runs on the SDL backend"},
    {"web", "autoplay", "the browser program offers the autoplayer"},
    {"web", "engine/web", "the browser program runs on the browser backend"},
    {"fuzz", "data", "the fuzz targets feed the game's file readers: saves, codecs, text templates"},
    {"tools/assetgen", "field", "the generator draws what the field's tables say (sizes, frames)"},
};

// Tests and benchmarks look at every folder; they are not part of the order.
bool seesEverything(std::string_view folder) {
    return folder == "tests" || folder == "bench";
}

// The one folder an include's file is kept under for the arrows (storage is engine/core's).
std::string_view layerOf(std::string_view folder) {
    return folder == "engine/core/storage" ? std::string_view{"engine/core"} : folder;
}

bool reaches(std::string_view from, std::string_view to, std::size_t depth = 0) {
    if (from == to) {
        return true;
    }
    if (depth > std::size(kArrows)) {
        return false; // a circle in the table; the order test names it
    }
    return std::any_of(std::begin(kArrows), std::end(kArrows), [&](const Arrow& arrow) {
        return arrow.from == from && reaches(arrow.to, to, depth + 1);
    });
}

bool mayInclude(std::string_view from, std::string_view to) {
    return seesEverything(from) || reaches(layerOf(from), layerOf(to));
}

struct SystemHeaders {
    std::string_view folder;
    std::string_view prefix; // the header, or the start of its path
    std::string_view why;
};

// Headers besides the C++ standard library's (names without a dot or a slash), and where they may be
// included. OS headers are here only for the save's storage files and the programs' test tools.
constexpr SystemHeaders kSystemHeaders[] = {
    {"engine/core", "pugixml.hpp", "the XML reader of property lists, sheets and the save"},
    {"engine/core/storage", "fcntl.h", "the crash-safe save syncs its file and folder"},
    {"engine/core/storage", "sys/stat.h", "the crash-safe save syncs its file and folder"},
    {"engine/core/storage", "unistd.h", "the crash-safe save syncs its file and folder"},
    {"engine/core/storage", "sys/file.h", "one copy of the game per data folder: the folder's lock"},
    {"engine/sdl", "SDL", "the SDL backend is the only code that sees SDL"},
    {"engine/sdl", "dlfcn.h", "ALSA's error handler is found at run time, when the library is there"},
    {"engine/sdl", "sanitizer/", "the leak checker pauses over SDL's own lasting allocations"},
    {"engine/web", "emscripten", "the browser backend speaks to the page through emscripten"},
    {"engine/web", "GLES3/", "the browser backend draws with WebGL 2, which emscripten offers as GLES 3"},
    {"engine/web", "stb/", "the browser backend decodes PNG and TrueType with Debian's stb headers"},
    {"web", "emscripten", "the browser program's main loop is the page's"},
    {"bench", "benchmark/", "Google Benchmark"},
    {"bench", "SDL", "the SDL benchmarks time the real renderer"},
    {"bench", "emscripten", "the browser's field frame benchmark runs on the page's frames"},
    {"tests", "", "tests fork, mount, kill and restart the program, and read its XML"},
    {"tools/assetgen", "", "the generator draws with cairo and runs the encoders"},
};

std::optional<std::string_view> folderOf(std::string_view path) {
    std::optional<std::string_view> best;
    for (std::string_view folder : kFolders) {
        if (path.starts_with(folder) && path.size() > folder.size() && path[folder.size()] == '/' &&
            (!best || folder.size() > best->size())) {
            best = folder;
        }
    }
    return best;
}

bool isStandard(std::string_view include) {
    return include.find('.') == std::string_view::npos && include.find('/') == std::string_view::npos;
}

bool systemHeaderAllowed(std::string_view folder, std::string_view include) {
    return std::any_of(std::begin(kSystemHeaders), std::end(kSystemHeaders), [&](const SystemHeaders& entry) {
        const bool here = folder == entry.folder ||
                          (folder.starts_with(entry.folder) && folder.size() > entry.folder.size() &&
                           folder[entry.folder.size()] == '/');
        // SDL is named where it is allowed; a folder free to include the rest is not free of it.
        const bool sdl = include.starts_with("SDL") && entry.prefix != "SDL";
        return here && !sdl && include.starts_with(entry.prefix);
    });
}

bool isRelative(std::string_view include) {
    return include.starts_with("./") || include.starts_with("../") ||
           include.find("/../") != std::string_view::npos || include.find("/./") != std::string_view::npos;
}

// The broken rule, or an empty text. `file` is relative to the top of the tree; `include` is the
// text between the quotes or the angle brackets; `angled` tells which.
std::string check(std::string_view file, std::string_view include, bool angled) {
    const std::optional<std::string_view> from = folderOf(file);
    if (!from) {
        return {};
    }
    if (isRelative(include)) {
        return "a relative include path: name the file from the top of the tree";
    }
    if (angled) {
        if (isStandard(include) || systemHeaderAllowed(*from, include)) {
            return {};
        }
        return include.starts_with("SDL")
                   ? "SDL is included only behind engine/sdl"
                   : std::string{*from} + " may not include <" + std::string{include} + ">";
    }
    // Without a folder of the tree it is a header beside the file or in its program's support folder.
    const std::optional<std::string_view> to = folderOf(include);
    if (!to) {
        return {};
    }
    if (!mayInclude(*from, *to)) {
        return std::string{*from} + " may not include " + std::string{*to} +
               (reaches(layerOf(*to), layerOf(*from)) ? " (it lies above)" : " (no arrow leads there)");
    }
    return {};
}

TEST(IncludeLayers, TheArrowsFollowOneOrderWithAReasonEach) {
    for (const Arrow& arrow : kArrows) {
        EXPECT_FALSE(arrow.why.empty()) << arrow.from << " -> " << arrow.to;
        EXPECT_FALSE(reaches(arrow.to, arrow.from)) << "a circle: " << arrow.from << " -> " << arrow.to;
        EXPECT_TRUE(folderOf(std::string{arrow.from} + "/x.h") == arrow.from &&
                    folderOf(std::string{arrow.to} + "/x.h") == arrow.to)
            << "a folder the table does not know: " << arrow.from << " -> " << arrow.to;
    }
}

TEST(IncludeLayers, TheRulesTellAllowedArrowsFromForbiddenOnes) {
    struct Case {
        const char* file;
        const char* include;
        bool angled;
        bool allowed;
    };
    constexpr Case kCases[] = {
        {"app/GameScene.cpp", "engine/core/scene/Scene.h", false, true},
        {"app/GameScene.cpp", "hud/GameBottomLayer.h", false, true},
        {"hud/GameBottomLayer.cpp", "toolkit/KTExitableLayer.h", false, true},
        {"hud/GameBottomLayer.cpp", "data/GameData.h", false, true},
        {"field/Weapon.cpp", "field/FieldServices.h", false, true},
        {"tutorial/TutorialsLayer.cpp", "field/Weapon.h", false, true},
        // upward, each one layer or more
        {"field/Weapon.cpp", "menus/StoreLayer.h", false, false},
        {"field/Weapon.cpp", "app/GameScene.h", false, false},
        {"hud/GameTopLayer.cpp", "tutorial/TutorialsLayer.h", false, false},
        {"hud/PauseLayer.cpp", "app/GameLogic.h", false, false},
        {"menus/MenuLayer.cpp", "app/GameLogic.h", false, false},
        {"tutorial/TutorialsLayer.cpp", "app/GameLogic.h", false, false},
        {"data/GameData.cpp", "app/GameLogic.h", false, false},
        {"data/GameData.cpp", "toolkit/KTSoundEngine.h", false, false},
        {"toolkit/KTSoundEngine.cpp", "field/FieldServices.h", false, false},
        {"toolkit/KTButtonUtils.cpp", "data/GameData.h", false, true},
        {"app/GameLogic.cpp", "host/HostPlatform.h", false, false},
        {"menus/MenuLayer.cpp", "host/HostPlatform.h", false, false},
        {"host/HostControls.cpp", "autoplay/Autoplayer.h", false, false},
        {"host/HostControls.cpp", "engine/sdl/video/SdlWindow.h", false, false},
        {"host/ScreenView.cpp", "app/GameScene.h", false, true},
        {"autoplay/Autoplayer.cpp", "host/ScreenView.h", false, true},
        {"autoplay/Autoplayer.cpp", "hud/BarPlaces.h", false, true},
        {"autoplay/Autoplayer.cpp", "desktop/DesktopProgram.h", false, false},
        {"desktop/DesktopProgram.cpp", "autoplay/Autoplayer.h", false, true},
        {"desktop/main.cpp", "engine/sdl/video/SdlWindow.h", false, true},
        {"desktop/main.cpp", "engine/web/WebBackend.h", false, false},
        {"web/main.cpp", "engine/web/WebBackend.h", false, true},
        {"web/main.cpp", "engine/sdl/video/SdlWindow.h", false, false},
        {"web/main.cpp", "desktop/DesktopOptions.h", false, false},
        {"engine/core/app/Director.cpp", "app/GameScene.h", false, false},
        {"engine/core/app/Director.cpp", "engine/sdl/video/SdlWindow.h", false, false},
        {"engine/sdl/video/SdlWindow.cpp", "app/GameLogic.h", false, false},
        {"engine/sdl/video/SdlWindow.cpp", "engine/core/render/Letterbox.h", false, true},
        {"engine/core/storage/UserDefault.cpp", "engine/core/base/Log.h", false, true},
        {"tools/assetgen/ui/TutorialArt.cpp", "field/AnimalKindTable.h", false, true},
        {"tools/assetgen/ui/TutorialArt.cpp", "app/GameLogic.h", false, false},
        {"fuzz/save_store.cpp", "data/GameData.h", false, true},
        {"fuzz/save_store.cpp", "FuzzSupport.h", false, true},
        {"tests/field/GameSceneTest.cpp", "support/GameHarness.h", false, true},
        {"tests/sdl/RendererTest.cpp", "desktop/DesktopProgram.h", false, true},
        // relative paths
        {"engine/core/app/Director.cpp", "../../../hud/GameTopLayer.h", false, false},
        {"hud/GameTopLayer.cpp", "./GameTopLayer.h", false, false},
        {"tests/field/GameSceneTest.cpp", "../support/GameHarness.h", false, false},
        // headers outside the standard library
        {"app/AppDelegate.cpp", "SDL.h", true, false},
        {"host/HostControls.cpp", "SDL.h", true, false},
        {"desktop/DesktopProgram.cpp", "SDL.h", true, false},
        {"engine/sdl/video/SdlWindow.cpp", "SDL.h", true, true},
        {"bench/sdl_sprites_bench.cpp", "SDL.h", true, true},
        {"engine/core/app/Director.cpp", "SDL.h", true, false},
        {"engine/core/app/Director.cpp", "vector", true, true},
        {"hud/GameTopLayer.cpp", "vector", true, true},
        {"engine/core/assets/Value.cpp", "pugixml.hpp", true, true},
        {"engine/core/app/Director.cpp", "cairo.h", true, false},
        {"hud/GameTopLayer.cpp", "X11/Xlib.h", true, false},
        {"data/GameDataSave.cpp", "unistd.h", true, false},
        {"engine/core/assets/FileUtils.cpp", "unistd.h", true, false},
        {"engine/core/storage/ReplaceFile.cpp", "unistd.h", true, true},
        {"engine/core/storage/ReplaceFile.cpp", "windows.h", true, false},
        {"host/HostPlatform.cpp", "emscripten.h", true, false},
        {"engine/web/WebBackend.cpp", "emscripten/html5.h", true, true},
        {"tests/hardening/KillLoopTest.cpp", "sys/wait.h", true, true},
        {"tests/sdl/RendererTest.cpp", "SDL.h", true, false},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(check(c.file, c.include, c.angled).empty(), c.allowed) << c.file << " -> " << c.include;
    }
}

TEST(IncludeLayers, EverySourceFileKeepsToItsLayer) {
    const fs::path top = PLUME_SOURCE_DIR;
    const std::regex includeLine(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::size_t filesRead = 0;
    for (std::string_view folder : kFolders) {
        const fs::path root = top / folder;
        if (!fs::is_directory(root)) {
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const fs::path& path = entry.path();
            if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h")) {
                continue;
            }
            const std::string relative = path.lexically_relative(top).generic_string();
            if (folderOf(relative) != folder) {
                continue; // read once, under the longest folder that holds it
            }
            ++filesRead;
            std::ifstream in(path);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch match;
                if (!std::regex_search(line, match, includeLine)) {
                    continue;
                }
                const std::string broken = check(relative, match[2].str(), match[1].str() == "<");
                EXPECT_TRUE(broken.empty())
                    << relative << ":" << number << ": " << line << " (" << broken << ")";
            }
        }
    }
    EXPECT_GT(filesRead, 0u) << "no source found under " << top;
}

} // namespace
