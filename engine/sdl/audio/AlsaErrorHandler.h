// AlsaErrorHandler.h -- keeps ALSA's own error printing off the terminal.
//
// SDL opens ALSA as a plug-in library at run time; on a machine without a sound card ALSA then
// prints a handful of "ALSA lib ..." lines of its configuration search straight to standard error,
// before SDL reports the failure that the audio engine logs in one line of its own. ALSA offers a
// hook for those messages, so the engine installs a silent one in the same library, first.
#pragma once

namespace plume {

class AlsaErrorHandler {
  public:
    // Installs the silent handler in the ALSA library SDL will load. False when there is no ALSA
    // library on this machine (then there is nothing to silence). Safe to call more than once.
    static bool installSilent();
};

} // namespace plume
