// RewardVideoFill.h -- whether the desktop's reward video is ready, as a phone's limited ad fill
// would decide it.
//
// A phone has only so many videos to show; the desktop has an endless supply, which would let a
// player take free gold every few seconds. So after a video watched to its end the next one is ready
// only after a rest of play time (the frames the platform side is given, not the wall clock); a
// skipped video costs nothing. The rest left is kept in a small file of the platform side's own,
// beside the save but not in it, so that quitting and starting again does not cut it short. A file
// that cannot be read or holds a damaged value is logged and counts as no rest; a value above one
// rest counts as one rest.
#pragma once

#include "engine/core/storage/StorageFileSystem.h"

#include <filesystem>

namespace plumewing {

class RewardVideoFill {
  public:
    // Seconds of play after a watched video before the next one is ready.
    static constexpr float kRestSeconds = 240.f;
    static constexpr const char* kFileName = "reward_video_rest.txt";

    // `folder` empty: nothing is kept between runs.
    explicit RewardVideoFill(const std::filesystem::path& folder);
    // Keeps the rest left, if it changed since it was last kept.
    ~RewardVideoFill();
    RewardVideoFill(const RewardVideoFill&) = delete;
    RewardVideoFill& operator=(const RewardVideoFill&) = delete;

    bool isReady() const { return _restLeft <= 0.f; }
    float secondsUntilReady() const { return _restLeft; }
    // A video ran to its end: the rest starts, and is kept at once (a crash keeps it too).
    void watched();
    void update(float dt);

  private:
    void load();
    void keep();

    plume::PosixStorageFileSystem _files;
    std::filesystem::path _file;
    float _restLeft = 0.f;
    float _kept = 0.f;
};

} // namespace plumewing
