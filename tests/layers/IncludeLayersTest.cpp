// The layers of the house, read from the includes of every source file: the game sees only
// engine/core, engine/core sees only the standard library, and SDL stays behind engine/sdl. A file
// that includes across a forbidden arrow fails here with its name, its line and the rule it breaks.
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
constexpr std::array<std::string_view, 16> kFolders{
    "app",        "data", "field",    "hud",     "menus", "tutorial", "toolkit", "engine/core",
    "engine/sdl", "host", "autoplay", "desktop", "bench", "fuzz",     "tests",   "tools/assetgen"};

constexpr std::array<std::string_view, 7> kGameFolders{"app",   "data",     "field",  "hud",
                                                       "menus", "tutorial", "toolkit"};

bool isGame(std::string_view folder) {
    return std::ranges::find(kGameFolders, folder) != kGameFolders.end();
}

// Who may include a project header from which folder. The game's foundations (player data, the KT
// helpers) do not reach back up into the screens that use them.
bool mayInclude(std::string_view from, std::string_view to) {
    if (from == to || to == "engine/core") {
        return true;
    }
    if (from == "engine/core") {
        return false;
    }
    if (from == "data") {
        return false;
    }
    if (from == "toolkit") {
        return to == "data";
    }
    if (isGame(from)) {
        return isGame(to);
    }
    if (from == "engine/sdl") {
        return false;
    }
    if (from == "host") {
        return isGame(to);
    }
    if (from == "autoplay") {
        return isGame(to) || to == "host";
    }
    if (from == "desktop") {
        return isGame(to) || to == "host" || to == "autoplay" || to == "engine/sdl";
    }
    if (from == "fuzz") {
        return isGame(to);
    }
    if (from == "tools/assetgen") {
        // The generator draws what the field's own tables say (the bird kinds' sizes and frames).
        return to == "field";
    }
    // Tests and benchmarks look at everything.
    return from == "tests" || from == "bench";
}

bool mayIncludeSdl(std::string_view from) {
    return from == "engine/sdl" || from == "desktop" || from == "bench";
}

// System headers engine/core may use besides the C++ standard library (headers without a suffix):
// the XML reader, the POSIX calls of the crash-safe save and the data folder's lock.
constexpr std::array<std::string_view, 5> kCoreSystemHeaders{"pugixml.hpp", "fcntl.h", "sys/stat.h",
                                                             "sys/file.h", "unistd.h"};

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

// The broken rule, or an empty text. `file` is relative to the top of the tree; `include` is the
// text between the quotes or the angle brackets; `angled` tells which.
std::string check(std::string_view file, std::string_view include, bool angled) {
    const std::optional<std::string_view> from = folderOf(file);
    if (!from) {
        return {};
    }
    if (angled) {
        if (include.starts_with("SDL")) {
            return mayIncludeSdl(*from) ? std::string{} : "SDL is included only behind engine/sdl";
        }
        const bool standard =
            include.find('.') == std::string_view::npos && include.find('/') == std::string_view::npos;
        if (*from == "engine/core" && !standard &&
            std::ranges::find(kCoreSystemHeaders, include) == kCoreSystemHeaders.end()) {
            return "engine/core uses the standard library only";
        }
        return {};
    }
    // Without a folder of the tree it is a header beside the file or in its program's support folder.
    const std::optional<std::string_view> to = folderOf(include);
    if (!to) {
        return {};
    }
    if (!mayInclude(*from, *to)) {
        return std::string{*from} + " may not include " + std::string{*to};
    }
    return {};
}

TEST(IncludeLayers, TheRulesTellAllowedArrowsFromForbiddenOnes) {
    struct Case {
        const char* file;
        const char* include;
        bool angled;
        bool allowed;
    };
    constexpr Case kCases[] = {
        {"field/GameScene.cpp", "engine/core/scene/Scene.h", false, true},
        {"field/GameScene.cpp", "hud/GameBottomLayer.h", false, true},
        {"hud/GameBottomLayer.cpp", "menus/KTExitableLayer.h", false, true},
        {"field/GameScene.cpp", "engine/sdl/video/Window.h", false, false},
        {"menus/MenuLayer.cpp", "host/HostPlatform.h", false, false},
        {"app/AppDelegate.cpp", "SDL.h", true, false},
        {"data/GameData.cpp", "app/GameLogic.h", false, false},
        {"toolkit/KTSoundEngine.cpp", "app/KTBaseScene.h", false, false},
        {"toolkit/KTButtonUtils.cpp", "data/GameData.h", false, true},
        {"engine/core/app/Director.cpp", "field/GameScene.h", false, false},
        {"engine/core/app/Director.cpp", "engine/sdl/video/Window.h", false, false},
        {"engine/core/app/Director.cpp", "SDL.h", true, false},
        {"engine/core/app/Director.cpp", "vector", true, true},
        {"engine/core/assets/Value.cpp", "pugixml.hpp", true, true},
        {"engine/core/app/Director.cpp", "cairo.h", true, false},
        {"engine/sdl/video/Window.cpp", "SDL.h", true, true},
        {"engine/sdl/video/Window.cpp", "app/GameLogic.h", false, false},
        {"desktop/main.cpp", "engine/sdl/video/Window.h", false, true},
        {"autoplay/Autoplayer.cpp", "hud/GameBottomLayer.h", false, true},
        {"autoplay/Autoplayer.cpp", "host/ScreenView.h", false, true},
        {"host/HostControls.cpp", "engine/sdl/video/SdlWindow.h", false, false},
        {"host/HostControls.cpp", "autoplay/Autoplayer.h", false, false},
        {"autoplay/Autoplayer.cpp", "SDL.h", true, false},
        {"desktop/DesktopProgram.cpp", "autoplay/Autoplayer.h", false, true},
        {"bench/sdl_sprites_bench.cpp", "SDL.h", true, true},
        {"tests/sdl/RendererTest.cpp", "SDL.h", true, false},
        {"tests/field/GameSceneTest.cpp", "support/GameHarness.h", false, true},
        {"fuzz/save_store.cpp", "FuzzSupport.h", false, true},
        {"tools/assetgen/ui/TutorialArt.cpp", "field/AnimalKindTable.h", false, true},
        {"tools/assetgen/ui/TutorialArt.cpp", "app/GameLogic.h", false, false},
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
