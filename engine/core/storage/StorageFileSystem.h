// StorageFileSystem.h -- the few file operations the key-value store needs, behind an interface.
//
// The store's crash safety rests on the order of these calls (write, sync, link, rename, sync folder), so
// they are kept apart: a test can install a file system that fails any one of them, or that forgets
// everything not yet synced, to check that the save survives. PosixStorageFileSystem is the real one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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
    // Reads a regular file of at most `mostBytes` whole. False for anything else: a missing or
    // unreadable file, a larger one, and a FIFO, device or folder under that name (opened without
    // waiting for a writer, and not read: a FIFO would hold the start for good, a device never ends).
    virtual bool readFile(const std::string& path, std::string& out, std::size_t mostBytes) = 0;
    // The paths that begin with `pathPrefix`, in the folder that prefix names ("dir/save.tmp"
    // finds "dir/save.tmp" and "dir/save.tmp-12"), in no set order.
    virtual std::vector<std::string> filesStartingWith(const std::string& pathPrefix) = 0;
    virtual bool removeFile(const std::string& path) = 0;
    virtual bool exists(const std::string& path) = 0;
    // Creates the folder and its parents when missing.
    virtual bool createDirectories(const std::string& directory) = 0;
};

// A name for the temporary files of this process, the same for its whole run and unlike any other
// writer's (process id and a random part), so that two writers never write into one file.
const std::string& writerTag();

class PosixStorageFileSystem final : public StorageFileSystem {
  public:
    bool writeFile(const std::string& path, std::string_view data) override;
    bool syncFile(const std::string& path) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool link(const std::string& existing, const std::string& to) override;
    bool syncDirectory(const std::string& directory) override;
    // Logs why a file of that name is not read when it is not a regular file or is too large.
    bool readFile(const std::string& path, std::string& out, std::size_t mostBytes) override;
    std::vector<std::string> filesStartingWith(const std::string& pathPrefix) override;
    bool removeFile(const std::string& path) override;
    bool exists(const std::string& path) override;
    bool createDirectories(const std::string& directory) override;
};

} // namespace plume
