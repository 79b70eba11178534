#include "engine/core/storage/UserDefault.h"

#include "engine/core/base/Clock.h"
#include "engine/core/base/Log.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <pugixml.hpp>
#include <sstream>
#include <vector>

namespace plume {

namespace {

// Exact text round trip: no end-of-line or whitespace normalisation, only entity expansion. A value
// of spaces alone is an entry's only text and is kept; the indentation between entries is not.
// As a fragment, text before or after the root element stays in the document, where the reader
// can see it: a save is its root element and nothing else.
constexpr unsigned kParseFlags =
    pugi::parse_minimal | pugi::parse_escapes | pugi::parse_ws_pcdata_single | pugi::parse_fragment;

std::string g_directory;
bool g_noFolder = false;
StorageFileSystem* g_fileSystem = nullptr;
std::unique_ptr<UserDefault> g_instance;
std::string g_oldSaveMarker;
std::function<void(UserDefault::SaveProblem)> g_saveStateListener;

// What a failed file call's error means to the player: a disk without room, or a folder that takes
// no writes. Anything else is only "cannot be saved".
struct ProblemOfError {
    int error;
    UserDefault::SaveProblem problem;
};
constexpr ProblemOfError kProblemsOfErrors[] = {
    {ENOSPC, UserDefault::SaveProblem::DiskFull}, {EDQUOT, UserDefault::SaveProblem::DiskFull},
    {EROFS, UserDefault::SaveProblem::ReadOnly},  {EACCES, UserDefault::SaveProblem::ReadOnly},
    {EPERM, UserDefault::SaveProblem::ReadOnly},
};

UserDefault::SaveProblem problemOf(int error) {
    for (const ProblemOfError& known : kProblemsOfErrors) {
        if (known.error == error) {
            return known.problem;
        }
    }
    return UserDefault::SaveProblem::Other;
}

StorageFileSystem& fileSystem() {
    static PosixStorageFileSystem posix;
    return g_fileSystem ? *g_fileSystem : posix;
}

// A check over every entry, written on the root element: a flipped bit that still leaves the XML
// well formed (a digit of the gold, a letter of a key) must not load as the player's progress.
// Files written before the check existed have no attribute (and no counter).
constexpr const char* kCheckAttribute = "crc32";
// Counts the flushes; it tells a finished but not yet renamed save from the one it replaces.
constexpr const char* kGenerationAttribute = "generation";

bool parseGeneration(std::string_view text, std::uint64_t& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out > 0;
}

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

// The save counter is part of the check, so a flipped digit cannot make an old save look newer.
// Files from before the counter have none and are checked over their entries alone.
template <typename Entries> std::string checkOf(const Entries& entries, std::uint64_t generation) {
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
    if (generation > 0) {
        crc = crc32(crc, "generation:" + std::to_string(generation));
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

void UserDefault::setFileSystem(StorageFileSystem* fileSystem) {
    g_fileSystem = fileSystem;
}

void UserDefault::setOldSaveMarker(const std::string& key) {
    g_oldSaveMarker = key;
}

void UserDefault::setSaveStateListener(std::function<void(SaveProblem)> listener) {
    g_saveStateListener = std::move(listener);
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

UserDefault::ReadResult UserDefault::readFile(const std::string& path, Contents& into,
                                              bool reportDamage) const {
    StorageFileSystem& fs = fileSystem();
    if (!fs.exists(path)) {
        return ReadResult::Missing;
    }
    // A save cut short is expected to be half written, so only the real save's damage is news.
    const auto unreadable = [&](const char* why) {
        if (reportDamage) {
            log("UserDefault: '%s' is not a readable save (%s)", path.c_str(), why);
        }
        return ReadResult::Broken;
    };
    std::string text;
    if (!fs.readFile(path, text, kMostFileBytes)) {
        if (reportDamage) {
            log("UserDefault: cannot read '%s'", path.c_str());
        }
        return ReadResult::Broken;
    }
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(text.data(), text.size(), kParseFlags, pugi::encoding_utf8);
    const pugi::xml_node root = doc.document_element();
    if (!parsed || std::string_view(root.name()) != "userDefault") {
        return unreadable(parsed ? "unexpected root element" : parsed.description());
    }
    // Two writers ending at once can leave the tail of a longer save after a shorter one.
    if (root.previous_sibling() || root.next_sibling()) {
        return unreadable("it holds more than one document");
    }
    Contents contents;
    int skipped = 0;
    for (const pugi::xml_node entry : root.children("entry")) {
        const pugi::xml_attribute key = entry.attribute("key");
        const std::string_view type = entry.attribute("type").value();
        const std::string_view value = entry.child_value();
        if (key && contents.entries.count(key.value()) > 0) {
            if (reportDamage) {
                log("UserDefault: entry '%s' appears twice in '%s'; the last one is used", key.value(),
                    path.c_str());
            }
            ++skipped;
        }
        if (!key) {
            if (reportDamage) {
                log("UserDefault: an entry without a key in '%s' skipped", path.c_str());
            }
            ++skipped;
        } else if (type == "bool" && (value == "true" || value == "false")) {
            contents.entries[key.value()] = value == "true";
        } else if (type == "string") {
            contents.entries[key.value()] = std::string(value);
        } else {
            if (reportDamage) {
                log("UserDefault: entry '%s' in '%s' has an unknown type or value, skipped", key.value(),
                    path.c_str());
            }
            ++skipped;
        }
    }
    const pugi::xml_attribute generation = root.attribute(kGenerationAttribute);
    if (generation && !parseGeneration(generation.value(), contents.generation)) {
        return unreadable("its save counter is not a number");
    }
    // The store never writes an odd entry, so in a checked file one is damage, whatever the check says.
    const pugi::xml_attribute check = root.attribute(kCheckAttribute);
    if (check && (skipped > 0 || checkOf(contents.entries, contents.generation) != check.value())) {
        return unreadable("its entries do not match their check");
    }
    // Only checked saves have a counter, so a counter without a check is a damaged attribute.
    if (generation && !check) {
        return unreadable("it has a save counter but no check");
    }
    // A save from before the check is only trusted when it looks like one: an empty or foreign
    // file of that name would load as a new player and be saved over the player's progress.
    if (!check && (contents.entries.empty() ||
                   (!g_oldSaveMarker.empty() && contents.entries.count(g_oldSaveMarker) == 0))) {
        return unreadable("it has no check and does not hold a save's entries");
    }
    contents.checked = static_cast<bool>(check);
    into = std::move(contents);
    return ReadResult::Ok;
}

void UserDefault::moveAside(const std::string& path) {
    if (const std::string target = keepAside(path, ".broken-"); !target.empty()) {
        log("UserDefault: unreadable save kept as '%s'", target.c_str());
    } else {
        log("UserDefault: unreadable save '%s' could not be moved aside; it is left in place", path.c_str());
    }
}

std::string UserDefault::keepAside(const std::string& path, const char* suffix) {
    StorageFileSystem& fs = fileSystem();
    const std::string base = path + suffix + std::to_string(Clock::nowMillis());
    std::string target = base;
    for (int n = 1; fs.exists(target); ++n) {
        target = base + "-" + std::to_string(n);
    }
    if (!fs.rename(path, target)) {
        return {};
    }
    fs.syncDirectory(g_directory);
    return target;
}

void UserDefault::use(Contents&& contents) {
    _entries = std::move(contents.entries);
    _generation = contents.generation;
    _loadedGeneration = contents.generation;
}

void UserDefault::keepRicherBackup(const std::string& backup) {
    if (_backupVetted) {
        return;
    }
    _backupVetted = true;
    Contents previous;
    if (readFile(backup, previous, false) != ReadResult::Ok || previous.generation <= _loadedGeneration) {
        return;
    }
    const std::string target = keepAside(backup, ".kept-");
    if (target.empty()) {
        log("UserDefault: '%s' holds save %llu, newer than the save %llu loaded, and cannot be kept aside",
            backup.c_str(), static_cast<unsigned long long>(previous.generation),
            static_cast<unsigned long long>(_loadedGeneration));
        return;
    }
    log("UserDefault: '%s' held save %llu, newer than the save %llu loaded; it is kept as '%s', not "
        "replaced",
        backup.c_str(), static_cast<unsigned long long>(previous.generation),
        static_cast<unsigned long long>(_loadedGeneration), target.c_str());
}

bool UserDefault::keepAsPrevious(const std::string& main, const std::string& backup) {
    StorageFileSystem& fs = fileSystem();
    keepRicherBackup(backup);
    fs.removeFile(backup); // usually there; a missing one is fine
    if (fs.link(main, backup)) {
        return true;
    }
    // Folders that take no hard links (some shared or removable drives) get a copy.
    std::string bytes;
    return fs.readFile(main, bytes, kMostFileBytes) && fs.writeFile(backup, bytes) && fs.syncFile(backup);
}

bool UserDefault::installNewSave(const std::string& temporary) {
    StorageFileSystem& fs = fileSystem();
    const std::string main = getFilePath();
    const std::string backup = main + ".bak";
    // The save stays in place throughout: the backup is a second name (or a copy) of it, and the
    // new file replaces it in one rename.
    if (fs.exists(main) && !keepAsPrevious(main, backup)) {
        _failure = errno;
        log("UserDefault: cannot keep the previous save as '%s'", backup.c_str());
        return false;
    }
    if (!fs.rename(temporary, main)) {
        _failure = errno;
        log("UserDefault: cannot replace '%s'; the previous save is kept", main.c_str());
        return false;
    }
    if (!fs.syncDirectory(g_directory)) {
        _failure = errno;
        log("UserDefault: cannot sync the folder '%s'", g_directory.c_str());
        return false;
    }
    return true;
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
    for (const std::string& probe : fs.filesStartingWith(main + ".probe")) {
        fs.removeFile(probe); // a start-up check that was cut short
    }
    Contents current;
    const ReadResult currentResult = readFile(main, current, true);
    // A flush that was cut short after its file was complete but before the rename holds the newest
    // progress; one cut short earlier is half written and the save beside it holds the data. Each
    // writer has a temporary name of its own, so there may be several: the newest complete one wins.
    const std::vector<std::string> temporaries = fs.filesStartingWith(main + ".tmp");
    std::string newest;
    Contents cutShort;
    for (const std::string& temporary : temporaries) {
        Contents candidate;
        if (readFile(temporary, candidate, false) == ReadResult::Ok && candidate.checked &&
            (currentResult != ReadResult::Ok || candidate.generation > current.generation) &&
            (newest.empty() || candidate.generation > cutShort.generation)) {
            newest = temporary;
            cutShort = std::move(candidate);
        }
    }
    for (const std::string& temporary : temporaries) {
        if (temporary != newest) {
            fs.removeFile(temporary);
            log("UserDefault: removed an unfinished save '%s'", temporary.c_str());
        }
    }
    if (!newest.empty()) {
        if (currentResult == ReadResult::Broken) {
            moveAside(main);
        }
        use(std::move(cutShort));
        if (installNewSave(newest)) {
            log("UserDefault: finished the save that was cut short '%s'", newest.c_str());
        } else {
            log("UserDefault: loaded the save that was cut short '%s'; it is left to finish later",
                newest.c_str());
        }
        return;
    }
    if (currentResult == ReadResult::Ok) {
        use(std::move(current));
        return;
    }
    if (currentResult == ReadResult::Broken) {
        moveAside(main);
    }
    Contents previous;
    const ReadResult previousResult = readFile(backup, previous, true);
    if (previousResult == ReadResult::Ok) {
        log("UserDefault: using the previous save '%s'", backup.c_str());
        use(std::move(previous));
        return;
    }
    if (previousResult == ReadResult::Broken) {
        moveAside(backup);
    }
    _entries.clear();
    if (currentResult != ReadResult::Missing || previousResult != ReadResult::Missing) {
        log("UserDefault: no readable save in '%s'; starting empty", g_directory.c_str());
    }
}

bool UserDefault::canSave() {
    if (g_noFolder) {
        noteSaveOutcome(SaveProblem::NoFolder);
        return false;
    }
    StorageFileSystem& fs = fileSystem();
    const std::string probe = getFilePath() + ".probe-" + writerTag();
    // As large as the next save: a disk with room for a few bytes only must not pass.
    errno = 0;
    const bool writable = fs.createDirectories(g_directory) &&
                          fs.writeFile(probe, serialize(_generation + 1)) && fs.syncFile(probe);
    const int error = errno;
    fs.removeFile(probe);
    if (!writable) {
        log("UserDefault: the folder '%s' does not take a save", g_directory.c_str());
    }
    noteSaveOutcome(writable ? SaveProblem::None : problemOf(error));
    return writable;
}

UserDefault::SaveProblem UserDefault::saveProblem() const {
    return _problem;
}

void UserDefault::noteSaveOutcome(SaveProblem problem) {
    const bool changed = (problem == SaveProblem::None) != (_problem == SaveProblem::None);
    _problem = problem;
    if (changed && g_saveStateListener) {
        g_saveStateListener(problem);
    }
}

std::string UserDefault::serialize(std::uint64_t generation) const {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("userDefault");
    root.append_attribute("version") = 1;
    root.append_attribute(kGenerationAttribute) = std::to_string(generation).c_str();
    root.append_attribute(kCheckAttribute) = checkOf(_entries, generation).c_str();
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
        noteSaveOutcome(SaveProblem::NoFolder);
        return false;
    }
    StorageFileSystem& fs = fileSystem();
    const std::string temporary = getFilePath() + ".tmp-" + writerTag();
    // Counted before the attempt: a flush that fails after its rename must not reuse the number.
    const std::uint64_t generation = ++_generation;
    fs.createDirectories(g_directory);
    const std::string text = serialize(generation);
    if (text.size() > kMostFileBytes) {
        log("UserDefault: the save would hold %zu bytes, more than a save may; the previous save is kept",
            text.size());
        noteSaveOutcome(SaveProblem::Other);
        return false;
    }
    errno = 0;
    _failure = 0;
    if (!fs.writeFile(temporary, text) || !fs.syncFile(temporary)) {
        _failure = errno;
        log("UserDefault: cannot write '%s'; the previous save is kept", temporary.c_str());
        fs.removeFile(temporary);
        noteSaveOutcome(problemOf(_failure));
        return false;
    }
    if (!installNewSave(temporary)) {
        fs.removeFile(temporary);
        noteSaveOutcome(problemOf(_failure));
        return false;
    }
    _dirty = false;
    noteSaveOutcome(SaveProblem::None);
    return true;
}

} // namespace plume
