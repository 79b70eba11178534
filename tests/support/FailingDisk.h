// FailingDisk.h -- the save's real file calls, made to fail as a full disk or a read-only folder
// would, for the tests of what the player is told and keeps when saving fails.
#pragma once

#include "engine/core/storage/StorageFileSystem.h"

#include <cerrno>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace plumewing::test {

// The real file calls, with every write failing with `error` while `failing`, and every write
// larger than `room` failing as on a nearly full disk.
class FailingDisk final : public plume::StorageFileSystem {
  public:
    explicit FailingDisk(int error) : _error(error) {}
    bool failing = false;
    std::size_t room = std::numeric_limits<std::size_t>::max();

    bool writeFile(const std::string& path, std::string_view data) override {
        return refused(data.size()) ? false : _real.writeFile(path, data);
    }
    bool syncFile(const std::string& path) override { return _real.syncFile(path); }
    bool rename(const std::string& from, const std::string& to) override { return _real.rename(from, to); }
    bool link(const std::string& existing, const std::string& to) override {
        return _real.link(existing, to);
    }
    bool syncDirectory(const std::string& directory) override { return _real.syncDirectory(directory); }
    bool readFile(const std::string& path, std::string& out, std::size_t mostBytes) override {
        return _real.readFile(path, out, mostBytes);
    }
    std::vector<std::string> filesStartingWith(const std::string& pathPrefix) override {
        return _real.filesStartingWith(pathPrefix);
    }
    bool removeFile(const std::string& path) override { return _real.removeFile(path); }
    bool exists(const std::string& path) override { return _real.exists(path); }
    bool createDirectories(const std::string& directory) override {
        return _real.createDirectories(directory);
    }

  private:
    bool refused(std::size_t bytes) {
        if (failing || bytes > room) {
            errno = failing ? _error : ENOSPC;
            return true;
        }
        return false;
    }
    int _error;
    plume::PosixStorageFileSystem _real;
};

} // namespace plumewing::test
