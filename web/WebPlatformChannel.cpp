/*
 * Hands platform calls on to the host, except the one for the exit dialog, which it answers
 * itself.
 */
#include "web/WebPlatformChannel.h"

#include "host/HostPlatform.h"
#include "toolkit/PlatformHandler.h"

namespace plumewing {

bool WebPlatformChannel::call(std::string_view className, std::string_view method, std::string_view signature,
                              const plume::PlatformArgument& argument) {
    // Class, method and signature must all match; other calls reach the host unchanged.
    if (className == PlatformHandler::kPlatformClass && method == "showExitView" && signature == "()V") {
        return true;
    }
    return _host.call(className, method, signature, argument);
}

bool WebPlatformChannel::offers(std::string_view className, std::string_view method,
                                std::string_view signature) const {
    // Not filtered: for the exit dialog too the answer is the host's.
    return _host.offers(className, method, signature);
}

} // namespace plumewing
