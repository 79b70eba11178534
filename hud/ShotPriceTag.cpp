/*
 * Draws the price of a shot as a coin and a row of digit plates, and animates the change from one
 * price to the next. showPrice() drops repeats, stores the number and its text, lets layOut()
 * rebuild the children of _body, and then runs a pop or a dip on _body. The tag's own position and
 * scale are left alone, so they stay with whoever places it.
 */
#include "hud/ShotPriceTag.h"

#include "engine/core/actions/Actions.h"
#include "engine/core/scene/LabelAtlas.h"
#include "engine/core/scene/Sprite.h"
#include "toolkit/DigitStrip.h"

#include <vector>

namespace {

constexpr const char* kDigitStrip = "imgs/game_gold_num.png";
constexpr const char* kPlateFrame = "gold_num_bg.png";
constexpr const char* kCoinFrame = "gold_0.png";
// The counter's digits, a little smaller: the price is read at a glance, the counter is studied.
constexpr float kDigitScale = 0.75f;
constexpr float kCoinScale = 0.65f;
constexpr float kCoinGap = 3.f;
constexpr float kDipDepth = 8.f;
constexpr float kPopSeconds = 0.25f;
constexpr float kDipSeconds = 0.35f;
constexpr float kPopScale = 1.3f;

} // namespace

ShotPriceTag* ShotPriceTag::create() {
    return plume::createWith<ShotPriceTag>(&ShotPriceTag::init);
}

bool ShotPriceTag::init() {
    if (!Node::init()) {
        return false;
    }
    _body = plume::Node::create();
    addChild(_body);
    return true;
}

void ShotPriceTag::showPrice(int price) {
    // A negative price shows as 0, which also keeps -1 free to mean that no price has been shown
    // yet; the first price therefore appears without animation.
    price = price < 0 ? 0 : price;
    if (price == _price) {
        return;
    }
    const bool first = _price < 0;
    const bool dearer = price > _price;
    _price = price;
    _shown = std::to_string(price);
    layOut();
    if (first) {
        return;
    }
    // An animation cut short leaves the body off its place or enlarged, and MoveBy counts from
    // where it stands, so the body returns to rest before the next one starts.
    _body->stopAllActions();
    _body->setPosition(0.f, 0.f);
    _body->setScale(1.f);
    if (dearer) {
        _body->runAction(plume::Sequence::create(plume::ScaleTo::create(kPopSeconds / 2.f, kPopScale),
                                                 plume::ScaleTo::create(kPopSeconds / 2.f, 1.f)));
    } else {
        // The price drops back: the tag sinks and comes up again with the smaller number.
        _body->runAction(plume::Sequence::create(
            plume::EaseBackIn::create(plume::MoveBy::create(kDipSeconds / 2.f, {0.f, -kDipDepth})),
            plume::EaseBackOut::create(plume::MoveBy::create(kDipSeconds / 2.f, {0.f, kDipDepth}))));
    }
}

void ShotPriceTag::layOut() {
    _body->removeAllChildrenWithCleanup(true);
    const DigitStrip strip(kDigitStrip);
    plume::Sprite* coin = plume::Sprite::createWithSpriteFrameName(kCoinFrame);
    std::vector<plume::Node*> cells;
    float cellWidth = 0.f;
    for (const char digit : _shown) {
        plume::Sprite* plate = plume::Sprite::createWithSpriteFrameName(kPlateFrame);
        // Without the plate's picture a bare node holds the digit and takes the glyph's size
        // below, so the row still has a width.
        plume::Node* cell = plate ? static_cast<plume::Node*>(plate) : plume::Node::create();
        cell->setAnchorPoint({0.5f, 0.5f});
        cell->setScale(kDigitScale);
        const plume::Size plateSize = cell->getContentSize();
        if (plume::LabelAtlas* glyph = strip.label(std::string(1, digit))) {
            glyph->setAnchorPoint({0.5f, 0.5f});
            glyph->setPosition(plateSize.width / 2.f, plateSize.height / 2.f);
            cell->addChild(glyph);
            if (plateSize.width <= 0.f) {
                cell->setContentSize(glyph->getContentSize());
            }
        }
        cellWidth = cell->getContentSize().width * kDigitScale;
        _body->addChild(cell);
        cells.push_back(cell);
    }
    // Centred on the tag's position: the coin, then the plates.
    const float coinWidth = coin ? coin->getContentSize().width * kCoinScale + kCoinGap : 0.f;
    // With a 40-point coin picture and three cells 20 wide, coinWidth is 40 * 0.65 + 3 = 29 and
    // the row starts at -(29 + 60) / 2 = -44.5. The coin's middle lies at -31.5, the cells at
    // -5.5, 14.5 and 34.5, and the row ends at 44.5.
    float x = -(coinWidth + cellWidth * static_cast<float>(cells.size())) / 2.f;
    if (coin) {
        coin->setScale(kCoinScale);
        coin->setPosition(x + (coinWidth - kCoinGap) / 2.f, 0.f);
        _body->addChild(coin);
        x += coinWidth;
    }
    for (plume::Node* cell : cells) {
        cell->setPosition(x + cellWidth / 2.f, 0.f);
        x += cellWidth;
    }
}
