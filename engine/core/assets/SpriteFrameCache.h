// SpriteFrameCache.h -- every sprite frame of the loaded sheets, by frame name.
//
// A sheet is a property list with `frames` (frame name -> `frame` "{{x,y},{w,h}}", `offset`
// "{x,y}", `rotated` bool, `sourceColorRect` "{{x,y},{w,h}}", `sourceSize` "{w,h}") and `metadata`
// (`format` 2, `textureFileName`, `size` "{w,h}"). The texture name is looked up next to the sheet
// first, then through the search paths. Frame names are unique across sheets; a later sheet that
// reuses a name replaces the frame (logged).
//
// A sheet that is missing, malformed or names a missing texture adds nothing and logs one line
// naming it; an unknown frame name logs "missing frame <name>" and gives null. It decodes no image:
// the texture cache knows each texture's size from its header.
#pragma once

#include "engine/core/assets/SpriteFrame.h"
#include "engine/core/assets/Value.h"
#include "engine/core/base/Ref.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace plume {

class SpriteFrameCache {
  public:
    static SpriteFrameCache& getInstance();

    // True when the sheet's frames are now in the cache (also when it was loaded already).
    bool addSpriteFramesWithFile(const std::string& plist);
    // Uses the given texture file instead of the one the sheet names.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool addSpriteFramesWithDictionary(const ValueMap& dictionary, Texture2D* texture,
                                       const std::string& sheetName);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null and one log line when unknown.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // Null, not logged.
    SpriteFrame* findSpriteFrame(const std::string& name) const;

    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();
    std::size_t getSpriteFrameCount() const { return _frames.size(); }

    // Parses "{x,y}" / "{w,h}" / "{{x,y},{w,h}}"; false when the text is malformed.
    static bool parseVec2(const std::string& text, Vec2& out);
    static bool parseSize(const std::string& text, Size& out);
    static bool parseRect(const std::string& text, Rect& out);

  private:
    SpriteFrameCache() = default;
    struct Entry {
        RefPtr<SpriteFrame> frame;
        std::string sheet; // the sheet that added it; empty when added one by one
    };
    std::unordered_map<std::string, Entry> _frames;
    // Sheet (as named by the caller) -> the frame names it added.
    std::unordered_map<std::string, std::vector<std::string>> _sheets;
};

} // namespace plume
