/*
 * Builds menu buttons from sprite-frame names. The two forms without a label make the normal,
 * pressed and disabled looks and hand them to MenuItemSprite; the labelled forms call those with
 * no disabled look and then lay a fitted label over the result. Without a normal look the build
 * ends in null, while the pressed and disabled looks are passed on even when null. No state is
 * kept between calls.
 */
#include "toolkit/KTButtonUtils.h"

#include "engine/core/scene/Label.h"
#include "engine/core/scene/MenuItemSprite.h"
#include "engine/core/scene/Sprite.h"
#include "toolkit/KTLabelUtils.h"
#include "toolkit/LabelFit.h"

namespace {

constexpr float kPressedScale = 0.9f;
// A label centred on its button is written on the button's face and must stay inside it, whatever
// the language makes of its length; a caption elsewhere (under a round icon) may use the button's
// whole width, short of its rim, so that neighbouring captions never run into each other.
constexpr plume::Vec2 kOnTheFace{0.5f, 0.5f};
// On a button 200 wide, a label on the face gets 170 and a caption elsewhere gets 176.
constexpr float kFaceRoom = 0.85f;
constexpr float kCaptionRoom = 0.88f;

// An empty name means the look is not wanted, so the sprite is not asked for and no missing frame
// is logged.
plume::Sprite* frameSprite(const std::string& frame) {
    return frame.empty() ? nullptr : plume::Sprite::createWithSpriteFrameName(frame);
}

void addLabel(plume::MenuItemSprite* button, const std::string& text, float fontSize,
              const plume::Color4B& color, int outlineWidth, const plume::Color4B& outlineColor,
              plume::Vec2 position) {
    plume::Label* label =
        KTLabelUtils::createLabelWithSizeColorAndOutline(text, fontSize, color, outlineWidth, outlineColor);
    // A label that could not be made is left out; the caller still gets the button.
    if (label == nullptr) {
        return;
    }
    const plume::Size size = button->getContentSize();
    // With the anchor in the middle, the position places the label's centre: (0.5, 0.5) on a 200
    // by 80 button gives (100, 40).
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(size.width * position.x, size.height * position.y);
    // Only a position equal to kOnTheFace gets the narrower room. A label a little off centre,
    // such as (0.5, 0.6), is fitted as a caption even though it may still lie on the picture.
    fitLabelToWidth(*label, size.width * (position == kOnTheFace ? kFaceRoom : kCaptionRoom));
    button->addChild(label);
}

} // namespace

plume::MenuItemSprite* KTButtonUtils::createIconBtn(const std::string& normalFrame,
                                                    const std::string& pressedFrame,
                                                    const std::string& disabledFrame,
                                                    plume::MenuItemCallback callback) {
    plume::Sprite* normal = frameSprite(normalFrame);
    if (normal == nullptr) {
        return nullptr;
    }
    return plume::MenuItemSprite::create(normal, frameSprite(pressedFrame), frameSprite(disabledFrame),
                                         std::move(callback));
}

plume::MenuItemSprite*
KTButtonUtils::createIconBtnWithLabel(const std::string& normalFrame, const std::string& pressedFrame,
                                      const std::string& text, float fontSize, const plume::Color4B& color,
                                      int outlineWidth, const plume::Color4B& outlineColor,
                                      plume::Vec2 labelPosition, plume::MenuItemCallback callback) {
    plume::MenuItemSprite* button = createIconBtn(normalFrame, pressedFrame, "", std::move(callback));
    if (button != nullptr) {
        addLabel(button, text, fontSize, color, outlineWidth, outlineColor, labelPosition);
    }
    return button;
}

plume::MenuItemSprite* KTButtonUtils::createScaleBtn(const std::string& frame,
                                                     const std::string& disabledFrame,
                                                     plume::MenuItemCallback callback) {
    plume::Sprite* normal = frameSprite(frame);
    if (normal == nullptr) {
        return nullptr;
    }
    // A second sprite of the same frame, since the two looks differ in scale and position and
    // cannot share one.
    plume::Sprite* pressed = frameSprite(frame);
    if (pressed != nullptr) {
        // The looks hang from their lower-left corners: moving the shrunk copy in by 5 % of the
        // picture on each side keeps it centred on the normal look.
        const plume::Size size = normal->getContentSize();
        pressed->setScale(kPressedScale);
        // At a scale of 0.9, a 200 by 80 picture shrinks to 180 by 72 and moves in by (10, 4).
        pressed->setPosition(size.width * (1.f - kPressedScale) * 0.5f,
                             size.height * (1.f - kPressedScale) * 0.5f);
    }
    return plume::MenuItemSprite::create(normal, pressed, frameSprite(disabledFrame), std::move(callback));
}

plume::MenuItemSprite* KTButtonUtils::createScaleBtnWithLabel(const std::string& frame,
                                                              const std::string& text, float fontSize,
                                                              const plume::Color4B& color, int outlineWidth,
                                                              const plume::Color4B& outlineColor,
                                                              plume::Vec2 labelPosition,
                                                              plume::MenuItemCallback callback) {
    plume::MenuItemSprite* button = createScaleBtn(frame, "", std::move(callback));
    if (button != nullptr) {
        addLabel(button, text, fontSize, color, outlineWidth, outlineColor, labelPosition);
    }
    return button;
}
