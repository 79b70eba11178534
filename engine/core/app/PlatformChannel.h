// PlatformChannel.h -- calls from the game to the app's platform side, by class, method and signature.
//
// On a phone the platform side is a Java class whose static methods are found by name and JNI
// signature ("showToast", "(Ljava/lang/String;)V"); the desktop program answers the same calls
// itself; tests record them. Every method the game calls returns nothing and takes no argument, one
// string, one boolean or one integer. call() returns whether the method was found (and so called);
// offers() asks the same without calling, for features shown only where the platform side has them
// (a store).
//
// The default channel finds nothing: every call does nothing and returns false, as on a build whose
// platform side lacks the methods. A channel offers nothing unless it says otherwise. Calls come from the
// main thread.
//
// Does not: return values from the platform side, or carry call-backs back (the platform side calls
// the game's own entry points for those).
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace plume {

// No argument, a string, a boolean or an integer.
using PlatformArgument = std::variant<std::monostate, std::string, bool, int>;

class PlatformChannel {
  public:
    virtual ~PlatformChannel() = default;

    // Calls the static method `method` with JNI signature `signature` of class `className`
    // ("com/example/Platform", slashes between packages). False when there is no such method.
    virtual bool call(std::string_view className, std::string_view method, std::string_view signature,
                      const PlatformArgument& argument) = 0;
    // Whether the platform side has the method, without calling it.
    virtual bool offers(std::string_view className, std::string_view method,
                        std::string_view signature) const;

    // The installed channel; the default one (finds nothing) unless a shell or test installed another.
    static PlatformChannel& get();
    // Installs a channel (not owned); nullptr restores the default.
    static void install(PlatformChannel* channel);
};

} // namespace plume
