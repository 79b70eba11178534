// BrowserSaveCheck.cpp -- the save's crash-safe steps on the browser's file system, run under node
// by the browser build's own ctest (ctest --test-dir build/web-cmake).
//
// The browser's file system has no hard links: link() fails with EMLINK there, and the save's ".bak"
// must then take its copy path. This checks, on emscripten's real file system rather than on a
// desktop stand-in, that it does: a second save leaves the first as ".bak", and a damaged save is
// kept aside while the ".bak" loads. Exits 0 when all holds, 1 with a line per failure.
#include "engine/core/base/Log.h"
#include "engine/core/storage/StorageFileSystem.h"
#include "engine/core/storage/UserDefault.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

int g_failures = 0;

void expect(bool holds, const char* what) {
    std::printf("%s: %s\n", holds ? "ok" : "FAILED", what);
    if (!holds) {
        ++g_failures;
    }
}

std::string contents(const std::string& path) {
    std::string out;
    plume::PosixStorageFileSystem files;
    files.readFile(path, out, 1u << 20);
    return out;
}

} // namespace

int main() {
    const std::string folder = "/save";
    std::filesystem::create_directories(folder);
    const std::string save = folder + "/" + plume::UserDefault::kFileName;

    // The file system itself: no hard links.
    {
        std::FILE* f = std::fopen((folder + "/a").c_str(), "w");
        std::fputs("a", f);
        std::fclose(f);
        std::error_code error;
        std::filesystem::create_hard_link(folder + "/a", folder + "/b", error);
        expect(error.value() == EMLINK, "a hard link fails with EMLINK on the browser's file system");
        std::filesystem::remove(folder + "/a");
    }

    plume::UserDefault::setStorageDirectory(folder);
    plume::UserDefault::setOldSaveMarker("gold");
    {
        plume::UserDefault& store = plume::UserDefault::getInstance();
        store.setStringForKey("gold", "100");
        expect(store.flush(), "the first save is written");
        store.setStringForKey("gold", "250");
        expect(store.flush(), "the second save is written");
    }
    expect(std::filesystem::exists(save + ".bak"), "the second save left the first beside it as .bak");
    expect(contents(save + ".bak").find("100") != std::string::npos, "the .bak holds the first save");
    expect(contents(save).find("250") != std::string::npos, "the save holds the second");

    // A damaged save: kept aside, and the .bak loads.
    std::string damaged = contents(save);
    damaged[damaged.size() / 2] ^= 0x20;
    plume::PosixStorageFileSystem files;
    files.writeFile(save, damaged);
    plume::UserDefault::resetForTests();
    {
        plume::UserDefault& store = plume::UserDefault::getInstance();
        expect(store.getStringForKey("gold") == "100", "a damaged save loads the .bak instead");
    }
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        keptAside = keptAside || entry.path().filename().string().find(".broken-") != std::string::npos;
    }
    expect(keptAside, "the damaged save is kept aside");

    std::printf("%s\n", g_failures == 0 ? "the save holds on the browser's file system"
                                        : "the save does not hold on the browser's file system");
    return g_failures == 0 ? 0 : 1;
}
