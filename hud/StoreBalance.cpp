/*
 * Shows the gold held in GameData as a label next to a coin and keeps the two in step while on the
 * stage. init() reads the first amount; from onEnter() to onExit() the node is subscribed, and
 * datachangeHandler() compares the gold with _shown before it touches the label.
 */
#include "hud/StoreBalance.h"

#include "data/GameData.h"
#include "engine/core/actions/Actions.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/Sprite.h"
#include "toolkit/KTLabelUtils.h"

#include <string>

namespace {

constexpr const char* kCoinFrame = "sign_gold.png";
constexpr float kFontSize = 26.f;
constexpr plume::Color4B kAmountColor{255, 239, 150, 255};
constexpr plume::Color4B kAmountOutline{65, 8, 1, 255};
constexpr float kGap = 8.f;
constexpr float kHopScale = 1.25f;
constexpr float kHopSeconds = 0.3f;

} // namespace

StoreBalance* StoreBalance::create() {
    return plume::createWith<StoreBalance>(&StoreBalance::init);
}

bool StoreBalance::init() {
    if (!Node::init()) {
        return false;
    }
    _shown = GameData::shareData()->gold.getValue();
    _amount = KTLabelUtils::createLabelWithSizeColorAndOutline(std::to_string(_shown), kFontSize,
                                                               kAmountColor, 2, kAmountOutline);
    // The other methods use _amount without a test, so there is no balance without its label. The
    // coin may be missing.
    if (_amount == nullptr) {
        return false;
    }
    // The coin stands left of the middle, the amount grows to the right of it.
    _amount->setAnchorPoint({0.f, 0.5f});
    // With a gap of 8 the amount begins at 4 and the coin ends at -4.
    _amount->setPosition(kGap / 2.f, 0.f);
    addChild(_amount);
    if (plume::Sprite* coin = plume::Sprite::createWithSpriteFrameName(kCoinFrame)) {
        coin->setAnchorPoint({1.f, 0.5f});
        coin->setPosition(-kGap / 2.f, 0.f);
        addChild(coin);
    }
    return true;
}

const std::string& StoreBalance::getShownText() const {
    return _amount->getString();
}

void StoreBalance::onEnter() {
    Node::onEnter();
    _dataListening.join(this);
    // Catches up with gold that changed between init() and this moment, when no notice could
    // arrive.
    datachangeHandler();
}

void StoreBalance::onExit() {
    _dataListening.leave();
    Node::onExit();
}

void StoreBalance::datachangeHandler() {
    const unsigned gold = GameData::shareData()->gold.getValue();
    // Notices also come for other data, such as prop counts; those cause no hop.
    if (gold == _shown) {
        return;
    }
    _shown = gold;
    _amount->setString(std::to_string(gold));
    // A second change during a hop would otherwise start from a half-grown label.
    _amount->stopAllActions();
    _amount->setScale(1.f);
    _amount->runAction(plume::Sequence::create(plume::ScaleTo::create(kHopSeconds / 2.f, kHopScale),
                                               plume::ScaleTo::create(kHopSeconds / 2.f, 1.f)));
}
