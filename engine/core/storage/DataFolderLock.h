// DataFolderLock.h -- one running copy of the game per data folder.
//
// Two copies on one folder each load the same save and each write their own over it: the one that
// quits last wins, and the other's session is lost. So the host takes the folder's lock before
// anything in it is read, holds it for the whole run, and a second copy that finds it taken says
// so and stops. Each host brings its own: the desktop's is PosixDataFolderLock (an advisory flock
// on "<folder>/folder.lock", given up by the system when the process ends, however it ends); a
// browser can hold a Web Lock named after its folder for as long as its page lives.
#pragma once

#include <string>

namespace plume {

class DataFolderLock {
  public:
    enum class Outcome {
        Owned,      // this copy owns the folder until the lock is destroyed
        InUse,      // another running copy owns it
        Unavailable // no lock can be taken there (logged); the folder is used without one
    };
    virtual ~DataFolderLock() = default;
    // Takes the folder for this copy. On InUse, `holder` names the owner where known (a process id).
    virtual Outcome take(const std::string& folder, std::string& holder) = 0;
};

class PosixDataFolderLock final : public DataFolderLock {
  public:
    static constexpr const char* kFileName = "folder.lock";

    PosixDataFolderLock() = default;
    PosixDataFolderLock(const PosixDataFolderLock&) = delete;
    PosixDataFolderLock& operator=(const PosixDataFolderLock&) = delete;
    ~PosixDataFolderLock() override;

    Outcome take(const std::string& folder, std::string& holder) override;

  private:
    int _fd = -1;
};

} // namespace plume
