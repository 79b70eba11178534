#include "field/FloatNum.h"

#include "data/KTTools.h"
#include "engine/core/actions/Actions.h"
#include "engine/core/app/Director.h"
#include "engine/core/assets/TextureCache.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/LabelAtlas.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/Sprite.h"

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

Rect worldBox(const plume::Node& node, const Rect& local) {
    const Vec2 corners[4] = {node.convertToWorldSpace({local.getMinX(), local.getMinY()}),
                             node.convertToWorldSpace({local.getMaxX(), local.getMinY()}),
                             node.convertToWorldSpace({local.getMaxX(), local.getMaxY()}),
                             node.convertToWorldSpace({local.getMinX(), local.getMaxY()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX - kMargin, minY - kMargin, maxX - minX + 2.f * kMargin, maxY - minY + 2.f * kMargin};
}

bool isSeen(const plume::Node& node) {
    return node.isVisible() && node.getScale() > 0.f && node.getDisplayedOpacity() > 0;
}

// The texts on screen, where a number must not rise over them.
void collectTexts(const plume::Node& node, std::vector<Rect>& boxes) {
    if (!isSeen(node)) {
        return;
    }
    if (const auto* label = dynamic_cast<const plume::Label*>(&node)) {
        const plume::Size size = label->getContentSize();
        if (size.width > 0.f && size.height > 0.f) {
            boxes.push_back(worldBox(*label, {0.f, 0.f, size.width, size.height}));
        }
    }
    for (const auto& child : node.getChildren()) {
        collectTexts(*child, boxes);
    }
}

bool clearOf(const Rect& box, const std::vector<Rect>& taken) {
    return std::none_of(taken.begin(), taken.end(),
                        [&](const Rect& other) { return box.intersectsRect(other); });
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
            numbers.push_back(worldBox(*other, other->getShownBox()));
        }
    }
    std::vector<Rect> texts;
    if (plume::Scene* scene = plume::Director::getInstance()->getRunningScene()) {
        collectTexts(*scene, texts);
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
        if (inWindow && clearOf(now, numbers) && clearOf(swept, texts)) {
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
