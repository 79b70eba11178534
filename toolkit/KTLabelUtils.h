// KTLabelUtils.h -- every text label of the game, in the one shared font.
//
// Labels are TrueType labels without a fixed box, lines aligned left and top; the caller positions
// them and looks their texts up (KTTextManager). Stateless.
#pragma once

#include "engine/core/base/Types.h"

#include <string>

namespace plume {
class Label;
}

inline constexpr const char* kLabelFont = "fonts/font_fzcyt.ttf";
inline constexpr plume::Color4B kLabelDefaultColor{255, 255, 255, 255};
inline constexpr plume::Color4B kLabelBlack{0, 0, 0, 255};

class KTLabelUtils {
  public:
    static plume::Label* createLabelWithFontSizeAndColor(const std::string& text, float fontSize,
                                                         const plume::Color4B& color = kLabelDefaultColor);
    // The outline is added only when outlineWidth > 0.
    static plume::Label* createLabelWithSizeColorAndOutline(const std::string& text, float fontSize,
                                                            const plume::Color4B& color, int outlineWidth,
                                                            const plume::Color4B& outlineColor);
};
