// FailingDisk.h -- the save's real file calls, made to fail as a full disk or a read-only folder
// would, for the tests of what the player is told and keeps when saving fails.
#pragma once

#include "support/PassThroughDisk.h"

#include <cerrno>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace plumewing::test {

// The real file calls, with every write failing with `error` while `failing`, and every write
// larger than `room` failing as on a nearly full disk.
class FailingDisk final : public PassThroughDisk {
  public:
    explicit FailingDisk(int error) : _error(error) {}
    bool failing = false;
    std::size_t room = std::numeric_limits<std::size_t>::max();

    bool writeFile(const std::string& path, std::string_view data) override {
        return refused(data.size()) ? false : PassThroughDisk::writeFile(path, data);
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
};

} // namespace plumewing::test
