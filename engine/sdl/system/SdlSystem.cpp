#include "engine/sdl/system/SdlSystem.h"

#include "engine/core/base/Log.h"
#include "engine/sdl/system/LeakCheckPause.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
// SDL keeps a D-Bus connection (screensaver, input methods) whose buffers D-Bus never frees. Here,
// beside SDL's start, every program that starts SDL (the game, the benchmarks) gets it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

namespace plume {
namespace {

volatile std::sig_atomic_t g_quitSignal = 0;

extern "C" void onQuitSignal(int) {
    g_quitSignal = 1;
}

std::string normaliseLanguage(const char* language, const char* country) {
    std::string code;
    for (const char* p = language; p && *p; ++p) {
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    }
    if (country && *country) {
        code += '_';
        for (const char* p = country; *p; ++p) {
            code += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
        }
    }
    return code;
}

// "zh_CN.UTF-8" or "fr_FR@euro" -> "zh_CN", "fr_FR"; "C" and "POSIX" say nothing.
std::string languageFromLocaleName(const char* name) {
    if (!name || !*name || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0) {
        return {};
    }
    std::string value(name);
    value = value.substr(0, value.find_first_of(".@:"));
    const auto underscore = value.find('_');
    if (underscore == std::string::npos) {
        return normaliseLanguage(value.c_str(), nullptr);
    }
    return normaliseLanguage(value.substr(0, underscore).c_str(), value.substr(underscore + 1).c_str());
}

} // namespace

SdlSystem::SdlSystem() {
    // Our own handlers instead of SDL's, so a signal also reaches a run with no video at all.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        _startError = SDL_GetError();
        return;
    }
    std::signal(SIGINT, onQuitSignal);
    std::signal(SIGTERM, onQuitSignal);
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        log("PNG decoding is not available (%s); pictures will not be drawn", IMG_GetError());
    }
    _ready = true;
}

SdlSystem::~SdlSystem() {
    if (!_ready) {
        return;
    }
    IMG_Quit();
    if (_videoStarted) {
        const LeakCheckPause pause;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Quit();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

bool SdlSystem::startVideo(std::string& error) {
    if (_videoStarted) {
        return true;
    }
    // With no Wayland session, probing for one only prints a warning about XDG_RUNTIME_DIR.
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("WAYLAND_DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    const LeakCheckPause pause;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display available (") + SDL_GetError() + ")";
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0 ||
        SDL_GetNumVideoDisplays() < 1) {
        error = std::string("no display available (video driver ") + (driver ? driver : "none") + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    _videoStarted = true;
    return true;
}

std::string SdlSystem::programFolder() {
    char* base = SDL_GetBasePath();
    if (!base) {
        return {};
    }
    std::string folder(base);
    SDL_free(base);
    return folder;
}

std::string SdlSystem::userDataFolder(const std::string& organisation, const std::string& application,
                                      std::string& error) {
    // The desktop's rule for this variable: empty, or a relative path, counts as unset (the default
    // is ~/.local/share). SDL would take it as it stands and put the save at "/plumewing", or in
    // whatever folder the game was started from.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] != '/') {
        ::unsetenv("XDG_DATA_HOME");
    }
    char* path = SDL_GetPrefPath(organisation.c_str(), application.c_str());
    if (!path) {
        error = SDL_GetError();
        return {};
    }
    std::string folder(path);
    SDL_free(path);
    return folder;
}

std::vector<std::string> SdlSystem::preferredLanguages() {
    std::vector<std::string> result;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        for (const SDL_Locale* l = locales; l->language; ++l) {
            result.push_back(normaliseLanguage(l->language, l->country));
        }
        SDL_free(locales);
    }
    if (result.empty()) {
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            std::string code = languageFromLocaleName(std::getenv(variable));
            if (!code.empty()) {
                result.push_back(std::move(code));
                break;
            }
        }
    }
    return result;
}

std::vector<Size> SdlSystem::displaySizes() {
    std::vector<Size> sizes;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds{};
        // A display whose bounds SDL cannot tell keeps its place in the list with no size.
        if (SDL_GetDisplayBounds(i, &bounds) != 0) {
            bounds = SDL_Rect{};
        }
        sizes.push_back({static_cast<float>(bounds.w), static_cast<float>(bounds.h)});
    }
    return sizes;
}

bool SdlSystem::showMessage(const std::string& title, const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) != 0) {
        log("a message box cannot be shown (%s)", SDL_GetError());
        return false;
    }
    return true;
}

bool SdlSystem::setClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        log("the clipboard cannot be written (%s)", SDL_GetError());
        return false;
    }
    return true;
}

bool SdlSystem::quitSignalled() {
    return g_quitSignal != 0;
}

double SdlSystem::steadySeconds() {
    static const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    return static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
}

void SdlSystem::sleepMillis(unsigned ms) {
    SDL_Delay(ms);
}

} // namespace plume
