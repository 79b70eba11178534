// PageHooks.h -- what the page's own scripts (web/app/app.js) call in the running game, as functions
// of the program's module:
//   Module._plumewing_set_away(1 | 0)   the page asks the player to turn the phone: the game goes to
//                                       the background until it is called with 0 (WebProgram.h)
//   Module._plumewing_back_key(0)       the page's back (the back gesture): the game's back key
// Calls that come before the game runs, or after it ended, do nothing.
#pragma once

namespace plumewing {

class WebProgram;

// The program the hooks reach; null: none.
void setPageHooksProgram(WebProgram* program);

} // namespace plumewing
