/*
 * Gives a test a scratch folder and points the engine's file lookup at it, with helpers that write
 * raw text and minimal PNGs there and wrap plist XML. Building a TempFolder replaces the search
 * paths of the process-wide FileUtils and destroying it resets them, so two alive at once would
 * disturb each other.
 */
#include "widgets_fixtures.h"

#include "engine/core/assets/FileUtils.h"

#include <atomic>
#include <sstream>
#include <unistd.h>

namespace plume::test {

namespace {
// Tells apart folders made by one process; the process id in the name does so between processes.
std::atomic<int> g_folderCounter{0};

void putBigEndian(std::string& out, std::uint32_t v) {
    out.push_back(static_cast<char>((v >> 24) & 0xFF));
    out.push_back(static_cast<char>((v >> 16) & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
    out.push_back(static_cast<char>(v & 0xFF));
}
} // namespace

TempFolder::TempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("plume_widgets_") + (info ? info->name() : "test") + "_" +
                       std::to_string(::getpid()) + "_" + std::to_string(g_folderCounter++);
    // Parameterised test names contain slashes, which would nest folders.
    for (char& c : name) {
        if (c == '/') {
            c = '_';
        }
    }
    _path = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
    FileUtils::getInstance().resetForTests();
    FileUtils::getInstance().setSearchPaths({_path.string()});
}

TempFolder::~TempFolder() {
    FileUtils::getInstance().resetForTests();
    // The error_code overload does not throw; a throw from a destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

void TempFolder::write(std::string_view name, std::string_view contents) const {
    const std::filesystem::path target = _path / name;
    std::filesystem::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
}

void TempFolder::writePng(std::string_view name, std::uint32_t width, std::uint32_t height,
                          std::string_view visibleOutline) const {
    std::string bytes("\x89PNG\r\n\x1a\n", 8);
    // IHDR data: 4 + 4 bytes of size plus 5 single bytes make 13.
    putBigEndian(bytes, 13);
    bytes += "IHDR";
    putBigEndian(bytes, width);
    putBigEndian(bytes, height);
    bytes.push_back(8); // bit depth
    bytes.push_back(6); // RGBA
    bytes.append(3, '\0');
    putBigEndian(bytes, 0); // CRC: not checked by a header reader
    if (!visibleOutline.empty()) {
        // 8 is the keyword "Visible" and its null separator; the 4 bytes of "tEXt" are not
        // counted. A 21-character outline gives 29.
        putBigEndian(bytes, static_cast<std::uint32_t>(8 + visibleOutline.size()));
        bytes += "tEXtVisible";
        bytes.push_back('\0');
        bytes += visibleOutline;
        putBigEndian(bytes, 0);
    }
    write(name, bytes);
}

std::string TempFolder::read(std::string_view name) const {
    std::ifstream in(_path / name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string plist(std::string_view inner) {
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">") +
           std::string(inner) + "</plist>\n";
}

} // namespace plume::test
