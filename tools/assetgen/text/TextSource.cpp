/*
 * Reads a tab-separated table of translated texts and checks that each translation can be filled
 * in with the arguments its row declares. readTextTable loads the file and passes it to
 * parseTextTable, where the header fixes the languages and the column count, and each later line
 * becomes a row once its structure holds. Each text then goes through isCleanUtf8 and
 * conversionsOf, and its conversions are compared with the args column and with the other
 * languages. Faults are appended to the caller's problems list instead of being thrown, so one run
 * can report many. A table comes back even then, so the caller has to look at that list before
 * using it.
 */
#include "tools/assetgen/text/TextSource.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace assetgen::text {
namespace {

// In the args column this marks a row without arguments; parseTextTable stores it as an empty args
// string.
constexpr std::string_view kPlainArgs = "-";
constexpr std::string_view kIntegerConversions = "diuoxX";
constexpr std::string_view kFlags = "-+ #0";

// Empty fields are kept, so n tabs always give n + 1 fields: a line ending in a tab has an empty
// last column. The views point into the caller's buffer and must not outlive it.
std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(
            line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

// Language codes in the header are held to this rule too, so pt_br passes and pt-BR does not.
bool isKey(std::string_view key) {
    if (key.empty()) {
        return false;
    }
    for (char c : key) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) {
            return false;
        }
    }
    return true;
}

// Well-formed UTF-8 with no control characters (a tab or a line feed in a text is a table fault;
// line breaks are written as a backslash).
bool isCleanUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        unsigned int cp = 0;
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7F) {
                return false;
            }
            ++i;
            continue;
        }
        // The lead byte tells how many continuation bytes follow and supplies the top bits. For C3
        // A9, extra is 1 and cp starts at 3; the loop below makes it (3 << 6) | 0x29 = 0xE9.
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1Fu;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0Fu;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07u;
        } else {
            // A continuation byte with no lead before it ends up here, as do bytes from 0xF8 up.
            return false;
        }
        // The last byte needed is at i + extra, so a sequence cut off by the end of the text is
        // refused before the loop reads past it.
        if (i + static_cast<std::size_t>(extra) >= s.size()) {
            return false;
        }
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cc & 0xC0) != 0x80) {
                return false;
            }
            cp = (cp << 6) | (cc & 0x3Fu);
        }
        // Indexed by extra, this is the lowest code point that needs that many continuation bytes.
        // It refuses overlong forms: C0 AF decodes to 0x2F, which is below 0x80. Surrogates and
        // values past the end of Unicode fail in the same test.
        constexpr unsigned int kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

std::string joined(const std::vector<std::string>& v) {
    std::string out;
    for (const std::string& s : v) {
        out += out.empty() ? s : " " + s;
    }
    return out.empty() ? "none" : out;
}

} // namespace

// Returns each conversion as written and in order, so '%-3d of %s' gives '%-3d' and '%s'. An empty
// result can mean either no conversions or a fault, and only why tells them apart; it is not
// cleared here, so the caller must pass it in empty.
std::vector<std::string> conversionsOf(std::string_view text, std::string& why) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            continue;
        }
        std::size_t j = i + 1;
        if (j < text.size() && text[j] == '%') {
            // Stepping onto the second '%' lets the loop's own increment pass it, so '%%d' is a
            // literal percent sign and a letter, not a conversion.
            i = j;
            continue;
        }
        // Zero counts as a flag, so leading zeros are consumed here and do not count towards the
        // two-digit width limit.
        while (j < text.size() && kFlags.find(text[j]) != std::string_view::npos) {
            ++j;
        }
        const std::size_t widthStart = j;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
            ++j;
        }
        if (j - widthStart > 2) {
            why = "a width wider than two digits in '" + std::string(text.substr(i, j - i)) + "'";
            return {};
        }
        if (j < text.size() && text[j] == '.') {
            ++j;
            while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
                ++j;
            }
        }
        if (j >= text.size()) {
            why = "a '%' at the end of the text";
            return {};
        }
        const char type = text[j];
        // Length modifiers and '*' are not skipped above, so '%ld' and '%*d' are refused here at
        // the 'l' and the '*'.
        if (type != 's' && kIntegerConversions.find(type) == std::string_view::npos) {
            std::ostringstream message;
            message << "'" << text.substr(i, j - i + 1)
                    << "' is not a conversion the game fills in (whole numbers or texts only; write %% for a "
                       "percent sign)";
            why = message.str();
            return {};
        }
        found.emplace_back(text.substr(i, j - i + 1));
        i = j;
    }
    return found;
}

// All the integer conversions share the letter d, since they differ in display and not in the kind
// of argument. The conversion must not be empty, because back() needs a character.
char argumentLetter(std::string_view conversion) {
    return conversion.back() == 's' ? 's' : 'd';
}

TextTable parseTextTable(std::string_view contents, const std::string& name,
                         std::vector<std::string>& problems) {
    TextTable table;
    std::set<std::string> keys;
    bool haveHeader = false;
    int lineNo = 0;
    std::size_t pos = 0;
    while (pos < contents.size()) {
        // npos is the largest size value, so min turns a missing line feed into the end of the
        // contents; pos then lands one past the end and the loop stops.
        const std::size_t end = std::min(contents.find('\n', pos), contents.size());
        std::string_view line = contents.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // Blank lines and comments are skipped only after lineNo has counted them, so reported
        // numbers match the file.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::string where = name + ":" + std::to_string(lineNo) + ": ";
        const std::vector<std::string_view> fields = splitTabs(line);
        if (!haveHeader) {
            haveHeader = true;
            if (fields.size() < 3 || fields[0] != "key" || fields[1] != "args") {
                problems.push_back(where +
                                   "the header must read key, args, then the languages, tab-separated");
                // Without a usable header there is no column count to check rows against, so
                // parsing stops at this one problem.
                return table;
            }
            for (std::size_t i = 2; i < fields.size(); ++i) {
                if (!isKey(fields[i])) {
                    problems.push_back(where + "'" + std::string(fields[i]) + "' is not a language code");
                }
                // A bad code is still added, so the column count stays right and the rows below do
                // not each raise a false problem.
                table.languages.emplace_back(fields[i]);
            }
            continue;
        }
        if (fields.size() != table.languages.size() + 2) {
            problems.push_back(where + "expected " + std::to_string(table.languages.size() + 2) +
                               " tab-separated columns, found " + std::to_string(fields.size()));
            continue;
        }
        TextRow row;
        row.key = std::string(fields[0]);
        row.line = lineNo;
        if (!isKey(row.key)) {
            problems.push_back(where + "'" + row.key + "' is not a key (lower-case letters, digits, _)");
            continue;
        }
        // The key is claimed before args are checked, so a row dropped for bad args still makes a
        // later row with the same key a duplicate.
        if (!keys.insert(row.key).second) {
            problems.push_back(where + "the key " + row.key + " appears twice");
            continue;
        }
        if (fields[1] != kPlainArgs) {
            row.args = std::string(fields[1]);
            // The letters give the arguments in order: 'ds' means a number and then a text.
            if (row.args.find_first_not_of("ds") != std::string::npos) {
                problems.push_back(where + row.key + ": args must be '-' or letters d and s, not '" +
                                   row.args + "'");
                continue;
            }
        }

        // Languages are compared with the first one whose text passed its own checks.
        const std::string* referenceLanguage = nullptr;
        std::vector<std::string> referenceConversions;
        for (std::size_t lang = 0; lang < table.languages.size(); ++lang) {
            const std::string& code = table.languages[lang];
            const std::string text(fields[lang + 2]);
            // Stored before any check, so texts stays parallel to table.languages even when a text
            // is faulty. From here on a fault is reported but the row is kept.
            row.texts.push_back(text);
            const std::string about = where + row.key + " [" + code + "]: ";
            if (text.empty()) {
                problems.push_back(about + "the text is missing");
                continue;
            }
            if (!isCleanUtf8(text)) {
                problems.push_back(about + "the text is not clean UTF-8 (or holds a control character)");
                continue;
            }
            // Even '%%' is refused in such a row, because nothing would turn it into a single
            // percent sign.
            if (row.args.empty() && text.find('%') != std::string::npos) {
                problems.push_back(about + "a text the game shows as it is must not hold '%'");
                continue;
            }
            std::string why;
            const std::vector<std::string> conversions = conversionsOf(text, why);
            if (!why.empty()) {
                problems.push_back(about + why);
                continue;
            }
            std::string letters;
            for (const std::string& c : conversions) {
                letters += argumentLetter(c);
            }
            // Order counts as well as number: '%s has %d' yields 'sd' and fails against args 'ds'.
            if (letters != row.args) {
                problems.push_back(about + "the text consumes '" + (letters.empty() ? "-" : letters) +
                                   "' but the game passes '" + (row.args.empty() ? "-" : row.args) + "'");
                continue;
            }
            if (referenceLanguage == nullptr) {
                // The pointer stays valid because the list of languages no longer changes once the
                // header has been read.
                referenceLanguage = &code;
                referenceConversions = conversions;
            } else if (conversions != referenceConversions) {
                // Matching letters are not enough: '%d' in one language and '%02d' in another both
                // count as d, yet are reported here.
                problems.push_back(about + "conversions " + joined(conversions) + " differ from " +
                                   *referenceLanguage + " (" + joined(referenceConversions) + ")");
            }
        }
        table.rows.push_back(std::move(row));
    }
    // Contents holding nothing but blank lines and comments also count as empty; a header with no
    // rows beneath it does not.
    if (!haveHeader) {
        problems.push_back(name + ": the table is empty");
    }
    return table;
}

TextTable readTextTable(const std::filesystem::path& file, std::vector<std::string>& problems) {
    // Binary mode keeps the bytes as stored, so the size measured below matches what is read;
    // parseTextTable strips carriage returns itself.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problems.push_back("cannot read the text table " + file.string());
        return {};
    }
    in.seekg(0, std::ios::end);
    std::string contents(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0, std::ios::beg);
    in.read(contents.data(), static_cast<std::streamsize>(contents.size()));
    // Only the file name goes into the 'name:line:' prefix of each problem, whereas a failed open
    // reports the whole path.
    return parseTextTable(contents, file.filename().string(), problems);
}

} // namespace assetgen::text
