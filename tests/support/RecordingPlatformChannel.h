// RecordingPlatformChannel.h -- a platform side for tests: remembers every call the game makes.
//
// By default it answers that every method exists (as a complete platform side would); a test can
// make it answer "not found" to play a platform side without the methods. It offers no optional
// feature (a store, restoring purchases) until a test names the method that offers it.
#pragma once

#include "engine/core/app/PlatformChannel.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plumewing::test {

class RecordingPlatformChannel final : public plume::PlatformChannel {
  public:
    struct Call {
        std::string className;
        std::string method;
        std::string signature;
        plume::PlatformArgument argument;
    };

    bool offers(std::string_view, std::string_view method, std::string_view) const override {
        for (const std::string& offered : _offered) {
            if (offered == method) {
                return true;
            }
        }
        return false;
    }
    void offer(std::string method) { _offered.push_back(std::move(method)); }

    bool call(std::string_view className, std::string_view method, std::string_view signature,
              const plume::PlatformArgument& argument) override {
        _calls.push_back({std::string(className), std::string(method), std::string(signature), argument});
        return _found;
    }

    const std::vector<Call>& calls() const { return _calls; }
    std::size_t count(std::string_view method) const {
        std::size_t n = 0;
        for (const Call& c : _calls) {
            n += c.method == method ? 1 : 0;
        }
        return n;
    }
    // The most recent call of `method`, or null.
    const Call* last(std::string_view method) const {
        for (auto it = _calls.rbegin(); it != _calls.rend(); ++it) {
            if (it->method == method) {
                return &*it;
            }
        }
        return nullptr;
    }
    void clear() { _calls.clear(); }
    void setFound(bool found) { _found = found; }

  private:
    std::vector<Call> _calls;
    std::vector<std::string> _offered;
    bool _found = true;
};

} // namespace plumewing::test
