/*
 * Resolves the placement rows one at a time into lists of frame indices per sheet, recording in a
 * parallel owner array which row took each frame. Problems are collected as messages instead of
 * thrown, so one run reports them together. After the rows, two sweeps look for frames without an
 * owner and sheets without frames.
 */
#include "tools/assetgen/pack/SheetAssignment.h"

#include <algorithm>
#include <set>
#include <string_view>

namespace assetgen {

namespace {

bool isPattern(std::string_view p) {
    return p.find_first_of("#*") != std::string_view::npos;
}

// Walks pattern and name together without backtracking. For "gold_#.png" and "gold_12.png", '#'
// consumes "12" and the rest matches literally. Because '#' takes the whole run of digits, a digit
// or a second '#' right after it can never match.
bool matches(std::string_view pattern, std::string_view name) {
    size_t n = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // A '*' anywhere but at the end falls through and is compared as an ordinary character.
        if (c == '*' && i + 1 == pattern.size()) {
            return true;
        }
        if (c == '#') {
            const size_t start = n;
            while (n < name.size() && name[n] >= '0' && name[n] <= '9') {
                ++n;
            }
            if (n == start) {
                return false;
            }
            continue;
        }
        if (n >= name.size() || name[n] != c) {
            return false;
        }
        ++n;
    }
    // The name must be used up as well; otherwise "a.png" would accept "a.png2".
    return n == name.size();
}

} // namespace

SheetAssignment assignSheets(const std::vector<ArtItem>& frames, const std::vector<PlacementRow>& rows) {
    SheetAssignment result;
    const auto sheets = knownSheets();
    std::map<std::string_view, size_t> byName;
    for (size_t i = 0; i < frames.size(); ++i) {
        // The keys are views into the strings in frames, which must stay unchanged while the map
        // is in use.
        byName[frames[i].name] = i;
    }
    std::vector<const PlacementRow*> owner(frames.size(), nullptr);
    std::set<std::string> exactRows;
    for (const auto& row : rows) {
        const std::string_view pattern = row.frame;
        // The string_view makes this compare characters; two plain const char* would compare
        // addresses.
        if (std::find(sheets.begin(), sheets.end(), std::string_view(row.sheet)) == sheets.end()) {
            result.errors.push_back("placement row '" + std::string(pattern) + "' names the unknown sheet '" +
                                    row.sheet + "'");
            continue;
        }
        std::vector<size_t> taken;
        if (isPattern(pattern)) {
            for (size_t i = 0; i < frames.size(); ++i) {
                if (matches(pattern, frames[i].name)) {
                    taken.push_back(i);
                }
            }
        } else {
            // A repeated exact row is reported here and skipped, so it does not also raise the
            // "placed by both" error.
            if (!exactRows.insert(std::string(pattern)).second) {
                result.errors.push_back("the frame '" + std::string(pattern) + "' is placed twice");
                continue;
            }
            if (auto it = byName.find(pattern); it != byName.end()) {
                taken.push_back(it->second);
            }
        }
        if (taken.empty()) {
            result.errors.push_back("placement row '" + std::string(pattern) + "' (sheet " + row.sheet +
                                    ") matches no drawn frame");
            continue;
        }
        for (size_t i : taken) {
            // The first row to claim a frame keeps it; later claims add an error and leave the
            // lists alone.
            if (owner[i] != nullptr) {
                result.errors.push_back("the frame '" + frames[i].name + "' is placed by both '" +
                                        owner[i]->frame + "' (" + owner[i]->sheet + ") and '" + row.frame +
                                        "' (" + row.sheet + ")");
                continue;
            }
            owner[i] = &row;
            result.framesBySheet[row.sheet].push_back(i);
        }
    }
    // Frames meant for a row rejected above show up here too, unless another row takes them, so
    // one misspelt sheet name can give several errors.
    for (size_t i = 0; i < frames.size(); ++i) {
        if (owner[i] == nullptr) {
            result.errors.push_back("the frame '" + frames[i].name +
                                    "' is drawn but no placement row puts it in a sheet");
        }
    }
    for (const char* s : sheets) {
        if (!result.framesBySheet.contains(s)) {
            result.errors.push_back("the sheet '" + std::string(s) + "' would be empty");
        }
    }
    return result;
}

} // namespace assetgen
