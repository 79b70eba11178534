// main.cpp -- the `plumewing` desktop program: reads the command line and runs the game.
#include "desktop/DesktopOptions.h"
#include "desktop/DesktopProgram.h"

#include <cstdio>
#include <string>
#include <vector>

// Turns the command line into options, then either prints a text and exits or hands over to
// DesktopProgram, whose run() gives the exit code. A parse error goes to stderr together with the
// usage text, while a requested version or help goes to stdout.
int main(int argc, char** argv) {
    const std::string programName = "plumewing";
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const plumewing::OptionParse parse = plumewing::parseOptions(arguments);
    if (!parse.ok()) {
        std::fprintf(stderr, "%s: %s\n\n%s", programName.c_str(), parse.error.c_str(),
                     plumewing::usageText(programName).c_str());
        return plumewing::DesktopProgram::kExitUsage;
    }
    // Tested before help, so with both given only the version is printed.
    if (parse.options.version) {
        std::printf("%s %s\n", programName.c_str(), PLUMEWING_VERSION);
        return plumewing::DesktopProgram::kExitOk;
    }
    if (parse.options.help) {
        std::fputs(plumewing::usageText(programName).c_str(), stdout);
        return plumewing::DesktopProgram::kExitOk;
    }
    plumewing::DesktopProgram program(parse.options, programName);
    return program.run();
}
