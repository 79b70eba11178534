/*
 * Holds the current platform channel as an unowned pointer and falls back to a static do-nothing
 * channel when none is installed, so callers of get need no null check.
 */
#include "engine/core/app/PlatformChannel.h"

namespace plume {

namespace {

class AbsentPlatformChannel final : public PlatformChannel {
  public:
    bool call(std::string_view, std::string_view, std::string_view, const PlatformArgument&) override {
        return false;
    }
};

AbsentPlatformChannel gAbsentChannel;
PlatformChannel* gInstalled = nullptr;

} // namespace

bool PlatformChannel::offers(std::string_view, std::string_view, std::string_view) const {
    return false;
}

PlatformChannel& PlatformChannel::get() {
    return gInstalled ? *gInstalled : gAbsentChannel;
}

void PlatformChannel::install(PlatformChannel* channel) {
    gInstalled = channel;
}

} // namespace plume
