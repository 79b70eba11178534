// Menus: which touches they claim, the held look, activation on release over the item, toggles.
#include "engine/core/app/Director.h"
#include "engine/core/assets/TextureCache.h"
#include "engine/core/input/EventDispatcher.h"
#include "engine/core/input/EventListenerTouch.h"
#include "engine/core/scene/Menu.h"
#include "engine/core/scene/MenuItemSprite.h"
#include "engine/core/scene/MenuItemToggle.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/Sprite.h"
#include "widgets_fixtures.h"

#include <gtest/gtest.h>

namespace plume::test {
namespace {

// Sends touches to menus in a running scene and checks who claims them, which look an item shows
// and when its callback runs. The fixture puts a listener behind the menus that counts the touches
// reaching it, so a count of zero means a menu swallowed the touch. Buttons come from one helper
// and add to a counter the test owns. A touch goes through began, moved and then ended or
// cancelled, with a press expected at the end at the earliest. Other tests cover toggles, layout
// and items that lose their children.
class MenuTest : public ::testing::Test {
  protected:
    MenuTest() {
        folder.writePng("btn.png", 100, 50);
        texture = TextureCache::getInstance().addImage("btn.png");
        scene = Scene::create();
        harness.runScene(scene);
        // Behind everything: sees the touches that no menu swallowed.
        auto* behind = EventListenerTouchOneByOne::create();
        // Runs once per touch that gets this far, so the counter holds touches and not moves.
        behind->onTouchBegan = [this](Touch*, Event*) {
            ++touchesBehind;
            return true;
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(behind, 1);
    }
    ~MenuTest() override { TextureCache::getInstance().removeAllTextures(); }

    // The counter is captured by address and must outlive every tap on the item. Each look gets
    // its own sprite, since a node can have only one parent; the texture is shared.
    MenuItemSprite* button(int* presses, bool withDisabled = true) {
        return MenuItemSprite::create(Sprite::createWithTexture(texture), Sprite::createWithTexture(texture),
                                      withDisabled ? Sprite::createWithTexture(texture) : nullptr,
                                      [presses](Ref*) { ++*presses; });
    }

    EngineHarness harness;
    TempFolder folder;
    Texture2D* texture = nullptr;
    Scene* scene = nullptr;
    int touchesBehind = 0;
};

TEST_F(MenuTest, AnItemActivatesOnReleaseOverIt) {
    int presses = 0;
    MenuItemSprite* item = button(&presses);
    item->setPosition(200, 200); // covers 150..250 x 175..225
    Menu* menu = Menu::create(item);
    scene->addChild(menu);

    harness.touchBegan(1, {210, 210});
    // Touching down merely selects the item; a callback at this point would leave no way to back
    // out.
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(item->isSelected());
    // The looks replace each other: exactly one of the two is visible.
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    harness.stepFrames(3);
    // Still inside, but close to the lower right corner of 150..250 x 175..225.
    harness.touchMoved(1, {240, 180}); // still over it
    harness.touchEnded(1, {240, 180});
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    EXPECT_EQ(touchesBehind, 0); // claimed and swallowed
}

TEST_F(MenuTest, ReleasingAwayFromTheItemOrCancellingDoesNothing) {
    int presses = 0;
    MenuItemSprite* item = button(&presses);
    item->setPosition(200, 200);
    scene->addChild(Menu::create(item));

    harness.touchBegan(1, {200, 200});
    harness.touchMoved(1, {400, 400});
    EXPECT_FALSE(item->isSelected()); // the held look goes when the finger leaves
    harness.touchEnded(1, {400, 400});
    EXPECT_EQ(presses, 0);

    // A new touch with another id also shows that the menu let go of the first one when it ended.
    harness.touchBegan(2, {200, 200});
    harness.touchMoved(2, {400, 400});
    harness.touchMoved(2, {205, 205}); // back over it: held again
    EXPECT_TRUE(item->isSelected());
    // The finger is over the item, where an ordinary release would count as a press, so it is the
    // cancelling itself that prevents it.
    harness.touchCancelled(2, {205, 205});
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(item->isSelected());
}

TEST_F(MenuTest, OnlyTouchesBeginningOnAnEnabledShownItemAreClaimed) {
    int presses = 0;
    MenuItemSprite* item = button(&presses);
    item->setPosition(200, 200);
    Menu* menu = Menu::create(item);
    scene->addChild(menu);

    // Each tearDown undoes its setUp, so every case starts with the item and the menu enabled and
    // shown.
    struct Case {
        const char* what;
        std::function<void()> setUp;
        std::function<void()> tearDown;
        Vec2 at;
    };
    const Case cases[] = {
        {"beside the item", [] {}, [] {}, {300, 200}},
        {"disabled item", [&] { item->setEnabled(false); }, [&] { item->setEnabled(true); }, {200, 200}},
        {"disabled menu", [&] { menu->setEnabled(false); }, [&] { menu->setEnabled(true); }, {200, 200}},
        {"hidden item", [&] { item->setVisible(false); }, [&] { item->setVisible(true); }, {200, 200}},
        {"hidden menu", [&] { menu->setVisible(false); }, [&] { menu->setVisible(true); }, {200, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        touchesBehind = 0;
        c.setUp();
        harness.touchBegan(1, c.at);
        harness.touchEnded(1, c.at);
        // The count is reset for each case, so 1 means that this very touch passed the menu by.
        EXPECT_EQ(touchesBehind, 1);
        EXPECT_EQ(presses, 0);
        c.tearDown();
    }
    item->setEnabled(false);
    EXPECT_TRUE(item->getDisabledImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
}

TEST_F(MenuTest, TheTopMostItemWinsAndTheMenuFollowsItsTransform) {
    int under = 0;
    int over = 0;
    MenuItemSprite* lower = button(&under);
    MenuItemSprite* upper = button(&over);
    lower->setPosition(0, 0);
    upper->setPosition(50, 0);
    Menu* menu = Menu::create(lower, upper);
    menu->setPosition(300, 300);
    menu->setScale(2.f);
    scene->addChild(menu);
    // In menu space the lower item covers x from -50 to 50 and the upper one from 0 to 100, so 30
    // is in both, -40 in the lower one alone and 120 in neither. The conversion brings in the
    // menu's position and scale, which hit testing has to undo.
    harness.tap(menu->convertToWorldSpace({30, 0})); // inside both: the later one is on top
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    harness.tap(menu->convertToWorldSpace({-40, 0})); // only the lower item
    EXPECT_EQ(under, 1);
    harness.tap(menu->convertToWorldSpace({120, 0})); // beside both
    // Still one press each from the first two taps; the third added nothing.
    EXPECT_EQ(under + over, 2);
}

TEST_F(MenuTest, ACallBackMayRemoveItsOwnMenu) {
    MenuItemSprite* item = nullptr;
    // The item is captured by reference and declared beforehand, because the callback is created
    // before create() has returned the item it compares with.
    item = MenuItemSprite::create(Sprite::createWithTexture(texture), nullptr, nullptr, [&](Ref* sender) {
        EXPECT_EQ(sender, item);
        // The parent is the menu, which is still handling the touch. It and the item must survive
        // until the callback has returned, although the scene has let go of them.
        item->getParent()->removeFromParent();
    });
    item->setPosition(100, 100);
    scene->addChild(Menu::create(item));
    harness.tap({100, 100});
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    harness.stepFrames(2);
}

TEST_F(MenuTest, ToggleAdvancesBeforeCallingBack) {
    std::vector<unsigned> seen;
    MenuItemToggle* toggle = nullptr;
    int unused = 0;
    // Called back after the step from 0 to 1, so the first index recorded is 1; with two sub-items
    // the next tap wraps round to 0.
    toggle = MenuItemToggle::createWithCallback([&](Ref*) { seen.push_back(toggle->getSelectedIndex()); },
                                                button(&unused, false), button(&unused, false));
    ASSERT_NE(toggle, nullptr);
    toggle->setPosition(500, 300);
    scene->addChild(Menu::create(toggle));
    EXPECT_EQ(toggle->getContentSize(), Size(100, 50));
    harness.tap({500, 300});
    harness.tap({500, 300});
    harness.tap({500, 300});
    EXPECT_EQ(seen, (std::vector<unsigned>{1, 0, 1}));
    // Three taps left the index at 1, so this is a real change, yet the list stays at three
    // entries: setting the index in code does not call back.
    toggle->setSelectedIndex(0);
    toggle->setSelectedIndex(7); // out of range: ignored
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    EXPECT_EQ(seen.size(), 3u);
    // Only the selected sub-item is a child; the other one waits outside the tree.
    EXPECT_EQ(toggle->getChildrenCount(), 1u);
    EXPECT_EQ(toggle->getSelectedItem()->getParent(), toggle);
    EXPECT_EQ(unused, 0); // sub-items never call back themselves
}

TEST_F(MenuTest, AnItemWhoseLooksWereStrippedStaysSafe) {
    int presses = 0;
    MenuItemSprite* item = button(&presses);
    Menu* menu = Menu::create(item);
    scene->addChild(menu);
    item->removeAllChildrenWithCleanup(true);
    harness.stepFrames(1); // nothing but the item holds the looks now
    // The item sits at the origin, and this tap still counts as the one press checked below, so
    // the item keeps its size without its looks.
    harness.tap({0, 0});
    // Switching state touches the removed looks again, so the item itself must have kept them
    // alive.
    item->setEnabled(false);
    item->setNormalImage(Sprite::createWithTexture(texture));
    harness.stepFrames(1);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(item->getChildrenCount(), 1u);
}

TEST_F(MenuTest, ItemsLineUpWithPadding) {
    int presses = 0;
    MenuItemSprite* a = button(&presses);
    MenuItemSprite* b = button(&presses);
    MenuItemSprite* c = button(&presses);
    Menu* menu = Menu::create(a, b, c);
    menu->alignItemsHorizontallyWithPadding(10);
    // Three widths of 100 and two gaps of 10 make 320, centred on the menu: the first centre is at
    // -160 + 50 = -110, and each next one 110 further on.
    EXPECT_EQ(a->getPosition(), Vec2(-110, 0));
    EXPECT_EQ(b->getPosition(), Vec2(0, 0));
    EXPECT_EQ(c->getPosition(), Vec2(110, 0));
    menu->alignItemsVerticallyWithPadding(10);
    // The first item goes on top, with steps of 50 + 10 = 60.
    EXPECT_EQ(a->getPosition(), Vec2(0, 60));
    EXPECT_EQ(c->getPosition(), Vec2(0, -60));
}

TEST_F(MenuTest, TheSelectedLookMayBePlacedToStayCentred) {
    int presses = 0;
    Sprite* pressed = Sprite::createWithTexture(texture);
    pressed->setScale(0.9f);
    // At 0.9 the look measures 90 x 45, so shifting it by (100 - 90) / 2 = 5 and (50 - 45) / 2 =
    // 2.5 keeps it centred on the normal one. That works only if it is anchored at its lower left.
    pressed->setPosition(5, 2.5f);
    MenuItemSprite* item =
        MenuItemSprite::create(Sprite::createWithTexture(texture), pressed, [&](Ref*) { ++presses; });
    EXPECT_EQ(pressed->getPosition(), Vec2(5, 2.5f)); // kept as given, anchored at its lower-left
    EXPECT_EQ(pressed->getAnchorPoint(), Vec2(0, 0));
    // The size comes from the normal look, not from the smaller pressed one.
    EXPECT_EQ(item->getContentSize(), Size(100, 50));
}

} // namespace
} // namespace plume::test
