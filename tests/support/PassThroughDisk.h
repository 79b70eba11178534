// PassThroughDisk.h -- the save's real file calls, every one passed on unchanged: the base of the
// tests' disks that fail some calls (a full disk, a read-only folder, a folder without hard links),
// which override only the calls they change.
#pragma once

#include "engine/core/storage/StorageFileSystem.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plumewing::test {

class PassThroughDisk : public plume::StorageFileSystem {
  public:
    bool writeFile(const std::string& path, std::string_view data) override {
        return _real.writeFile(path, data);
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
    plume::PosixStorageFileSystem _real;
};

} // namespace plumewing::test
