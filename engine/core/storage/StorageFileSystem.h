// StorageFileSystem.h -- the few file operations the key-value store needs, behind an interface.
//
// The store's crash safety rests on the order of these calls (write, sync, link, rename, sync folder), so
// they are kept apart: a test can install a file system that fails any one of them, or that forgets
// everything not yet synced, to check that the save survives. PosixStorageFileSystem is the real one.
#pragma once

#include <string>
#include <string_view>

namespace plume {

class StorageFileSystem {
  public:
    virtual ~StorageFileSystem() = default;

    // Creates or truncates `path` and writes all of `data`.
    virtual bool writeFile(const std::string& path, std::string_view data) = 0;
    // Makes the file's contents durable.
    virtual bool syncFile(const std::string& path) = 0;
    // Replaces `to` atomically if it exists.
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    // Gives the file `existing` the second name `to`, which must not exist (a hard link). False where
    // the file system has no links.
    virtual bool link(const std::string& existing, const std::string& to) = 0;
    // Makes renames and removals in the folder durable.
    virtual bool syncDirectory(const std::string& directory) = 0;
    virtual bool readFile(const std::string& path, std::string& out) = 0;
    virtual bool removeFile(const std::string& path) = 0;
    virtual bool exists(const std::string& path) = 0;
    // Creates the folder and its parents when missing.
    virtual bool createDirectories(const std::string& directory) = 0;
};

class PosixStorageFileSystem final : public StorageFileSystem {
  public:
    bool writeFile(const std::string& path, std::string_view data) override;
    bool syncFile(const std::string& path) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool link(const std::string& existing, const std::string& to) override;
    bool syncDirectory(const std::string& directory) override;
    bool readFile(const std::string& path, std::string& out) override;
    bool removeFile(const std::string& path) override;
    bool exists(const std::string& path) override;
    bool createDirectories(const std::string& directory) override;
};

} // namespace plume
