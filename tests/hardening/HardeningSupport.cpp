#include "HardeningSupport.h"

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
        if (std::filesystem::create_directory(_path)) {
            return;
        }
    }
}

SaveFolder::~SaveFolder() {
    std::error_code ec;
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
    UserDefault::setStorageDirectory(folder);
    const GameData* data = GameData::shareData();
    return {data->gold.getValue(), data->catchTotal};
}

} // namespace plume::hardening
