/*
 * Carries out the storage steps with POSIX calls, returning false on failure and logging nothing.
 * Reads, writes and syncs each open their own descriptor, which FileDescriptor closes on every
 * return path. No state passes between calls, so durability depends on the caller's order: write,
 * sync the file, rename, sync the folder.
 */
#include "engine/core/storage/StorageFileSystem.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace plume {

namespace {

// Sole owner of a descriptor; a copy would close the same number twice, perhaps after another open
// had reused it.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    int get() const { return _fd; }
    // Closing can report a delayed write error, so the writer checks it.
    bool close() {
        const int fd = _fd;
        // Cleared before closing, so the destructor does not close it again even when close
        // reports an error.
        _fd = -1;
        return fd < 0 || ::close(fd) == 0;
    }

  private:
    int _fd;
};

int openRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

} // namespace

// A failure part way leaves a truncated or partial file at the path, so callers write to a
// temporary name.
bool PosixStorageFileSystem::writeFile(const std::string& path, std::string_view data) {
    FileDescriptor fd(openRetrying(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644));
    if (fd.get() < 0) {
        return false;
    }
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd.get(), p, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // write may accept only part: if 4096 of 10000 bytes go out, the next pass sends the
        // remaining 5904.
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return fd.close();
}

bool PosixStorageFileSystem::syncFile(const std::string& path) {
    // Read-only is enough, as fsync flushes the file's data whichever descriptor wrote it.
    FileDescriptor fd(openRetrying(path.c_str(), O_RDONLY));
    if (fd.get() < 0) {
        return false;
    }
    return ::fsync(fd.get()) == 0 && fd.close();
}

bool PosixStorageFileSystem::rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool PosixStorageFileSystem::link(const std::string& existing, const std::string& to) {
    return ::link(existing.c_str(), to.c_str()) == 0;
}

bool PosixStorageFileSystem::syncDirectory(const std::string& directory) {
    // A bare file name has an empty parent path, which here means the working directory.
    FileDescriptor fd(openRetrying(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY));
    if (fd.get() < 0) {
        return false;
    }
    return ::fsync(fd.get()) == 0;
}

// After a failed read, out may hold the bytes read so far.
bool PosixStorageFileSystem::readFile(const std::string& path, std::string& out) {
    out.clear();
    FileDescriptor fd(openRetrying(path.c_str(), O_RDONLY));
    if (fd.get() < 0) {
        return false;
    }
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (n == 0) {
            return true;
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
}

bool PosixStorageFileSystem::removeFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool PosixStorageFileSystem::exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

bool PosixStorageFileSystem::createDirectories(const std::string& directory) {
    if (directory.empty()) {
        return true;
    }
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    // create_directories returns false for a folder that already exists, so the answer comes from
    // checking the result.
    return std::filesystem::is_directory(directory, ec);
}

} // namespace plume
