// WebPlatformChannel.h -- the platform side in the browser: the computer's own (host/HostPlatform:
// toasts, the reward video's countdown and its rest, share) with the browser's answers where a page
// differs from a window.
//  - The exit dialog is never opened. A page cannot close itself, so on the menu the back key
//    (Escape) does what a player expects of a page: nothing beyond the save the menu makes before
//    asking; the player leaves by closing the tab, and in fullscreen Escape is the browser's.
//  - Share copies the page's address, the thing a friend opens to play, and the toast says so.
#pragma once

#include "engine/core/app/PlatformChannel.h"

namespace plumewing {

class HostPlatform;

class WebPlatformChannel final : public plume::PlatformChannel {
  public:
    explicit WebPlatformChannel(HostPlatform& host) : _host(host) {}

    bool call(std::string_view className, std::string_view method, std::string_view signature,
              const plume::PlatformArgument& argument) override;
    bool offers(std::string_view className, std::string_view method,
                std::string_view signature) const override;

  private:
    HostPlatform& _host;
};

} // namespace plumewing
