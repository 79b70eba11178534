#include "hud/TipsLayer.h"

#include "engine/core/base/Log.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/LayerColor.h"
#include "engine/core/scene/Sprite.h"
#include "toolkit/KTLabelUtils.h"
#include "toolkit/KTTextManager.h"
#include "toolkit/LabelFit.h"

#include <cstdio>

namespace {

// Which corner of the bubble points at the step's node: x 0 = left (the bubble opens to the right),
// y 1 = top (the bubble opens downward).
constexpr std::array<plume::Vec2, TipsLayer::kTipCount> acPoint = {{
    {0.f, 1.f},
    {0.f, 1.f}, // 0, 1
    {1.f, 1.f},
    {1.f, 1.f},
    {1.f, 1.f},
    {1.f, 1.f},
    {1.f, 1.f},
    {1.f, 1.f}, // 2 to 7
    {1.f, 0.f},
    {1.f, 0.f}, // 8, 9
    {0.f, 0.f},
    {0.f, 0.f},
    {0.f, 0.f}, // 10 to 12
    {1.f, 0.f}, // 13
    {0.f, 0.f},
    {0.f, 0.f}, // 14, 15
    {1.f, 0.f}, // 16
}};

// How far the pointer's corner stands off the node, on each axis.
constexpr float kOffset = 30.f;

// Where the body sits inside the pointer picture, for each side the bubble can open to. The pointer
// is drawn with its tip in the upper right corner; mirrored, the body moves to the other side.
constexpr float kBodyXOpeningRight = 325.f;
constexpr float kBodyXOpeningLeft = -10.f;
constexpr float kBodyYOpeningUp = 150.f;
constexpr float kBodyYOpeningDown = 30.f;

constexpr plume::Color4B kDimming{20, 20, 20, 160};
constexpr plume::Color4B kTextColor{20, 44, 132, 255};
constexpr float kTextSize = 20.f;
constexpr float kTextWidthOfBody = 0.7f;
// A tip longer than the bubble holds at kTextSize (some languages need more words) is set smaller.
constexpr float kTextHeightOfBody = 0.8f;
constexpr float kSmallestTextSize = 14.f;

} // namespace

TipsLayer* TipsLayer::create() {
    return plume::createWith<TipsLayer>(&TipsLayer::init);
}

bool TipsLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    _dimming = plume::LayerColor::create(kDimming);
    if (_dimming) {
        addChild(_dimming);
    }
    // Without the bubble's art the dimming still works; every tip then only logs.
    _frame = plume::Sprite::createWithSpriteFrameName("tip_bg_1.png");
    if (!_frame) {
        return true;
    }
    _frame->setVisible(false);
    addChild(_frame);
    _body = plume::Sprite::createWithSpriteFrameName("tip_bg_0.png");
    if (!_body) {
        return true;
    }
    _frame->addChild(_body);
    const plume::Size body = _body->getContentSize();
    _label = KTLabelUtils::createLabelWithFontSizeAndColor("", kTextSize, kTextColor);
    if (_label) {
        _label->setWidth(kTextWidthOfBody * body.width);
        _label->setAlignment(plume::TextHAlignment::CENTER);
        _label->setAnchorPoint({0.5f, 0.5f});
        _label->setPosition(body.width / 2.f, body.height / 2.f);
        _body->addChild(_label);
    }
    return true;
}

void TipsLayer::setTipString(int step, plume::Vec2 target) {
    if (step < 0 || step >= kTipCount) {
        plume::log("tip of step %d asked for; the tips cover steps 0 to %d", step, kTipCount - 1);
        return;
    }
    if (!_frame || !_body) {
        plume::log("tip of step %d cannot show: the bubble's pictures are missing", step);
        return;
    }
    const plume::Vec2 corner = acPoint[static_cast<std::size_t>(step)];
    _frame->setVisible(true);
    if (_label) {
        char key[24];
        std::snprintf(key, sizeof key, "help_label_%d", step);
        _label->setString(KTTextManager::getInstance()->getStringByName(key));
        _label->setFontSize(kTextSize);
        fitWrappedLabelToHeight(*_label, kTextHeightOfBody * _body->getContentSize().height,
                                kSmallestTextSize);
    }

    plume::Vec2 at = target;
    plume::Vec2 body;
    const bool opensRight = corner.x == 0.f;
    _frame->setFlippedX(opensRight);
    _body->setFlippedX(opensRight);
    body.x = opensRight ? kBodyXOpeningRight : kBodyXOpeningLeft;
    at.x += opensRight ? kOffset : -kOffset;

    const bool opensUp = corner.y == 0.f;
    _frame->setFlippedY(opensUp);
    _body->setFlippedY(opensUp);
    body.y = opensUp ? kBodyYOpeningUp : kBodyYOpeningDown;
    at.y += opensUp ? kOffset : -kOffset;

    _body->setPosition(body);
    _frame->setAnchorPoint(corner);
    _frame->setPosition(at);
}
