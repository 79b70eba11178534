/*
 * Runs a shell script against the built program and collects the ends of its logs. The run leaves
 * run.log in the caller's folder and the log reader looks there afterwards, so the folder must
 * exist before the run and outlast the reading.
 */
#include "VirtualDisplay.h"

#include <cstdlib>
#include <deque>
#include <fstream>
#include <sys/wait.h>

namespace plumewing::test {
namespace {

bool onPath(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

std::string lastLines(const std::filesystem::path& file, std::size_t count) {
    std::ifstream in(file);
    if (!in) {
        return "";
    }
    std::deque<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
        // Dropping the oldest line keeps at most count lines in memory, however long the log.
        if (lines.size() > count) {
            lines.pop_front();
        }
    }
    std::string text = "--- " + file.filename().string() + "\n";
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

} // namespace

bool hasVirtualDisplayTools() {
    return onPath("Xvfb") && onPath("xdotool");
}

bool runOnVirtualDisplay(const std::string& script, const std::filesystem::path& folder) {
    const std::string command =
        "bash " PLUME_SOURCE_DIR "/tests/sdl/on_virtual_display.sh bash " PLUME_SOURCE_DIR "/tests/sdl/" +
        script + " " PLUMEWING_PROGRAM " " + folder.string() + " >" + (folder / "run.log").string() + " 2>&1";
    const int status = std::system(command.c_str());
    // The status is a wait status, not an exit code: a shell ended by a signal counts as failure
    // too.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string virtualDisplayLogs(const std::filesystem::path& folder) {
    constexpr std::size_t kLines = 30;
    return lastLines(folder / "run.log", kLines) + lastLines(folder / "game.log", kLines);
}

} // namespace plumewing::test
