/*
 * Reads a property list of texts into a map and answers lookups from it. The shared instance loads
 * the device language's table on the first getInstance() and getStringByName() then answers from
 * memory, while textIn() reads a table of its own on each call and needs no instance. Both get
 * their table from readTable(), which falls back to English, and both turn backslashes into line
 * breaks in a copy. getLocalImg() asks for the device language each time, but the texts change
 * language only when loadKTStringData() runs again.
 */
#include "toolkit/KTTextManager.h"

#include "engine/core/app/Application.h"
#include "engine/core/assets/FileUtils.h"
#include "engine/core/assets/SpriteFrameCache.h"
#include "engine/core/base/Log.h"
#include "toolkit/TextLanguages.h"

#include <string_view>

namespace {

KTTextManager* gInstance = nullptr;

constexpr const char* kBaseFileName = "ktgameinfo.plist";
constexpr const char* kEnglishFileName = "ktgameinfo_en.plist";
// The point of kBaseFileName, replaced by the language suffix.
constexpr std::size_t kSuffixPosition = 10;

plume::LanguageType deviceLanguage() {
    const plume::Application* app = plume::Application::getInstance();
    return app ? app->getCurrentLanguage() : plume::LanguageType::ENGLISH;
}

std::string suffixFor(plume::LanguageType language) {
    for (const TextLanguage& entry : kTextLanguages) {
        if (entry.language == language) {
            return std::string("_") + entry.code + ".";
        }
    }
    return "_en.";
}

// For the code "ru", the point at index 10 of "ktgameinfo.plist" becomes "_ru.", giving
// "ktgameinfo_ru.plist". The index must be changed together with the base name.
std::string fileNameFor(plume::LanguageType language) {
    std::string name = kBaseFileName;
    name.replace(kSuffixPosition, 1, suffixFor(language));
    return name;
}

} // namespace

KTTextManager* KTTextManager::getInstance() {
    if (gInstance == nullptr) {
        gInstance = new KTTextManager();
        gInstance->loadKTStringData();
    }
    return gInstance;
}

void KTTextManager::releaseInstance() {
    if (gInstance != nullptr) {
        gInstance->release();
        gInstance = nullptr;
    }
}

void KTTextManager::loadKTStringData() {
    _loadedFile = readTable(deviceLanguage(), _texts);
}

std::string KTTextManager::readTable(plume::LanguageType language,
                                     std::unordered_map<std::string, std::string>& texts) {
    // Cleared before the search, so when no file is found the caller has an empty table and not
    // the texts of an earlier language.
    texts.clear();
    const plume::FileUtils& files = plume::FileUtils::getInstance();
    std::string name = fileNameFor(language);
    std::string path = files.fullPathForFilename(name);
    if (path.empty() && name != kEnglishFileName) {
        plume::log("text file %s is not shipped; reading %s", name.c_str(), kEnglishFileName);
        name = kEnglishFileName;
        path = files.fullPathForFilename(name);
    }
    if (path.empty()) {
        plume::log("text file %s is missing: every text is empty", kEnglishFileName);
        return {};
    }
    const plume::ValueMap map = files.getValueMapFromFile(path);
    int skipped = 0;
    for (const auto& [key, value] : map) {
        const plume::Value::Type type = value.getType();
        // A list or a map has no single text, so it is counted and left out; values of other types
        // are kept as asString() gives them.
        if (type == plume::Value::Type::VECTOR || type == plume::Value::Type::MAP) {
            ++skipped;
            continue;
        }
        texts[key] = value.asString();
    }
    if (skipped > 0) {
        plume::log("text file %s: %d entries are not texts and are ignored", name.c_str(), skipped);
    }
    return name;
}

std::string KTTextManager::textIn(plume::LanguageType language, const char* key) {
    std::unordered_map<std::string, std::string> texts;
    const std::string file = readTable(language, texts);
    const auto it = key ? texts.find(key) : texts.end();
    if (it == texts.end()) {
        plume::log("text key \"%s\" is not in %s", key ? key : "",
                   file.empty() ? "any text file" : file.c_str());
        return {};
    }
    std::string text = it->second;
    return replaceAll(text, "\\", "\n");
}

std::string KTTextManager::getStringByName(const char* key) {
    if (key == nullptr) {
        return {};
    }
    // One call both looks up and records: an unknown key is stored with an empty text, so it is
    // logged once and later calls find the empty entry. Loading the table again drops these
    // entries.
    auto [it, inserted] = _texts.try_emplace(key);
    if (inserted) {
        plume::log("text key \"%s\" is not in %s", key,
                   _loadedFile.empty() ? "any text file" : _loadedFile.c_str());
        return {};
    }
    std::string text = it->second;
    return replaceAll(text, "\\", "\n");
}

std::string KTTextManager::replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty string is found at every position, so without this test the loop below might not
    // end.
    if (from.empty()) {
        return text;
    }
    // The search goes on behind the inserted text: replacing "a" by "aa" in "aba" gives "aaba",
    // then "aabaa", and stops. Note that `text` itself is changed as well as returned.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string KTTextManager::getLocalImg(const char* name) const {
    std::string image = name ? name : "";
    if (deviceLanguage() == plume::LanguageType::CHINESE) {
        return image;
    }
    // The length is tested first because the unsigned subtraction would wrap on a shorter name. A
    // name like "a.jpeg" is returned unchanged.
    if (image.size() < 4 || image[image.size() - 4] != '.') {
        plume::log("image name \"%s\" has no three-letter extension; no language variant", image.c_str());
        return image;
    }
    // The language's own picture where one is drawn, else the English one.
    const std::string base = image.substr(0, image.size() - 4);
    const std::string extension = image.substr(image.size() - 3);
    std::string own = base + suffixFor(deviceLanguage()) + extension;
    if (plume::SpriteFrameCache::getInstance().findSpriteFrame(own) != nullptr) {
        return own;
    }
    // The English name is returned without asking the cache for it, so the caller may get a name
    // with no picture loaded.
    return base + "_en." + extension;
}
