// KTTextManager.h -- every visible text of the game, looked up by key in the device's language.
//
// On first use it picks "ktgameinfo_<lang>.plist" for the device language (the languages of
// toolkit/TextLanguages.h; every other language reads the English file) and falls back to the
// English file when that one is not shipped. A backslash in a text is a line break. An unknown key
// gives the empty string (logged the first time). getLocalImg maps an image with words on it to its
// language variant. Main thread only.
#pragma once

#include "engine/core/app/Application.h"
#include "engine/core/base/Ref.h"

#include <string>
#include <unordered_map>

class KTTextManager : public plume::Ref {
  public:
    static KTTextManager* getInstance();
    static void releaseInstance();

    // Chooses and reads the language file, replacing what was loaded.
    void loadKTStringData();
    std::string getStringByName(const char* key);
    // The text of `key` in `language`'s table (or the English one where that is not shipped), read
    // from the file for this one call: for words a program shows before the game has started, when
    // there is no device language yet. "" (logged) for an unknown key.
    static std::string textIn(plume::LanguageType language, const char* key);
    // Replaces every occurrence of `from`, left to right, never searching inside an inserted `to`.
    static std::string replaceAll(std::string& text, const std::string& from, const std::string& to);
    // "switch_on.png" -> "switch_on_ru.png" on a Russian device: the picture of the language with a
    // text file of its own when that picture is loaded, else "switch_on_en.png"; a Chinese device
    // keeps the name as it is.
    std::string getLocalImg(const char* name) const;

    // The file that loadKTStringData() read ("" when not even the English one exists).
    const std::string& getLoadedFile() const { return _loadedFile; }

  private:
    KTTextManager() = default;
    // Fills `texts` from the table of `language`; the file read, or "" when there is none.
    static std::string readTable(plume::LanguageType language,
                                 std::unordered_map<std::string, std::string>& texts);
    std::unordered_map<std::string, std::string> _texts;
    std::string _loadedFile;
};
