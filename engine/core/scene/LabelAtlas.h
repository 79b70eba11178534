// LabelAtlas.h -- text drawn from a strip of glyph pictures (e.g. the ten digits side by side).
//
// The strip image holds cells of itemWidth x itemHeight pixels, left to right and then row by row,
// the first cell showing `startChar`. Each character of the string is drawn as the quad of its cell;
// characters outside the strip are left blank (their place is kept). The content size is
// (length x itemWidth, itemHeight). Setting the same string again does nothing; drawing never
// allocates.
#pragma once

#include "engine/core/base/Ref.h"
#include "engine/core/render/DrawList.h"
#include "engine/core/render/Texture2D.h"
#include "engine/core/scene/Node.h"

#include <string>
#include <vector>

namespace plume {

class LabelAtlas : public Node {
  public:
    // Null (logged) when the image is missing or the cell size is not positive.
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                              int itemHeight, int startCharMap);

    bool initWithString(const std::string& text, const std::string& charMapFile, int itemWidth,
                        int itemHeight, int startCharMap);

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    Texture2D* getTexture() const { return _texture.get(); }

    void draw(DrawList& drawList, const AffineTransform& nodeToWorld) override;

  protected:
    LabelAtlas() = default;

  private:
    void updateContentSize();

    RefPtr<Texture2D> _texture;
    std::string _text;
    int _itemWidth = 0;
    int _itemHeight = 0;
    int _startChar = 0;
    int _columns = 0;
    int _rows = 0;
};

} // namespace plume
