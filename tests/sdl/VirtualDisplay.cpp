#include "VirtualDisplay.h"

#include <cstdlib>
#include <sys/wait.h>

namespace plumewing::test {
namespace {

bool onPath(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

} // namespace

bool hasVirtualDisplayTools() {
    return onPath("xvfb-run") && onPath("xdotool");
}

bool runOnVirtualDisplay(const std::string& script, const std::filesystem::path& folder) {
    const std::string command =
        "xvfb-run -a -s '-screen 0 1280x800x24' bash " PLUME_SOURCE_DIR "/tests/sdl/" + script +
        " " PLUMEWING_PROGRAM " " + folder.string() + " >" + (folder / "run.log").string() + " 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace plumewing::test
