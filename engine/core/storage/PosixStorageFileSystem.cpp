/*
 * Carries out the store's file operations with POSIX calls and std::filesystem, reporting failure
 * by a false or empty result rather than an exception from the error_code overloads. Reading,
 * writing and syncing each open the path afresh and hold the descriptor in a small owner that
 * closes it on every return. Nothing is kept between calls except the process's writer tag, so the
 * caller sets the order: write a temporary file, sync it, rename it, then sync its folder.
 */
#include "engine/core/base/Log.h"
#include "engine/core/storage/StorageFileSystem.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace plume {

namespace {

// Owns one descriptor. Copying is deleted because two owners would close the same number twice.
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
        // Forgotten before the close, so the destructor cannot close a number that the system may
        // already have given to another file.
        _fd = -1;
        return fd < 0 || ::close(fd) == 0;
    }

  private:
    int _fd;
};

// A signal can interrupt an open, which is then tried again. The mode matters only with O_CREAT.
int openRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Names a file that is not regular, for the log.
const char* kindOf(mode_t mode) {
    struct Kind {
        mode_t type;
        const char* name;
    };
    static constexpr Kind kKinds[] = {{S_IFIFO, "a FIFO"},
                                      {S_IFCHR, "a character device"},
                                      {S_IFBLK, "a block device"},
                                      {S_IFDIR, "a folder"},
                                      {S_IFSOCK, "a socket"}};
    for (const Kind& kind : kKinds) {
        if ((mode & S_IFMT) == kind.type) {
            return kind.name;
        }
    }
    return "not a file";
}

std::string makeWriterTag() {
    std::random_device entropy;
    char text[40];
    // Process id 4021 and random value 0x1f give "4021-0000001f".
    std::snprintf(text, sizeof text, "%ld-%08x", static_cast<long>(::getpid()),
                  static_cast<unsigned>(entropy()));
    return text;
}

} // namespace

const std::string& writerTag() {
    static const std::string tag = makeWriterTag();
    return tag;
}

bool PosixStorageFileSystem::writeFile(const std::string& path, std::string_view data) {
    FileDescriptor fd(openRetrying(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644));
    if (fd.get() < 0) {
        return false;
    }
    const char* p = data.data();
    std::size_t left = data.size();
    // One write may take only part of the data: if 4 of 10 bytes go out, p moves on by 4 and 6 are
    // left. Empty data skips the loop and leaves an empty file.
    while (left > 0) {
        const ssize_t n = ::write(fd.get(), p, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return fd.close();
}

bool PosixStorageFileSystem::syncFile(const std::string& path) {
    FileDescriptor fd(openRetrying(path.c_str(), O_RDONLY));
    if (fd.get() < 0) {
        return false;
    }
    // fsync works on the file, not on the descriptor that wrote it, so a fresh read-only one will
    // do.
    return ::fsync(fd.get()) == 0 && fd.close();
}

bool PosixStorageFileSystem::rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool PosixStorageFileSystem::link(const std::string& existing, const std::string& to) {
    return ::link(existing.c_str(), to.c_str()) == 0;
}

bool PosixStorageFileSystem::syncDirectory(const std::string& directory) {
    // A bare file name has an empty parent path, which stands for the current folder.
    FileDescriptor fd(openRetrying(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY));
    if (fd.get() < 0) {
        return false;
    }
    return ::fsync(fd.get()) == 0;
}

bool PosixStorageFileSystem::readFile(const std::string& path, std::string& out, std::size_t mostBytes) {
    out.clear();
    // Without O_NONBLOCK a FIFO's open waits for a writer that never comes.
    FileDescriptor fd(openRetrying(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) {
        return false;
    }
    struct stat info {};
    // Asks the open descriptor, not the path, so the checks concern the very file that is read
    // even if the name is replaced meanwhile.
    if (::fstat(fd.get(), &info) != 0) {
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        log("'%s' is not a regular file (%s); it is not read", path.c_str(), kindOf(info.st_mode));
        return false;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > mostBytes) {
        log("'%s' holds %jd bytes, more than the %zu such a file can hold; it is not read", path.c_str(),
            static_cast<std::intmax_t>(info.st_size), mostBytes);
        return false;
    }
    // The limit holds while reading too: the file may grow under the reader.
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) {
                continue;
            }
            return false;
        }
        if (n == 0) {
            return true;
        }
        // With a limit of 100 and 90 bytes held, a chunk of 10 is accepted and one of 11 is
        // refused.
        if (out.size() + static_cast<std::size_t>(n) > mostBytes) {
            log("'%s' grew past the %zu bytes such a file can hold while it was read; it is not read",
                path.c_str(), mostBytes);
            out.clear();
            return false;
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
}

std::vector<std::string> PosixStorageFileSystem::filesStartingWith(const std::string& pathPrefix) {
    const std::filesystem::path prefix(pathPrefix);
    const std::string namePrefix = prefix.filename().string();
    const std::filesystem::path folder = prefix.parent_path();
    std::vector<std::string> found;
    std::error_code ec;
    // A folder that cannot be opened sets ec and gives an empty list; an error midway ends the
    // loop with the names found so far.
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, namePrefix.size(), namePrefix) == 0) {
            // Joined to the folder as the caller gave it, without the "." used for listing, so
            // replaceFile can compare results with its own path as text.
            found.push_back((folder / name).string());
        }
    }
    return found;
}

bool PosixStorageFileSystem::removeFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool PosixStorageFileSystem::exists(const std::string& path) {
    struct stat info {};
    // stat follows symbolic links, so a link whose target is gone counts as missing.
    return ::stat(path.c_str(), &info) == 0;
}

bool PosixStorageFileSystem::createDirectories(const std::string& directory) {
    if (directory.empty()) {
        return true;
    }
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    // The answer comes from this check because create_directories also returns false when the
    // folder already exists.
    return std::filesystem::is_directory(directory, ec);
}

} // namespace plume
