/*
 * Loads sprite sheets and serves their frames by name from two linked maps: _frames holds each
 * frame with the sheet it came from, _sheets the names each sheet registered. Loading a file reads
 * its dictionary, finds the texture, then registers the frames that pass the checks and skips the
 * others. Unloading follows the name list but removes just the frames the sheet still owns. Sheets
 * are keyed by the exact string passed in, so loading, querying and removing need the same
 * spelling.
 */
#include "engine/core/assets/SpriteFrameCache.h"

#include "engine/core/assets/FileUtils.h"
#include "engine/core/assets/TextureCache.h"
#include "engine/core/base/Log.h"

#include <cmath>
#include <cstdlib>

namespace plume {

namespace {

// Reads up to `count` numbers from a text like "{{1,2},{3,4}}": braces and spaces are separators.
bool parseNumbers(const std::string& text, float* out, int count) {
    // Braces are only counted for balance, not matched to positions: "{{1,2},{3,4}}" gives four
    // numbers, and "1,2" without braces also passes for a count of two.
    const char* p = text.c_str();
    int found = 0;
    int depth = 0;
    while (*p) {
        const char c = *p;
        if (c == '{') {
            ++depth;
            ++p;
        } else if (c == '}') {
            --depth;
            ++p;
        } else if (c == ',' || c == ' ' || c == '\t') {
            ++p;
        } else {
            char* end = nullptr;
            const float v = std::strtof(p, &end);
            // Testing found == count before the store makes a surplus number fail instead of being
            // written past the end of `out`.
            if (end == p || !std::isfinite(v) || found == count) {
                return false;
            }
            out[found++] = v;
            p = end;
        }
        // Checked at every step, because text such as "}1,2{" ends at depth 0 and would pass the
        // final test.
        if (depth < 0) {
            return false;
        }
    }
    return found == count && depth == 0;
}

std::string textOf(const ValueMap& map, const char* key) {
    const Value& v = valueForKey(map, key);
    // A value of another type reads as empty text, which the loader treats like a field left out.
    return v.getType() == Value::Type::STRING ? v.asString() : std::string();
}

} // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache instance;
    return instance;
}

bool SpriteFrameCache::parseVec2(const std::string& text, Vec2& out) {
    float v[2];
    if (!parseNumbers(text, v, 2)) {
        return false;
    }
    out = {v[0], v[1]};
    return true;
}

bool SpriteFrameCache::parseSize(const std::string& text, Size& out) {
    float v[2];
    if (!parseNumbers(text, v, 2) || v[0] < 0.f || v[1] < 0.f) {
        return false;
    }
    out = {v[0], v[1]};
    return true;
}

bool SpriteFrameCache::parseRect(const std::string& text, Rect& out) {
    float v[4];
    // Only the size is checked for sign here; the position is tested against the texture when the
    // sheet is loaded.
    if (!parseNumbers(text, v, 4) || v[2] < 0.f || v[3] < 0.f) {
        return false;
    }
    out = Rect(v[0], v[1], v[2], v[3]);
    return true;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    return addSpriteFramesWithFile(plist, {});
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    // A second load does nothing and succeeds, even when it names a different texture.
    if (isSpriteFramesWithFileLoaded(plist)) {
        return true;
    }
    FileUtils& files = FileUtils::getInstance();
    if (!files.isFileExist(plist)) {
        log("SpriteFrameCache: sheet not found '%s'", plist.c_str());
        return false;
    }
    const ValueMap dictionary = files.getValueMapFromFile(plist);
    if (dictionary.empty()) {
        return false; // FileUtils has logged why
    }
    std::string textureName = textureFile;
    if (textureName.empty()) {
        const Value& metadata = valueForKey(dictionary, "metadata");
        textureName = textOf(metadata.asValueMap(), "textureFileName");
        if (!textureName.empty() && !FileUtils::isAbsolutePath(textureName)) {
            // A relative name is tried beside the sheet first: "ui.png" in "res/ui.plist" becomes
            // "res/ui.png" if that exists, otherwise it goes on unchanged.
            const std::string besideSheet = FileUtils::directoryOf(plist) + textureName;
            if (files.isFileExist(besideSheet)) {
                textureName = besideSheet;
            }
        }
    }
    if (textureName.empty()) {
        // With no name from the caller or the metadata, the sheet's extension is swapped:
        // "res/ui.plist" gives "res/ui.png".
        const std::size_t dot = plist.find_last_of('.');
        textureName = (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
    }
    // The texture comes before any registration, so a failure here leaves the sheet unloaded and a
    // later call can try again.
    Texture2D* texture = TextureCache::getInstance().addImage(textureName);
    if (!texture) {
        log("SpriteFrameCache: sheet '%s' names a texture that cannot be loaded: '%s'", plist.c_str(),
            textureName.c_str());
        return false;
    }
    return addSpriteFramesWithDictionary(dictionary, texture, plist);
}

bool SpriteFrameCache::addSpriteFramesWithDictionary(const ValueMap& dictionary, Texture2D* texture,
                                                     const std::string& sheetName) {
    const Value& framesValue = valueForKey(dictionary, "frames");
    if (framesValue.getType() != Value::Type::MAP || !texture) {
        log("SpriteFrameCache: sheet '%s' has no frames", sheetName.c_str());
        return false;
    }
    const float textureW = static_cast<float>(texture->getPixelsWide());
    const float textureH = static_cast<float>(texture->getPixelsHigh());
    // Creates the sheet's entry at once, so it counts as loaded even if every frame below is
    // skipped.
    std::vector<std::string>& names = _sheets[sheetName];
    for (const auto& [name, value] : framesValue.asValueMap()) {
        const ValueMap& f = value.asValueMap();
        Rect rect;
        Vec2 offset;
        Size sourceSize;
        const bool rotated = valueForKey(f, "rotated").asBool();
        const std::string offsetText = textOf(f, "offset");
        const std::string sizeText = textOf(f, "sourceSize");
        // The frame rectangle is required. Offset and source size may be absent, but malformed
        // text in either rejects the frame.
        bool ok = parseRect(textOf(f, "frame"), rect) &&
                  (offsetText.empty() || parseVec2(offsetText, offset)) &&
                  (sizeText.empty() || parseSize(sizeText, sourceSize));
        if (ok) {
            // A rotated picture lies turned in the texture: its width runs down the texture.
            const float spanW = rotated ? rect.size.height : rect.size.width;
            const float spanH = rotated ? rect.size.width : rect.size.height;
            // A 30 x 10 picture stored turned spans 10 x 30, so at x = 90 it still fits a texture
            // 100 pixels wide; upright it would not.
            ok = rect.origin.x >= 0.f && rect.origin.y >= 0.f && rect.origin.x + spanW <= textureW &&
                 rect.origin.y + spanH <= textureH;
        }
        if (!ok) {
            log("SpriteFrameCache: bad frame '%s' in sheet '%s' skipped", name.c_str(), sheetName.c_str());
            continue;
        }
        if (sizeText.empty()) {
            sourceSize = rect.size;
        }
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture, rect, rotated, offset, sourceSize);
        if (!frame) {
            continue;
        }
        // The newer sheet takes the name over. The older one keeps it in its list, which is why
        // removal compares the stored sheet name.
        if (const auto it = _frames.find(name); it != _frames.end() && it->second.sheet != sheetName) {
            log("SpriteFrameCache: frame '%s' of sheet '%s' replaces the one of '%s'", name.c_str(),
                sheetName.c_str(), it->second.sheet.c_str());
        }
        _frames[name] = Entry{frame, sheetName};
        names.push_back(name);
    }
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return _sheets.find(plist) != _sheets.end();
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) {
        _frames[name] = Entry{frame, {}};
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    SpriteFrame* frame = findSpriteFrame(name);
    if (!frame) {
        log("SpriteFrameCache: missing frame '%s'", name.c_str());
    }
    return frame;
}

SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const {
    const auto it = _frames.find(name);
    return it == _frames.end() ? nullptr : it->second.frame.get();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    const auto sheet = _sheets.find(plist);
    if (sheet == _sheets.end()) {
        return;
    }
    for (const std::string& name : sheet->second) {
        // A later sheet may have taken the name over; its frame stays.
        if (const auto it = _frames.find(name); it != _frames.end() && it->second.sheet == plist) {
            _frames.erase(it);
        }
    }
    // Erased last, since the loop walks the list inside this entry; afterwards the sheet can be
    // loaded again.
    _sheets.erase(sheet);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    // The sheet's list still holds the name; removeSpriteFramesFromFile() looks each name up first
    // and passes over missing ones.
    _frames.erase(name);
}

void SpriteFrameCache::removeSpriteFrames() {
    _frames.clear();
    // Cleared together with the frames: a sheet left here would count as loaded, and loading it
    // again would add nothing.
    _sheets.clear();
}

} // namespace plume
