// FuzzSupport.h -- what every fuzz target shares: a silent log and an in-memory save folder.
//
// Damaged input is expected to log; printing a line per input would make the log the bottleneck
// of a run, so the targets send lines nowhere.
#pragma once

#include "engine/core/base/Log.h"
#include "engine/core/storage/StorageFileSystem.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace plume::fuzz {

inline void silenceLog() {
    setLogSink([](const std::string&) {});
}

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A folder held in memory: the store's loader reads what the fuzzer wrote, and writes back there.
class MemoryFileSystem final : public StorageFileSystem {
  public:
    std::map<std::string, std::string> files;

    bool writeFile(const std::string& path, std::string_view data) override {
        files[path] = std::string(data);
        return true;
    }
    bool syncFile(const std::string& path) override { return files.count(path) > 0; }
    bool rename(const std::string& from, const std::string& to) override {
        const auto it = files.find(from);
        if (it == files.end()) {
            return false;
        }
        std::string moved = std::move(it->second);
        files.erase(it);
        files[to] = std::move(moved);
        return true;
    }
    // Nothing writes to a file in place, so a copy behaves as a second name would.
    bool link(const std::string& existing, const std::string& to) override {
        const auto it = files.find(existing);
        return it != files.end() && files.emplace(to, it->second).second;
    }
    bool syncDirectory(const std::string&) override { return true; }
    bool readFile(const std::string& path, std::string& out, std::size_t mostBytes) override {
        const auto it = files.find(path);
        if (it == files.end() || it->second.size() > mostBytes) {
            return false;
        }
        out = it->second;
        return true;
    }
    std::vector<std::string> filesStartingWith(const std::string& pathPrefix) override {
        std::vector<std::string> found;
        for (const auto& [name, bytes] : files) {
            if (name.starts_with(pathPrefix)) {
                found.push_back(name);
            }
        }
        return found;
    }
    bool removeFile(const std::string& path) override { return files.erase(path) > 0; }
    bool exists(const std::string& path) override { return files.count(path) > 0; }
    bool createDirectories(const std::string&) override { return true; }
};

} // namespace plume::fuzz
