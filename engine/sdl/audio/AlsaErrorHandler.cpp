#include "engine/sdl/audio/AlsaErrorHandler.h"

#include <dlfcn.h>

namespace plume {
namespace {

// The library name SDL itself opens; dlopen hands SDL the same loaded copy later.
constexpr const char* kAlsaLibrary = "libasound.so.2";

// ALSA's error hook: file, line, function, error number, then a printf-style message.
using AlsaErrorHook = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaErrorHook = int (*)(AlsaErrorHook);

extern "C" void discardAlsaError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

bool AlsaErrorHandler::installSilent() {
    // Kept open for the life of the process: the library holds a pointer to our handler, and SDL
    // may load and unload it more than once.
    static void* const library = ::dlopen(kAlsaLibrary, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return false;
    }
    const auto setHook = reinterpret_cast<SetAlsaErrorHook>(::dlsym(library, "snd_lib_error_set_handler"));
    return setHook != nullptr && setHook(&discardAlsaError) == 0;
}

} // namespace plume
