// widgets_fixtures.h -- small files written on the fly for the widget and asset tests.
#pragma once

#include "support/EngineHarness.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace plume::test {

// A fresh folder per test, put first on the search paths; removed afterwards.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::string file(std::string_view name) const { return (_path / name).string(); }
    void write(std::string_view name, std::string_view contents) const;
    // Only the signature and IHDR chunk: all the engine ever reads of an image; with
    // `visibleOutline`, the asset generator's "Visible" text chunk after them (TextureCache.h).
    void writePng(std::string_view name, std::uint32_t width, std::uint32_t height,
                  std::string_view visibleOutline = {}) const;
    bool exists(std::string_view name) const { return std::filesystem::exists(_path / name); }
    std::string read(std::string_view name) const;

  private:
    std::filesystem::path _path;
};

// A plist document around the given inner XML.
std::string plist(std::string_view inner);

} // namespace plume::test
