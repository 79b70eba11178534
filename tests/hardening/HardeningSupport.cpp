/*
 * Gives the tests a temporary folder on the real disk and ways to load progress from a save as a
 * new start would. restartAndLoad is the base: progressInSave runs it on bytes placed alone in a
 * CrashingDisk, and newestCompleteSave does that for each candidate file and keeps the best. The
 * store's file system and folder are global state, so these calls change them for the whole
 * process.
 */
#include "HardeningSupport.h"

#include "CrashingDisk.h"
#include "data/GameData.h"
#include "engine/core/storage/UserDefault.h"

#include <fstream>
#include <random>
#include <sstream>

namespace plume::hardening {

SaveFolder::SaveFolder() {
    std::random_device device;
    std::mt19937_64 random(device());
    for (;;) {
        std::ostringstream name;
        name << "plumewing-hardening-" << std::hex << random();
        _path = std::filesystem::temp_directory_path() / name.str();
        // False means the name is already taken, so the loop draws another; other errors throw.
        if (std::filesystem::create_directory(_path)) {
            return;
        }
    }
}

SaveFolder::~SaveFolder() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(_path, ec);
}

std::string SaveFolder::read(std::string_view name) const {
    std::ifstream in(_path / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void SaveFolder::write(std::string_view name, std::string_view contents) const {
    std::ofstream out(_path / name, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
}

std::vector<std::string> SaveFolder::namesContaining(std::string_view part) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(_path)) {
        const std::string name = entry.path().filename().string();
        if (name.find(part) != std::string::npos) {
            names.push_back(name);
        }
    }
    return names;
}

void dropProgress() {
    GameData::releaseData();
    UserDefault::resetForTests();
}

Progress restartAndLoad(const std::string& folder) {
    dropProgress();
    // Set after the drop and before shareData, so that the load reads from this folder.
    UserDefault::setStorageDirectory(folder);
    const GameData* data = GameData::shareData();
    return {data->gold.getValue(), data->catchTotal};
}

std::optional<Progress> progressInSave(std::string_view bytes) {
    constexpr const char* kAlone = "alone";
    CrashingDisk disk;
    disk.writeFile(std::string(kAlone) + "/" + UserDefault::kFileName, bytes);
    UserDefault::setFileSystem(&disk);
    const Progress progress = restartAndLoad(kAlone);
    dropProgress();
    // The disk is a local, so the store must let go of it before returning. The folder set above
    // is not put back; a caller loads its own again with restartAndLoad.
    UserDefault::setFileSystem(nullptr);
    // A file the loader could not use is moved aside and the first run's values load instead.
    if (!disk.namesContaining(".broken-").empty()) {
        return std::nullopt;
    }
    return progress;
}

std::optional<Progress> newestCompleteSave(const std::string& folder, StorageFileSystem& disk) {
    const std::string main = folder + "/" + UserDefault::kFileName;
    std::optional<Progress> newest;
    std::vector<std::string> paths = disk.filesStartingWith(main + ".tmp");
    paths.push_back(main);
    for (const std::string& path : paths) {
        std::string bytes;
        if (!disk.exists(path) || !disk.readFile(path, bytes, UserDefault::kMostFileBytes)) {
            continue;
        }
        const std::optional<Progress> held = progressInSave(bytes);
        // Gold grows with each save in these tests, so the larger balance is the newer save. With
        // 2004 in the main file and 2005 in a complete temporary one, 2005 wins; if the temporary
        // one is cut short it yields nothing and 2004 stands.
        if (held && (!newest || held->gold > newest->gold)) {
            newest = held;
        }
    }
    return newest;
}

} // namespace plume::hardening
