// LeakCheckPause.h -- while one lives, LeakSanitizer does not count new allocations as leaks.
//
// The display's libraries (the GL driver, X11) keep some start-up allocations for the life of the
// process and never free them; in sanitizer builds those would fail every windowed run. Only the
// calls into those libraries are wrapped; our own allocations stay checked. (D-Bus, which SDL talks
// to from several places, is named in the leak suppressions beside SDL's start.) In other builds it
// is nothing.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace plume {

class LeakCheckPause {
  public:
#if defined(__SANITIZE_ADDRESS__)
    LeakCheckPause() {
        __lsan_disable();
    }
    ~LeakCheckPause() {
        __lsan_enable();
    }
#else
    // User-provided, so a pause that does nothing is still not an "unused variable".
    LeakCheckPause() {}
    ~LeakCheckPause() {}
#endif
    LeakCheckPause(const LeakCheckPause&) = delete;
    LeakCheckPause& operator=(const LeakCheckPause&) = delete;
};

} // namespace plume
