// Writes XML property lists, the format of the sprite sheets, particle files and text tables.
// Entries come out in the order they are added, so the same input gives the same bytes.
#pragma once

#include <string>

namespace assetgen {

class PlistWriter {
  public:
    PlistWriter();

    void beginDict(); // a dictionary as a value (after key(), or the root)
    void endDict();
    void key(const std::string& k);
    void string(const std::string& v);
    void integer(long long v);
    void real(double v);
    void boolean(bool v);

    // Shorthands for a key followed by its value.
    void entry(const std::string& k, const std::string& v);
    void entry(const std::string& k, const char* v) { entry(k, std::string(v)); }
    void entryInt(const std::string& k, long long v);
    void entryReal(const std::string& k, double v);
    void entryBool(const std::string& k, bool v);

    // The whole document; the root dictionary must be closed.
    std::string finish();

    static std::string escape(const std::string& text);

  private:
    void indent();

    std::string out_;
    int depth_ = 0;
};

} // namespace assetgen
