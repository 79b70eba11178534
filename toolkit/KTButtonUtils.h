// KTButtonUtils.h -- every menu button of the game, made from sprite-frame names.
//
// Icon buttons show a second frame while held; scale buttons show their own frame shrunk to 90 %
// about its centre. An empty disabled-frame name means no disabled look. The "with label" forms put
// a label at a fraction of the button's size (0.5, 0.5 is its centre) as a child of the button, so
// it moves and scales with it. The call-back may also be set later with setCallback(). Null when the
// normal frame is missing (the sprite cache logs it).
#pragma once

#include "engine/core/base/Types.h"
#include "engine/core/scene/MenuItem.h"

#include <string>

namespace plume {
class MenuItemSprite;
}

class KTButtonUtils {
  public:
    static plume::MenuItemSprite* createIconBtn(const std::string& normalFrame,
                                                const std::string& pressedFrame,
                                                const std::string& disabledFrame,
                                                plume::MenuItemCallback callback = {});
    static plume::MenuItemSprite*
    createIconBtnWithLabel(const std::string& normalFrame, const std::string& pressedFrame,
                           const std::string& text, float fontSize, const plume::Color4B& color,
                           int outlineWidth, const plume::Color4B& outlineColor, plume::Vec2 labelPosition,
                           plume::MenuItemCallback callback = {});
    static plume::MenuItemSprite* createScaleBtn(const std::string& frame, const std::string& disabledFrame,
                                                 plume::MenuItemCallback callback = {});
    static plume::MenuItemSprite*
    createScaleBtnWithLabel(const std::string& frame, const std::string& text, float fontSize,
                            const plume::Color4B& color, int outlineWidth, const plume::Color4B& outlineColor,
                            plume::Vec2 labelPosition, plume::MenuItemCallback callback = {});
};
