// FolderInUseMessage.h -- what a second copy of the game, refused because another one owns the data
// folder, tells a player who started it from the desktop (a message box: there is no terminal to
// read), in the player's language from the game's text tables.
//
// The system's message box draws with the X server's own fonts, which on many machines have no
// glyphs for the game's other scripts, so in any other language the English words follow. Where
// the tables lack the texts, the English words stand alone.
//
// Does not: show the box (SdlSystem::showMessage), or need the game to have started.
#pragma once

#include "engine/core/app/Application.h"

#include <string>

namespace plumewing {

struct FolderInUseMessage {
    std::string title;
    std::string text;
};

FolderInUseMessage folderInUseMessage(plume::LanguageType language, const std::string& folder);

} // namespace plumewing
