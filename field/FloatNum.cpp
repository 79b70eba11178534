#include "field/FloatNum.h"

#include "data/KTTools.h"
#include "engine/core/actions/Actions.h"
#include "engine/core/app/Director.h"
#include "engine/core/assets/TextureCache.h"
#include "engine/core/scene/LabelAtlas.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/Sprite.h"
#include "toolkit/ShownTexts.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

using plume::Rect;
using plume::Vec2;

constexpr const char* kDigitStrip = "imgs/float_nums.png";
// Room kept between a number and what it must not cover.
constexpr float kMargin = 4.f;
// The places tried around the catch, in steps of the number's height (up and down) or width (sideways),
// nearest first and upward before downward, as the number is read rising.
constexpr std::array<Vec2, 13> kTries{{
    {0.f, 0.f},
    {0.f, 1.f},
    {1.f, 0.f},
    {-1.f, 0.f},
    {0.f, -1.f},
    {1.f, 1.f},
    {-1.f, 1.f},
    {0.f, 2.f},
    {1.f, -1.f},
    {-1.f, -1.f},
    {0.f, -2.f},
    {2.f, 0.f},
    {-2.f, 0.f},
}};

bool isSeen(const plume::Node& node) {
    return node.isVisible() && node.getScale() > 0.f && node.getDisplayedOpacity() > 0;
}

} // namespace

FloatNum* FloatNum::create(int number, float duration) {
    return plume::createWith<FloatNum>(&FloatNum::initWithNumber, number, duration);
}

bool FloatNum::initWithNumber(int number, float duration) {
    if (!Node::init()) {
        return false;
    }
    // The strip holds the ten digits side by side.
    if (plume::Texture2D* strip = plume::TextureCache::getInstance().addImage(kDigitStrip)) {
        if (plume::LabelAtlas* digits = plume::LabelAtlas::create(
                "0", kDigitStrip, strip->getPixelsWide() / 10, strip->getPixelsHigh(), '0')) {
            digits->setAnchorPoint({0.f, 0.5f});
            digits->setString(KTTools::ktIntToStr(number));
            digits->setOpacity(255);
            addChild(digits);
            _box = digits->getBoundingBox();
        }
    }
    if (plume::Sprite* times = plume::Sprite::createWithSpriteFrameName("num_x.png")) {
        times->setAnchorPoint({1.f, 0.5f});
        times->setPosition(-5.f, 0.f);
        times->setOpacity(255);
        addChild(times);
        const Rect sign = times->getBoundingBox();
        if (_box.size.width <= 0.f) {
            _box = sign;
        } else {
            const float left = std::min(_box.getMinX(), sign.getMinX());
            const float bottom = std::min(_box.getMinY(), sign.getMinY());
            _box = {left, bottom, std::max(_box.getMaxX(), sign.getMaxX()) - left,
                    std::max(_box.getMaxY(), sign.getMaxY()) - bottom};
        }
    }
    // The fade reaches the digits and the sign through the node.
    setCascadeOpacityEnabled(true);
    runAction(plume::Sequence::create(plume::Spawn::create(plume::FadeTo::create(duration, 0),
                                                           plume::MoveBy::create(duration, {0.f, kRise})),
                                      plume::CallFunc::create(this, &FloatNum::floatEndCallback)));
    return true;
}

void FloatNum::addToField(plume::Node& field, FloatNum* number, Vec2 wanted, int localZOrder) {
    if (number == nullptr) {
        return;
    }
    const Rect own = number->getShownBox();
    std::vector<Rect> numbers;
    for (const auto& child : field.getChildren()) {
        if (const auto* other = dynamic_cast<const FloatNum*>(child.get()); other && isSeen(*other)) {
            numbers.push_back(boxOnScreen(*other, other->getShownBox(), kMargin));
        }
    }
    std::vector<Rect> texts;
    if (const plume::Scene* scene = plume::Director::getInstance()->getRunningScene()) {
        texts = shownTextBoxes(*scene, kMargin);
    }
    const plume::Size win = plume::Director::getInstance()->getWinSize();
    // A text is passed by the whole way up; another number, rising alongside, only where it is now.
    const Rect path{own.getMinX(), own.getMinY(), own.size.width, own.size.height + kRise};
    for (const Vec2& step : kTries) {
        const Vec2 at = wanted + Vec2{step.x * own.size.width, step.y * own.size.height};
        const Vec2 onScreen = field.convertToWorldSpace(at);
        const Rect now{onScreen.x + own.getMinX(), onScreen.y + own.getMinY(), own.size.width,
                       own.size.height};
        const Rect swept{onScreen.x + path.getMinX(), onScreen.y + path.getMinY(), path.size.width,
                         path.size.height};
        const bool inWindow = now.getMinX() >= 0.f && now.getMaxX() <= win.width && now.getMinY() >= 0.f &&
                              now.getMaxY() <= win.height;
        if (inWindow && isClearOf(now, numbers) && isClearOf(swept, texts)) {
            number->setPosition(at);
            field.addChild(number, localZOrder);
            return;
        }
    }
    // Every place near the catch is taken (a shower of nets over a flock): the coins still fly and the
    // counter still counts, and one number more in the pile would only make it unreadable.
}

void FloatNum::floatEndCallback() {
    removeAllChildrenWithCleanup(true);
    removeFromParentAndCleanup(true);
}
