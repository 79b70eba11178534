/*
 * Builds the title and text of the folder-in-use box from the text tables, with built-in English
 * words to fall back on.
 */
#include "desktop/FolderInUseMessage.h"

#include "toolkit/KTTextManager.h"

namespace plumewing {
namespace {

constexpr const char* kTitleKey = "desktop_folder_in_use_title";
constexpr const char* kTextKey = "desktop_folder_in_use";
constexpr const char* kEnglishTitle = "The game is already running";
constexpr const char* kEnglishText = "The game is already running on the data folder\n%s\n\nClose the other "
                                     "window first, or start this one with another --data-dir.";

std::string filledIn(std::string text, const std::string& folder) {
    // By hand: a folder's path may be longer than a formatted text can be.
    return KTTextManager::replaceAll(text, "%s", folder);
}

} // namespace

FolderInUseMessage folderInUseMessage(plume::LanguageType language, const std::string& folder) {
    std::string english = KTTextManager::textIn(plume::LanguageType::ENGLISH, kTextKey);
    // A text without the placeholder, which includes an empty one, could not name the folder, so
    // the built-in one replaces it.
    if (english.find("%s") == std::string::npos) {
        english = kEnglishText;
    }
    english = filledIn(english, folder);
    if (language == plume::LanguageType::ENGLISH) {
        const std::string title = KTTextManager::textIn(language, kTitleKey);
        return {title.empty() ? kEnglishTitle : title, english};
    }
    const std::string title = KTTextManager::textIn(language, kTitleKey);
    const std::string own = KTTextManager::textIn(language, kTextKey);
    // Title and text are used as a pair: if either is unusable, both fall back to English, so the
    // box does not mix languages between them.
    if (title.empty() || own.find("%s") == std::string::npos) {
        return {kEnglishTitle, english};
    }
    // The player's language comes first and the English text follows after a blank line, each
    // naming the folder.
    return {title, filledIn(own, folder) + "\n\n" + english};
}

} // namespace plumewing
