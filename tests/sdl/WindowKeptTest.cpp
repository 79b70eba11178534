// The window kept between launches, in real windows on a virtual X display (window_kept.sh): on a
// display whose window system refuses fullscreen (no window manager) F11 leaves the window as it
// was; a kept fullscreen and a resize come back at the next start, and --windowed wins for its run
// without changing what is kept. Needs Xvfb and xdotool (scripts/install-deps.sh); without them
// it is skipped, except on CI, where it fails.
#include "VirtualDisplay.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(WindowKeptTest, FullscreenAndTheSizeComeBackAtTheNextStartAndTheCommandLineWinsForItsRun) {
    if (!plumewing::test::hasVirtualDisplayTools()) {
        if (std::getenv("CI")) {
            FAIL() << "Xvfb and xdotool are needed (scripts/install-deps.sh)";
        }
        GTEST_SKIP() << "no Xvfb or xdotool";
    }
    const fs::path folder =
        fs::temp_directory_path() / ("plumewing_window_kept_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    ASSERT_TRUE(plumewing::test::runOnVirtualDisplay("window_kept.sh", folder))
        << plumewing::test::virtualDisplayLogs(folder);
    fs::remove_all(folder);
}

} // namespace
