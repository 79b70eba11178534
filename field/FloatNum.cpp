/*
 * Builds a won amount from atlas digits with a small sign to their left, then lets the whole node
 * rise 80 points while it fades to nothing. create() sets up the picture and starts the action, so
 * the caller has only to place the node and add it to a parent. The action's last step calls
 * floatEndCallback(), which takes the node off that parent again.
 */
#include "field/FloatNum.h"

#include "data/KTTools.h"
#include "engine/core/actions/Actions.h"
#include "engine/core/assets/TextureCache.h"
#include "engine/core/scene/LabelAtlas.h"
#include "engine/core/scene/Sprite.h"

namespace {
constexpr const char* kDigitStrip = "imgs/float_nums.png";
}

FloatNum* FloatNum::create(int number, float duration) {
    return plume::createWith<FloatNum>(&FloatNum::initWithNumber, number, duration);
}

bool FloatNum::initWithNumber(int number, float duration) {
    if (!Node::init()) {
        return false;
    }
    // The strip holds the ten digits side by side.
    if (plume::Texture2D* strip = plume::TextureCache::getInstance().addImage(kDigitStrip)) {
        // A cell is a tenth of the strip's width, so a strip 200 pixels wide gives 20-pixel
        // digits, with '0' as the first cell.
        if (plume::LabelAtlas* digits = plume::LabelAtlas::create(
                "0", kDigitStrip, strip->getPixelsWide() / 10, strip->getPixelsHigh(), '0')) {
            digits->setAnchorPoint({0.f, 0.5f});
            digits->setString(KTTools::ktIntToStr(number));
            digits->setOpacity(255);
            addChild(digits);
        }
    }
    // The sign's right edge sits at -5 and the digits' left edge at 0, which keeps a 5-point gap
    // however long the number is.
    if (plume::Sprite* times = plume::Sprite::createWithSpriteFrameName("num_x.png")) {
        times->setAnchorPoint({1.f, 0.5f});
        times->setPosition(-5.f, 0.f);
        times->setOpacity(255);
        addChild(times);
    }
    // The fade reaches the digits and the sign through the node.
    setCascadeOpacityEnabled(true);
    // The callback stands after the Spawn in the Sequence, so the node goes once fade and rise are
    // both done.
    runAction(plume::Sequence::create(plume::Spawn::create(plume::FadeTo::create(duration, 0),
                                                           plume::MoveBy::create(duration, {0.f, kRise})),
                                      plume::CallFunc::create(this, &FloatNum::floatEndCallback)));
    return true;
}

void FloatNum::floatEndCallback() {
    removeAllChildrenWithCleanup(true);
    removeFromParentAndCleanup(true);
}
