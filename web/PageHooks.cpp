/*
 * Keeps one unowned pointer to the running program and forwards the page's calls through it, so it
 * must be set to null before that program is destroyed.
 */
#include "web/PageHooks.h"

#include "web/WebProgram.h"

#include <emscripten.h>

namespace {

plumewing::WebProgram* g_program = nullptr;

} // namespace

namespace plumewing {

void setPageHooksProgram(WebProgram* program) {
    g_program = program;
}

} // namespace plumewing

extern "C" {

EMSCRIPTEN_KEEPALIVE void plumewing_set_away(int away) {
    if (g_program) {
        g_program->setTurnedAway(away != 0);
    }
}

EMSCRIPTEN_KEEPALIVE void plumewing_back_key(int) {
    if (g_program) {
        g_program->backKey();
    }
}

} // extern "C"
