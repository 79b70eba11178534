// main.cpp -- the browser program: the page hands over its query string and the browser's languages
// (web/plumewing-page.js), and the game runs on the browser's animation frames.
#include "web/PageHooks.h"
#include "web/WebOptions.h"
#include "web/WebProgram.h"

#include <emscripten.h>
#include <string_view>

namespace {

void frame(void* program) {
    static_cast<plumewing::WebProgram*>(program)->frame(emscripten_get_now());
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view query = argc > 1 ? argv[1] : "";
    const std::string_view languages = argc > 2 ? argv[2] : "";
    // Lives on after main returns: the page keeps running the frames.
    static plumewing::WebProgram program(plumewing::parseWebOptions(query, languages));
    if (!program.start()) {
        return 1;
    }
    plumewing::setPageHooksProgram(&program);
    emscripten_set_main_loop_arg(&frame, &program, 0, 0);
    return 0;
}
