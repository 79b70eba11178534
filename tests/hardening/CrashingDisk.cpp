/*
 * Simulates a file system in memory, so a test can cut the power at a planned sync and look at
 * what survives. Operations act on _names, while _durableNames holds the names as of the last
 * folder sync and _nameChanges the steps since, stored as functions that can be replayed. The maps
 * share inodes through shared_ptr, so a file's bytes exist once whichever map reaches them. Both
 * kinds of sync pass through powerFailsNow, which may apply the cut; reboot then turns the result
 * into the live state.
 */
#include "CrashingDisk.h"

namespace plume::hardening {

bool CrashingDisk::powerFailsNow() {
    if (_crashed) {
        return true;
    }
    // Counting starts at 1, so atSync 2 lets the first sync pass and cuts at the second, while -1
    // never matches. Syncs tried after the cut are not counted.
    ++_syncs;
    if (_syncs != _cut.atSync) {
        return false;
    }
    applyCut();
    return true;
}

void CrashingDisk::applyCut() {
    _crashed = true;
    Names names = _durableNames;
    // The replay starts from the last folder sync and keeps the order; a keptNameChanges beyond
    // the end of the list keeps them all.
    for (std::size_t i = 0; i < _nameChanges.size() && i < _cut.keptNameChanges; ++i) {
        _nameChanges[i](names);
    }
    for (auto& [name, inode] : names) {
        if (!inode->dirty) {
            continue;
        }
        // With 5 bytes written, HalfWritten leaves the first 2. Forgotten leaves synced alone,
        // which is empty for a file that was never synced.
        switch (_cut.data) {
        case UnsyncedData::Forgotten:
            break;
        case UnsyncedData::HalfWritten:
            inode->synced = inode->written.substr(0, inode->written.size() / 2);
            break;
        case UnsyncedData::Kept:
            inode->synced = inode->written;
            break;
        }
    }
    _afterCut = std::move(names);
}

void CrashingDisk::reboot() {
    if (_crashed) {
        _names = _afterCut;
    }
    // Without a crash the current names stay, but unsynced bytes are still lost here.
    for (auto& [name, inode] : _names) {
        inode->written = inode->synced;
        inode->dirty = false;
    }
    _durableNames = _names;
    _nameChanges.clear();
    _afterCut.clear();
    _crashed = false;
    _cut = {};
    _syncs = 0;
}

std::vector<std::string> CrashingDisk::namesContaining(std::string_view part) const {
    std::vector<std::string> out;
    for (const auto& [name, inode] : _names) {
        if (name.find(part) != std::string::npos) {
            out.push_back(name);
        }
    }
    return out;
}

bool CrashingDisk::writeFile(const std::string& path, std::string_view data) {
    if (_crashed) {
        return false;
    }
    auto it = _names.find(path);
    if (it == _names.end()) {
        auto inode = std::make_shared<Inode>();
        it = _names.emplace(path, inode).first;
        // Only a new name is recorded. The captured inode is the live one, so a replay also sees
        // bytes written to it later.
        _nameChanges.emplace_back([path, inode](Names& names) { names[path] = inode; });
    }
    it->second->written = std::string(data);
    it->second->dirty = true;
    return true;
}

bool CrashingDisk::syncFile(const std::string& path) {
    // Comes before the lookup, so syncing a missing path counts towards atSync too.
    if (powerFailsNow()) {
        return false;
    }
    const auto it = _names.find(path);
    if (it == _names.end()) {
        return false;
    }
    it->second->synced = it->second->written;
    it->second->dirty = false;
    return true;
}

bool CrashingDisk::rename(const std::string& from, const std::string& to) {
    if (_crashed) {
        return false;
    }
    const auto it = _names.find(from);
    if (it == _names.end()) {
        return false;
    }
    std::shared_ptr<Inode> inode = it->second;
    _names.erase(it);
    _names[to] = inode;
    _nameChanges.emplace_back([from, to](Names& names) {
        const auto found = names.find(from);
        if (found != names.end()) {
            std::shared_ptr<Inode> moved = found->second;
            names.erase(found);
            names[to] = moved;
        }
    });
    return true;
}

bool CrashingDisk::link(const std::string& existing, const std::string& to) {
    if (_crashed || _names.count(to) > 0) {
        return false;
    }
    const auto it = _names.find(existing);
    if (it == _names.end()) {
        return false;
    }
    // Both names now share one inode, so a write or sync through either shows in the other.
    _names[to] = it->second;
    _nameChanges.emplace_back([existing, to](Names& names) {
        const auto found = names.find(existing);
        if (found != names.end()) {
            names.emplace(to, found->second);
        }
    });
    return true;
}

bool CrashingDisk::syncDirectory(const std::string&) {
    if (powerFailsNow()) {
        return false;
    }
    // The directory argument is ignored: name changes in every folder become durable at once.
    // Unsynced file bytes stay dirty.
    _durableNames = _names;
    _nameChanges.clear();
    return true;
}

bool CrashingDisk::readFile(const std::string& path, std::string& out, std::size_t mostBytes) {
    const auto it = _names.find(path);
    if (_crashed || it == _names.end() || it->second->written.size() > mostBytes) {
        return false;
    }
    out = it->second->written;
    return true;
}

std::vector<std::string> CrashingDisk::filesStartingWith(const std::string& pathPrefix) {
    std::vector<std::string> found;
    if (!_crashed) {
        for (const auto& [name, inode] : _names) {
            if (name.starts_with(pathPrefix)) {
                found.push_back(name);
            }
        }
    }
    return found;
}

bool CrashingDisk::removeFile(const std::string& path) {
    if (_crashed || _names.erase(path) == 0) {
        return false;
    }
    // Until the next folder sync _durableNames may still hold the name, so a cut that drops this
    // change brings the file back.
    _nameChanges.emplace_back([path](Names& names) { names.erase(path); });
    return true;
}

bool CrashingDisk::exists(const std::string& path) {
    return !_crashed && _names.count(path) > 0;
}

bool CrashingDisk::createDirectories(const std::string&) {
    return !_crashed;
}

} // namespace plume::hardening
