/*
 * Builds the tutorial's picture of the HUD as children of one layer. Places are fractions of the
 * window, turned into points when the copy is built, so a later change of window size does not
 * move them. Most elements go through addPicture, which attaches a sprite under a z order and a
 * tag; the tag is how the tutorial finds it afterwards. Parts that open during a step are created
 * at once but collapsed or hidden.
 */
#include "tutorial/TutorialHud.h"

#include "engine/core/app/Director.h"
#include "engine/core/assets/TextureCache.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/LabelAtlas.h"
#include "engine/core/scene/ProgressTimer.h"
#include "engine/core/scene/Sprite.h"
#include "hud/BarPlaces.h"
#include "toolkit/KTBackdrop.h"
#include "toolkit/KTFillBar.h"
#include "toolkit/KTLabelUtils.h"
#include "toolkit/KTTextManager.h"
#include "tutorial/TutorialTags.h"

#include <cstdio>

namespace {

using plume::Vec2;

// The prop panel lies lowest, the ordinary elements above it, and the cannon fan on top of both.
constexpr int kHudZ = 5;
constexpr int kPanelZ = 0;
constexpr int kFanZ = 6;
constexpr int kGoldDigits = 7;

struct Picture {
    int tag; // -1: not explained by a step of its own
    const char* frame;
    Vec2 place; // fractions of the window
};

// The plain buttons and pictures, in the order they are stacked.
constexpr Picture kTopPictures[] = {
    {1, "btn_egg_nor.png", {0.068359375f, 0.7161458f}},
    {2, "btn_camera_nor.png", {0.72265625f, 0.9244792f}},
};
constexpr Picture kPropButton{4, "btn_prop_nor.png", {0.931640625f, 0.9244792f}};
constexpr float kPropColumnX = 0.931640625f;
// Even steps of 0.125, or 96 points on a window 768 high. addPropColumn reads exactly five
// entries, so the two have to change together.
constexpr float kPropColumnY[] = {0.8125f, 0.6875f, 0.5625f, 0.4375f, 0.3125f};
constexpr Vec2 kLevelBar{0.068359375f, 0.9244792f};
constexpr Vec2 kClock{0.8203125f, 0.9244792f};
constexpr Picture kBetButtons[] = {
    {12, "btn_reduce_nor.png", barplaces::kBetDown},
    {13, "btn_plus_nor.png", barplaces::kBetUp},
};
constexpr Vec2 kFanRoot{0.5f, 0.f};

plume::Size winSize() {
    return plume::Director::getInstance()->getWinSize();
}

// On a 1024 by 768 window the level bar's fraction (0.068359375, 0.9244792) becomes about (70,
// 710).
Vec2 onWindow(Vec2 fraction) {
    const plume::Size win = winSize();
    return {fraction.x * win.width, fraction.y * win.height};
}

// Returns null and adds nothing when no sprite could be made, so callers check the result before
// they change or fill it.
plume::Sprite* addPicture(plume::Node* layer, const char* frame, Vec2 place, int z, int tag) {
    plume::Sprite* sprite = plume::Sprite::createWithSpriteFrameName(frame);
    if (sprite) {
        sprite->setPosition(onWindow(place));
        layer->addChild(sprite, z, tag);
    }
    return sprite;
}

// The parts are children of the bar and placed in its own coordinates, so they move with it.
// Without the bar none of them is made; any other missing part is simply left out.
void addLevelBar(plume::Node* layer) {
    plume::Sprite* bar = addPicture(layer, "level_bar_bg.png", kLevelBar, kHudZ, 0);
    if (!bar) {
        return;
    }
    const plume::Size size = bar->getContentSize();
    // The labels have fixed font sizes, so they are scaled with the bar: 110 wide gives 1, 55 wide
    // gives 0.5.
    const float scale = size.width / 110.f;
    if (plume::Sprite* name = plume::Sprite::createWithSpriteFrameName("level_name_bg.png")) {
        // Anchored by its left edge at the bar's middle, the plate extends to the right from
        // there. The level plate below does the same at 0.3 of the height.
        name->setAnchorPoint({0.f, 0.5f});
        name->setPosition(size.width / 2.f, 0.7f * size.height);
        bar->addChild(name, -1);
    }
    if (plume::Sprite* back = plume::Sprite::createWithSpriteFrameName("level_bg.png")) {
        back->setAnchorPoint({0.f, 0.5f});
        back->setPosition(size.width / 2.f, 0.3f * size.height);
        bar->addChild(back, -1);
    }
    if (plume::ProgressTimer* exp = KTFillBar::create("level_bar.png", 50.f)) {
        exp->setAnchorPoint({0.f, 0.5f});
        // The fill shares the 0.3 height of its plate and starts just inside the bar's right edge.
        exp->setPosition(0.96f * size.width, 0.3f * size.height);
        bar->addChild(exp);
    }
    if (plume::Label* level = KTLabelUtils::createLabelWithFontSizeAndColor("01", 48.f, {8, 42, 172, 255})) {
        level->setAnchorPoint({0.5f, 0.5f});
        level->setPosition(size.width / 2.f, size.height / 2.f);
        level->setScale(scale);
        bar->addChild(level);
    }
    const std::string title = KTTextManager::getInstance()->getStringByName("level_title_0");
    if (plume::Label* label = KTLabelUtils::createLabelWithSizeColorAndOutline(
            title, 25.f, {215, 255, 255, 255}, 1, {7, 41, 99, 255})) {
        label->setAnchorPoint({0.5f, 0.5f});
        // Half a bar's width beyond the right edge, on the same 0.7 height as the name plate.
        label->setPosition(1.5f * size.width, 0.7f * size.height);
        label->setScale(0.8f * scale);
        bar->addChild(label);
    }
}

void addClock(plume::Node* layer) {
    plume::Sprite* clock = addPicture(layer, "clock.png", kClock, kHudZ, 3);
    if (!clock) {
        return;
    }
    const plume::Size size = clock->getContentSize();
    if (plume::Label* seconds =
            KTLabelUtils::createLabelWithFontSizeAndColor("60", 30.f, {248, 238, 98, 255})) {
        seconds->setAnchorPoint({0.5f, 0.5f});
        seconds->setPosition(0.48f * size.width, 0.48f * size.height);
        clock->addChild(seconds);
    }
}

// The column starts closed: the props are scaled to nothing and the panel has no height. They keep
// their final positions and tags, so opening it only takes restoring the scales.
void addPropColumn(plume::Node* layer) {
    addPicture(layer, kPropButton.frame, kPropButton.place, kHudZ, kPropButton.tag);
    for (int i = 0; i < 5; ++i) {
        char frame[32];
        std::snprintf(frame, sizeof frame, "btn_prop_%d_nor.png", i);
        if (plume::Sprite* prop =
                addPicture(layer, frame, {kPropColumnX, kPropColumnY[i]}, kHudZ, kTagTutorialFirstProp + i)) {
            prop->setScale(0.f);
        }
    }
    if (plume::Sprite* panel =
            addPicture(layer, "prop_bg.png", kPropButton.place, kPanelZ, kTagTutorialPropPanel)) {
        // The anchor at the top middle hangs the panel from the prop button's position, so it
        // grows downward as its vertical scale rises.
        panel->setAnchorPoint({0.5f, 1.f});
        panel->setScaleY(0.f);
    }
}

// Seven cells right to left from the units, each showing a 9: a rich purse that is nobody's.
void addGoldCounter(plume::Node* layer) {
    plume::Node* counter = plume::Node::create();
    if (!counter) {
        return;
    }
    counter->setPosition(onWindow(barplaces::kGoldCounter));
    // 11 is the number of the step that explains the gold counter. The tag sits on the parent
    // node, so the cells and digits are raised together.
    layer->addChild(counter, kHudZ, 11);
    const char* strip = "imgs/game_gold_num.png";
    plume::Texture2D* digits = plume::TextureCache::getInstance().addImage(strip);
    for (int i = 0; i < kGoldDigits; ++i) {
        plume::Sprite* cell = plume::Sprite::createWithSpriteFrameName("gold_num_bg.png");
        // Without the cell picture there is no width to space the digits by, so the loop ends; the
        // tagged counter stays on the layer.
        if (!cell) {
            return;
        }
        // The units cell sits on the counter's origin and the others go left: with cells 30 wide,
        // i = 2 lands at -60 and the last at -180.
        const Vec2 place{-static_cast<float>(i) * cell->getContentSize().width, 0.f};
        cell->setPosition(place);
        counter->addChild(cell);
        // Without the digit strip the cells are still laid out, just empty.
        if (!digits) {
            continue;
        }
        // The strip holds ten digits side by side beginning with '0', so one is a tenth of its
        // width: a 200 pixel strip gives 20 pixel digits.
        if (plume::LabelAtlas* nine = plume::LabelAtlas::create("9", strip, digits->getPixelsWide() / 10,
                                                                digits->getPixelsHigh(), '0')) {
            nine->setAnchorPoint({0.5f, 0.5f});
            nine->setPosition(place);
            counter->addChild(nine);
        }
    }
}

void addBottomBar(plume::Node* layer) {
    const plume::Size win = winSize();
    if (plume::Sprite* bar = plume::Sprite::create("imgs/game_bottom_bar.png")) {
        bar->setAnchorPoint({0.5f, 0.f});
        bar->setPosition(win.width / 2.f, 0.f);
        layer->addChild(bar, kHudZ);
    }
    addPicture(layer, "btn_gold_nor.png", barplaces::kGold, kHudZ, 10);
    addGoldCounter(layer);
    for (const Picture& bet : kBetButtons) {
        addPicture(layer, bet.frame, bet.place, kHudZ, bet.tag);
    }
    // All the cannon buttons wait folded on the same point at the bottom middle. They are both
    // invisible and scaled to zero, so whatever opens the fan has to undo both.
    for (std::size_t i = 0; i < kTagTutorialCannonButtons.size(); ++i) {
        plume::Sprite* button =
            addPicture(layer, "btn_weapon_exchange_nor.png", kFanRoot, kFanZ, kTagTutorialCannonButtons[i]);
        if (!button) {
            continue;
        }
        button->setVisible(false);
        button->setScale(0.f);
        char frame[32];
        std::snprintf(frame, sizeof frame, "weapon_icon_%d.png", static_cast<int>(i));
        if (plume::Sprite* icon = plume::Sprite::createWithSpriteFrameName(frame)) {
            const plume::Size size = button->getContentSize();
            icon->setPosition(size.width / 2.f, size.height / 2.f);
            // As a child of the button the icon is hidden and scaled along with it.
            button->addChild(icon);
        }
    }
    // The frame goes untagged because the fill, added after it at the same place, carries 16, the
    // number of the power bar's step.
    addPicture(layer, "power_bar_bg.png", barplaces::kPowerBar, kHudZ, plume::Node::INVALID_TAG);
    if (plume::ProgressTimer* power = KTFillBar::create("power_bg.png", 50.f)) {
        power->setPosition(onWindow(barplaces::kPowerBar));
        layer->addChild(power, kHudZ, 16);
    }
}

} // namespace

// The layer must not be null. Call this once per layer, as a second call would add another set of
// elements under the same tags.
void addTutorialHud(plume::Node* layer) {
    addLevelBar(layer);
    for (const Picture& picture : kTopPictures) {
        addPicture(layer, picture.frame, picture.place, kHudZ, picture.tag);
    }
    addClock(layer);
    addPropColumn(layer);
    addBottomBar(layer);
    if (plume::Sprite* chart =
            addPicture(layer, "help_birds.png", {0.5f, 0.5f}, kHudZ, kTagTutorialBirdChart)) {
        // The chart keeps its place in the window's centre but stays out of sight until it is made
        // visible.
        chart->setVisible(false);
    }
    // No step explains the pause button, so it gets no step number as its tag.
    addPicture(layer, "btn_pause_nor.png", barplaces::kPause, kHudZ, plume::Node::INVALID_TAG);
    ktAddBackdrop(layer, "imgs/game_bg_0.png");
}
