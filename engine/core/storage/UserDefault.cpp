#include "engine/core/storage/UserDefault.h"

#include "engine/core/base/Clock.h"
#include "engine/core/base/Log.h"

#include <cstdint>
#include <cstdio>
#include <pugixml.hpp>
#include <sstream>

namespace plume {

namespace {

// Exact text round trip: no end-of-line or whitespace normalisation, only entity expansion. A value
// of spaces alone is an entry's only text and is kept; the indentation between entries is not.
constexpr unsigned kParseFlags = pugi::parse_minimal | pugi::parse_escapes | pugi::parse_ws_pcdata_single;

std::string g_directory;
bool g_noFolder = false;
StorageFileSystem* g_fileSystem = nullptr;
std::unique_ptr<UserDefault> g_instance;

StorageFileSystem& fileSystem() {
    static PosixStorageFileSystem posix;
    return g_fileSystem ? *g_fileSystem : posix;
}

// A check over every entry, written on the root element: a flipped bit that still leaves the XML
// well formed (a digit of the gold, a letter of a key) must not load as the player's progress.
// Files written before the check existed have no attribute and load unchecked.
constexpr const char* kCheckAttribute = "crc32";

std::uint32_t crc32(std::uint32_t crc, std::string_view bytes) {
    crc = ~crc;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int k = 0; k < 8; ++k) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

template <typename Entries> std::string checkOf(const Entries& entries) {
    std::uint32_t crc = 0;
    for (const auto& [key, value] : entries) {
        const bool* b = std::get_if<bool>(&value);
        crc = crc32(crc, key);
        crc = crc32(crc, std::string_view("\0", 1));
        crc = crc32(crc, b ? (*b ? "bool:true" : "bool:false") : "string:");
        if (!b) {
            crc = crc32(crc, std::get<std::string>(value));
        }
        crc = crc32(crc, std::string_view("\0", 1));
    }
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(crc));
    return text;
}

std::string pathIn(const std::string& directory, const std::string& name) {
    if (directory.empty()) {
        return name;
    }
    return directory.back() == '/' ? directory + name : directory + "/" + name;
}

} // namespace

UserDefault& UserDefault::getInstance() {
    if (!g_instance) {
        g_instance.reset(new UserDefault());
        g_instance->load();
    }
    return *g_instance;
}

void UserDefault::setStorageDirectory(const std::string& directory) {
    g_directory = directory;
    g_noFolder = false;
}

void UserDefault::setNoStorageFolder() {
    g_directory.clear();
    g_noFolder = true;
}

const std::string& UserDefault::getStorageDirectory() {
    return g_directory;
}

void UserDefault::setFileSystem(StorageFileSystem* fs) {
    g_fileSystem = fs;
}

void UserDefault::resetForTests() {
    g_instance.reset();
}

std::string UserDefault::getFilePath() const {
    return pathIn(g_directory, kFileName);
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    const auto it = _entries.find(key);
    if (it == _entries.end()) {
        return defaultValue;
    }
    const bool* value = std::get_if<bool>(&it->second);
    return value ? *value : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    auto [it, inserted] = _entries.try_emplace(key, value);
    if (!inserted) {
        const bool* old = std::get_if<bool>(&it->second);
        if (old && *old == value) {
            return;
        }
        it->second = value;
    }
    _dirty = true;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    const auto it = _entries.find(key);
    if (it == _entries.end()) {
        return defaultValue;
    }
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : defaultValue;
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    auto [it, inserted] = _entries.try_emplace(key, value);
    if (!inserted) {
        const std::string* old = std::get_if<std::string>(&it->second);
        if (old && *old == value) {
            return;
        }
        it->second = value;
    }
    _dirty = true;
}

bool UserDefault::hasKey(const std::string& key) const {
    return _entries.find(key) != _entries.end();
}

void UserDefault::deleteValueForKey(const std::string& key) {
    if (_entries.erase(key) > 0) {
        _dirty = true;
    }
}

UserDefault::ReadResult UserDefault::readFile(const std::string& path) {
    StorageFileSystem& fs = fileSystem();
    if (!fs.exists(path)) {
        return ReadResult::Missing;
    }
    std::string text;
    if (!fs.readFile(path, text)) {
        log("UserDefault: cannot read '%s'", path.c_str());
        return ReadResult::Broken;
    }
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(text.data(), text.size(), kParseFlags, pugi::encoding_utf8);
    const pugi::xml_node root = doc.document_element();
    if (!parsed || std::string_view(root.name()) != "userDefault") {
        log("UserDefault: '%s' is not a readable save (%s)", path.c_str(),
            parsed ? "unexpected root element" : parsed.description());
        return ReadResult::Broken;
    }
    std::map<std::string, Entry> entries;
    int skipped = 0;
    for (const pugi::xml_node entry : root.children("entry")) {
        const pugi::xml_attribute key = entry.attribute("key");
        const std::string_view type = entry.attribute("type").value();
        const std::string_view value = entry.child_value();
        if (key && entries.count(key.value()) > 0) {
            log("UserDefault: entry '%s' appears twice in '%s'; the last one is used", key.value(),
                path.c_str());
            ++skipped;
        }
        if (!key) {
            log("UserDefault: an entry without a key in '%s' skipped", path.c_str());
            ++skipped;
        } else if (type == "bool" && (value == "true" || value == "false")) {
            entries[key.value()] = value == "true";
        } else if (type == "string") {
            entries[key.value()] = std::string(value);
        } else {
            log("UserDefault: entry '%s' in '%s' has an unknown type or value, skipped", key.value(),
                path.c_str());
            ++skipped;
        }
    }
    // The store never writes an odd entry, so in a checked file one is damage, whatever the check says.
    const pugi::xml_attribute check = root.attribute(kCheckAttribute);
    if (check && (skipped > 0 || checkOf(entries) != check.value())) {
        log("UserDefault: '%s' is not a readable save (its entries do not match their check)", path.c_str());
        return ReadResult::Broken;
    }
    _entries = std::move(entries);
    return ReadResult::Ok;
}

void UserDefault::moveAside(const std::string& path) {
    StorageFileSystem& fs = fileSystem();
    const std::string base = path + ".broken-" + std::to_string(Clock::nowMillis());
    std::string target = base;
    for (int n = 1; fs.exists(target); ++n) {
        target = base + "-" + std::to_string(n);
    }
    if (fs.rename(path, target)) {
        fs.syncDirectory(g_directory);
        log("UserDefault: unreadable save kept as '%s'", target.c_str());
    } else {
        log("UserDefault: unreadable save '%s' could not be moved aside; it is left in place", path.c_str());
    }
}

void UserDefault::load() {
    if (g_noFolder) {
        log("UserDefault: there is no folder for the save; nothing is loaded or saved");
        return;
    }
    StorageFileSystem& fs = fileSystem();
    if (!fs.createDirectories(g_directory)) {
        log("UserDefault: cannot create the folder '%s'", g_directory.c_str());
    }
    const std::string main = getFilePath();
    const std::string backup = main + ".bak";
    const std::string temporary = main + ".tmp";
    if (const std::string probe = main + ".probe"; fs.exists(probe)) {
        fs.removeFile(probe); // a start-up check that was cut short
    }
    if (fs.exists(temporary)) {
        // A flush that never finished: the current or previous save holds the data.
        fs.removeFile(temporary);
        log("UserDefault: removed an unfinished save '%s'", temporary.c_str());
    }
    const ReadResult current = readFile(main);
    if (current == ReadResult::Ok) {
        return;
    }
    if (current == ReadResult::Broken) {
        moveAside(main);
    }
    const ReadResult previous = readFile(backup);
    if (previous == ReadResult::Ok) {
        log("UserDefault: using the previous save '%s'", backup.c_str());
        return;
    }
    if (previous == ReadResult::Broken) {
        moveAside(backup);
    }
    _entries.clear();
    if (current != ReadResult::Missing || previous != ReadResult::Missing) {
        log("UserDefault: no readable save in '%s'; starting empty", g_directory.c_str());
    }
}

bool UserDefault::canSave() {
    if (g_noFolder) {
        return false;
    }
    StorageFileSystem& fs = fileSystem();
    const std::string probe = getFilePath() + ".probe";
    const bool writable =
        fs.createDirectories(g_directory) && fs.writeFile(probe, "probe") && fs.syncFile(probe);
    fs.removeFile(probe);
    if (!writable) {
        log("UserDefault: the folder '%s' does not take a save", g_directory.c_str());
    }
    return writable;
}

std::string UserDefault::serialize() const {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("userDefault");
    root.append_attribute("version") = 1;
    root.append_attribute(kCheckAttribute) = checkOf(_entries).c_str();
    for (const auto& [key, value] : _entries) {
        pugi::xml_node entry = root.append_child("entry");
        entry.append_attribute("key") = key.c_str();
        if (const bool* b = std::get_if<bool>(&value)) {
            entry.append_attribute("type") = "bool";
            entry.append_child(pugi::node_pcdata).set_value(*b ? "true" : "false");
        } else {
            entry.append_attribute("type") = "string";
            entry.append_child(pugi::node_pcdata).set_value(std::get<std::string>(value).c_str());
        }
    }
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
}

bool UserDefault::flush() {
    if (!_dirty) {
        return true;
    }
    if (g_noFolder) {
        log("UserDefault: there is no folder for the save; the progress is not saved");
        return false;
    }
    StorageFileSystem& fs = fileSystem();
    const std::string main = getFilePath();
    const std::string backup = main + ".bak";
    const std::string temporary = main + ".tmp";
    fs.createDirectories(g_directory);
    if (!fs.writeFile(temporary, serialize()) || !fs.syncFile(temporary)) {
        log("UserDefault: cannot write '%s'; the previous save is kept", temporary.c_str());
        fs.removeFile(temporary);
        return false;
    }
    const bool hadMain = fs.exists(main);
    if (hadMain && !fs.rename(main, backup)) {
        log("UserDefault: cannot keep the previous save as '%s'", backup.c_str());
        fs.removeFile(temporary);
        return false;
    }
    if (!fs.rename(temporary, main)) {
        log("UserDefault: cannot replace '%s'; the previous save is kept", main.c_str());
        if (hadMain) {
            fs.rename(backup, main);
        }
        fs.removeFile(temporary);
        return false;
    }
    if (!fs.syncDirectory(g_directory)) {
        log("UserDefault: cannot sync the folder '%s'", g_directory.c_str());
        return false;
    }
    _dirty = false;
    return true;
}

} // namespace plume
