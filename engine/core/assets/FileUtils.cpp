/*
 * Resolves names to full paths, reads whole files and turns XML property lists into Value trees.
 * The file readers start with fullPathForFilename(), which probes the search folders in order and
 * remembers hits. Property-list text then goes to readPlist(), where pugixml parses it and the
 * recursive PlistReader converts the top element. A parse failure travels up as an error string,
 * is logged once there, and yields an empty Value. Const lookups change the path cache without
 * locking, so use from several threads needs outside locking.
 */
#include "engine/core/assets/FileUtils.h"

#include "engine/core/base/Log.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>

namespace plume {

namespace {

bool isRegularFile(const std::string& path) {
    // The error_code overload turns a failed status query into false instead of an exception, so
    // an unreachable path counts as no file.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool readWholeFile(const std::string& path, std::string& out) {
    // Binary mode keeps the bytes as stored, which getDataFromFile() depends on; text mode could
    // translate line endings on some platforms.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Reads one property-list element into `out`; false with `error` set when it is malformed.
class PlistReader {
  public:
    bool read(const pugi::xml_node& node, Value& out, int depth) {
        // The top element has depth 1 and each nested value adds one, so level 64 is read and
        // level 65 refused, scalars included. This bounds the recursion between read() and
        // readDict().
        if (depth > FileUtils::kMaxPlistDepth) {
            return fail("nested deeper than the limit");
        }
        const std::string_view name = node.name();
        if (name == "dict") {
            return readDict(node, out.asValueMap(), depth);
        }
        if (name == "array") {
            ValueVector& vector = out.asValueVector();
            for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
                // Stray text between elements is not a value and is passed over.
                if (child.type() != pugi::node_element) {
                    continue;
                }
                Value item;
                if (!read(child, item, depth + 1)) {
                    return false;
                }
                vector.push_back(std::move(item));
            }
            return true;
        }
        if (name == "string" || name == "date") {
            // Dates stay as their text and are not checked; an empty element gives an empty
            // string.
            out = Value(std::string(node.child_value()));
            return true;
        }
        if (name == "integer") {
            return readInteger(node.child_value(), out);
        }
        if (name == "real") {
            return readReal(node.child_value(), out);
        }
        if (name == "true" || name == "false") {
            out = Value(name == "true");
            return true;
        }
        if (name == "data") {
            return readData(node.child_value(), out);
        }
        return fail("unknown element <" + std::string(name) + ">");
    }

    bool readDict(const pugi::xml_node& node, ValueMap& map, int depth) {
        // Children are taken in pairs: a <key>, then the next element as its value, after which
        // the walk resumes behind that value. Two keys in a row fail, because the second is read
        // as a value and <key> is no value element.
        pugi::xml_node child = node.first_child();
        while (child) {
            if (child.type() != pugi::node_element) {
                child = child.next_sibling();
                continue;
            }
            if (std::string_view(child.name()) != "key") {
                return fail("expected <key> in <dict>, found <" + std::string(child.name()) + ">");
            }
            std::string key = child.child_value();
            pugi::xml_node valueNode = child.next_sibling();
            while (valueNode && valueNode.type() != pugi::node_element) {
                valueNode = valueNode.next_sibling();
            }
            if (!valueNode) {
                return fail("key '" + key + "' has no value");
            }
            Value value;
            if (!read(valueNode, value, depth + 1)) {
                return false;
            }
            // A repeated key overwrites the earlier value, so the last one in the file wins.
            map[std::move(key)] = std::move(value);
            child = valueNode.next_sibling();
        }
        return true;
    }

    const std::string& error() const { return _error; }

  private:
    // Returns false so that callers can record the message and leave in one statement.
    bool fail(std::string message) {
        _error = std::move(message);
        return false;
    }

    bool readInteger(const char* text, Value& out) {
        char* end = nullptr;
        // strtoll sets errno on overflow but does not clear it on success; a leftover ERANGE would
        // send a small number down the double branch.
        errno = 0;
        const long long v = std::strtoll(text, &end, 10);
        // No digits at all, or anything but whitespace after them, is an error: "12 " passes,
        // "12px" and an empty element do not.
        if (end == text || !onlySpaces(end)) {
            return fail(std::string("bad integer '") + text + "'");
        }
        // A number that does not fit a 32-bit int is kept as a double instead of being cut:
        // 3000000000 becomes 3000000000.0, while 7 stays an int.
        if (errno == ERANGE || v > 2147483647LL || v < -2147483648LL) {
            out = Value(static_cast<double>(v));
        } else {
            out = Value(static_cast<int>(v));
        }
        return true;
    }

    bool readReal(const char* text, Value& out) {
        char* end = nullptr;
        const double v = std::strtod(text, &end);
        // strtod also accepts "inf" and "nan" and overflows to infinity on text such as 1e999; the
        // finite check refuses all of these.
        if (end == text || !onlySpaces(end) || !std::isfinite(v)) {
            return fail(std::string("bad real '") + text + "'");
        }
        out = Value(v);
        return true;
    }

    // Base64 decoding: each character adds six bits, and a byte is taken off the top once eight
    // are waiting. Over four characters the waiting count runs 6, 12 to 4, 10 to 2, 8 to 0, giving
    // three bytes. Bits left at the end are dropped.
    bool readData(const char* text, Value& out) {
        std::string bytes;
        unsigned buffer = 0;
        int bits = 0;
        for (const char* p = text; *p; ++p) {
            const char c = *p;
            int v;
            if (c >= 'A' && c <= 'Z') {
                v = c - 'A';
            } else if (c >= 'a' && c <= 'z') {
                v = c - 'a' + 26;
            } else if (c >= '0' && c <= '9') {
                v = c - '0' + 52;
            } else if (c == '+') {
                v = 62;
            } else if (c == '/') {
                v = 63;
            } else if (c == '=' || c == ' ' || c == '\n' || c == '\r' || c == '\t') {
                // Padding and whitespace carry no bits, so data wrapped over several indented
                // lines decodes like one long line.
                continue;
            } else {
                return fail("bad <data>");
            }
            // Bytes already emitted stay in the upper bits and shift out in time; unsigned
            // arithmetic makes that well defined, and the mask below hides them.
            buffer = (buffer << 6) | static_cast<unsigned>(v);
            bits += 6;
            if (bits >= 8) {
                bits -= 8;
                bytes.push_back(static_cast<char>((buffer >> bits) & 0xFFu));
            }
        }
        out = Value(std::move(bytes));
        return true;
    }

    static bool onlySpaces(const char* p) {
        for (; *p; ++p) {
            if (*p != ' ' && *p != '\n' && *p != '\r' && *p != '\t') {
                return false;
            }
        }
        return true;
    }

    std::string _error;
};

// Parses the document and returns its top value element (inside <plist>), or an empty node.
pugi::xml_node topElement(pugi::xml_document& doc, std::string_view xml, std::string& error) {
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default);
    if (!parsed) {
        error =
            std::string("XML error: ") + parsed.description() + " at byte " + std::to_string(parsed.offset);
        return {};
    }
    pugi::xml_node root = doc.document_element();
    // The <plist> wrapper is optional: without it the root element itself is taken as the value.
    if (std::string_view(root.name()) == "plist") {
        root = root.first_child();
        while (root && root.type() != pugi::node_element) {
            root = root.next_sibling();
        }
    }
    if (!root) {
        error = "no value in the document";
    }
    return root;
}

Value readPlist(std::string_view xml, const std::string& nameForLog, Value::Type wanted) {
    // Nodes are handles into this document, so it has to outlive `top` and the whole read.
    pugi::xml_document doc;
    std::string error;
    const pugi::xml_node top = topElement(doc, xml, error);
    if (top) {
        // The top element is checked before conversion, since callers take the result out as one
        // fixed container type.
        const std::string_view expected = wanted == Value::Type::MAP ? "dict" : "array";
        if (std::string_view(top.name()) != expected) {
            error = "the top value is <" + std::string(top.name()) + ">, not <" + std::string(expected) + ">";
        } else {
            PlistReader reader;
            Value value;
            // The value is returned only after a complete read; an error deep inside discards
            // everything converted so far.
            if (reader.read(top, value, 1)) {
                return value;
            }
            error = reader.error();
        }
    }
    log("FileUtils: malformed property list '%s': %s", nameForLog.c_str(), error.c_str());
    return {};
}

} // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    _searchPaths.clear();
    for (const std::string& p : paths) {
        // Going through addSearchPath() gives each folder its slash and drops duplicates.
        addSearchPath(p);
    }
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::string folder = path;
    // An empty path stays empty: a slash would turn the current folder into the filesystem root.
    if (!folder.empty() && folder.back() != '/') {
        folder.push_back('/');
    }
    for (const std::string& existing : _searchPaths) {
        // Compared after the slash is added, so "res" and "res/" are the same folder. A folder
        // already listed keeps its place, even with `front` set.
        if (existing == folder) {
            return;
        }
    }
    if (front) {
        _searchPaths.insert(_searchPaths.begin(), std::move(folder));
    } else {
        _searchPaths.push_back(std::move(folder));
    }
    // A new folder can change which file wins for a name, so the remembered results are dropped.
    _fullPathCache.clear();
}

bool FileUtils::isAbsolutePath(const std::string& path) {
    // Accepts a leading slash or a drive prefix such as "C:/"; "C:" alone is too short.
    return !path.empty() && (path.front() == '/' ||
                             (path.size() > 2 && path[1] == ':' && (path[2] == '/' || path[2] == '\\')));
}

std::string FileUtils::directoryOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    // The slash is kept so that a file name can be appended directly.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) {
        return {};
    }
    if (isAbsolutePath(filename)) {
        return isRegularFile(filename) ? filename : std::string();
    }
    if (const auto it = _fullPathCache.find(filename); it != _fullPathCache.end()) {
        // A remembered file may have been deleted since, so it is checked again; a stale entry is
        // erased and the folders are searched anew.
        if (isRegularFile(it->second)) {
            return it->second;
        }
        _fullPathCache.erase(it);
    }
    if (_searchPaths.empty()) {
        return isRegularFile(filename) ? filename : std::string();
    }
    for (const std::string& folder : _searchPaths) {
        std::string candidate = folder + filename;
        if (isRegularFile(candidate)) {
            // Only hits are remembered, so a file that appears after a miss is still found. One
            // that appears in an earlier folder stays hidden by the remembered hit until
            // purgeCachedEntries().
            _fullPathCache.emplace(filename, candidate);
            return candidate;
        }
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& filename) const {
    return !fullPathForFilename(filename).empty();
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    const std::string path = fullPathForFilename(filename);
    std::string contents;
    if (path.empty()) {
        log("FileUtils: file not found '%s'", filename.c_str());
    } else if (!readWholeFile(path, contents)) {
        log("FileUtils: cannot read '%s'", path.c_str());
        contents.clear();
    }
    return contents;
}

std::vector<std::uint8_t> FileUtils::getDataFromFile(const std::string& filename) const {
    const std::string text = getStringFromFile(filename);
    return {text.begin(), text.end()};
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    const std::string path = fullPathForFilename(filename);
    std::string contents;
    if (path.empty()) {
        log("FileUtils: property list not found '%s'", filename.c_str());
        return {};
    }
    if (!readWholeFile(path, contents)) {
        log("FileUtils: cannot read property list '%s'", path.c_str());
        return {};
    }
    return getValueMapFromData(contents, filename);
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const {
    const std::string path = fullPathForFilename(filename);
    std::string contents;
    if (path.empty() || !readWholeFile(path, contents)) {
        log("FileUtils: property list not found '%s'", filename.c_str());
        return {};
    }
    Value value = readPlist(contents, filename, Value::Type::VECTOR);
    // Moves the container out of the local value, avoiding a deep copy of the tree.
    return std::move(value.asValueVector());
}

ValueMap FileUtils::getValueMapFromData(std::string_view xml, const std::string& nameForLog) {
    Value value = readPlist(xml, nameForLog, Value::Type::MAP);
    return std::move(value.asValueMap());
}

void FileUtils::purgeCachedEntries() {
    _fullPathCache.clear();
}

void FileUtils::resetForTests() {
    _searchPaths.clear();
    _fullPathCache.clear();
}

} // namespace plume
