#include "engine/core/base/Log.h"
#include "engine/core/storage/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <unistd.h>

namespace plume {
namespace {

int openRetrying(const std::string& path, int flags) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW, 0644);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

} // namespace

PosixDataFolderLock::~PosixDataFolderLock() {
    if (_fd >= 0) {
        ::close(_fd);
    }
}

DataFolderLock::Outcome PosixDataFolderLock::take(const std::string& folder, std::string& holder) {
    const std::string path =
        folder.empty() || folder.back() == '/' ? folder + kFileName : folder + "/" + kFileName;
    int fd = openRetrying(path, O_RDWR | O_CREAT);
    bool writable = fd >= 0;
    if (fd < 0 && (errno == EROFS || errno == EACCES)) {
        // A read-only folder still takes a lock on a file that is there; copies on it only read.
        fd = openRetrying(path, O_RDONLY);
    }
    if (fd < 0) {
        log("the lock '%s' cannot be opened (%s); the folder is used without it", path.c_str(),
            std::strerror(errno));
        return Outcome::Unavailable;
    }
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK) {
            // The owner wrote its process id into the file when it took the lock.
            char text[24] = {};
            const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
            std::string_view id(text, n > 0 ? static_cast<std::size_t>(n) : 0);
            while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) {
                id.remove_suffix(1);
            }
            holder = id.find_first_not_of("0123456789") == std::string_view::npos ? std::string(id) : "";
            ::close(fd);
            return Outcome::InUse;
        }
        log("the lock '%s' cannot be taken (%s); the folder is used without it", path.c_str(),
            std::strerror(error));
        ::close(fd);
        return Outcome::Unavailable;
    }
    // For the message of a second copy; the lock itself is what counts, not this text.
    const std::string id = std::to_string(::getpid()) + "\n";
    if (writable && (::ftruncate(fd, 0) != 0 ||
                     ::pwrite(fd, id.data(), id.size(), 0) != static_cast<ssize_t>(id.size()))) {
        log("the lock '%s' is held, but its owner's process id could not be written", path.c_str());
    }
    _fd = fd;
    return Outcome::Owned;
}

} // namespace plume
