// The bottom bar: gold digits, power bar and the free lightning, the weapon fan, bets, back key.
#include "hud/GameBottomLayer.h"

#include "engine/core/assets/SpriteFrameCache.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/Menu.h"
#include "engine/core/scene/MenuItem.h"
#include "engine/core/scene/ProgressTimer.h"
#include "field/FieldHarness.h"
#include "field/FieldTags.h"
#include "field/SuperWeapon.h"
#include "field/Weapon.h"
#include "field/WeaponTable.h"
#include "hud/ShotPriceTag.h"
#include "toolkit/KTExitableLayer.h"
#include "toolkit/KTTextManager.h"

#include <gtest/gtest.h>

namespace {

using fieldtest::FieldHarness;

// Starts each test from a running field with spawning held and a weapon mounted on the bar. Tests
// change GameData and call dataChanged() to make the bar catch up, or drive it by taps and direct
// callbacks, then advance the engine's time until animations have ended. The scene and bar
// pointers are borrowed from the running field and are set in SetUp.
class BottomBar : public ::testing::Test {
  protected:
    void SetUp() override {
        scene = h.startQuietField();
        bar = scene->getBottomLayer();
        FieldHarness::holdSpawning();
        // Lets the scene run for 60 frames before a test touches it. The fatal check after it
        // stops the test body from running with no weapon mounted.
        h.engine().stepFrames(60);
        ASSERT_NE(bar->getWeapon(), nullptr);
    }

    // Place 0 is the lowest digit, so the loop runs from the highest place down to give the text
    // as it is read on screen.
    std::string digits() const {
        std::string shown;
        for (int place = GameBottomLayer::kGoldDigits - 1; place >= 0; --place) {
            shown += bar->getGoldDigit(place);
        }
        return shown;
    }

    plume::Vec2 onCannon() const { return {bar->getCannonRect().getMidX(), bar->getCannonRect().getMidY()}; }

    // Taps the cannon and waits for the unfolding to end, because a fan still moving answers input
    // differently. A failed ASSERT here leaves only this helper; the calling test goes on.
    void openFan() {
        h.engine().tap(onCannon());
        h.engine().advanceSeconds(1.0);
        ASSERT_TRUE(bar->isPickerOpen());
        ASSERT_FALSE(bar->isPickerMoving());
    }

    FieldHarness h;
    GameScene* scene = nullptr;
    GameBottomLayer* bar = nullptr;
};

TEST_F(BottomBar, GoldCounterShowsSevenDigits) {
    struct Case {
        unsigned gold;
        const char* shown;
    };
    // Gold beyond seven digits keeps its low seven: 12345678 shows 2345678, and the largest 32-bit
    // value, 4294967295, shows 4967295.
    for (const Case& c : {Case{0, "0000000"}, Case{1234, "0001234"}, Case{9999999, "9999999"},
                          Case{12345678, "2345678"}, Case{4294967295u, "4967295"}}) {
        FieldHarness::setGold(c.gold);
        GameData::shareData()->dataChanged();
        EXPECT_EQ(digits(), c.shown) << c.gold;
    }
}

TEST_F(BottomBar, FullPowerMountsTheFreeLightningAndEmptiesTheBar) {
    GameData* data = GameData::shareData();
    // One short of full: 4999 of 5000 is 99.98 %, and the ordinary cannon must stay mounted. One
    // more point and a notification swap in weapon 4 and set the power back to 0.
    data->power = 4999;
    data->dataChanged();
    EXPECT_NEAR(bar->getPowerBar()->getPercentage(), 99.98f, 1e-3f);
    EXPECT_EQ(bar->getCurrentWeaponId(), 0);
    data->power = 5000;
    data->dataChanged();
    EXPECT_EQ(data->power, 0);
    EXPECT_EQ(bar->getPowerBar()->getPercentage(), 0.f);
    EXPECT_EQ(bar->getCurrentWeaponId(), 4);
    EXPECT_TRUE(bar->isLightningInUse());
}

TEST_F(BottomBar, PowerFillingWhileTheFanIsOpenClosesItSoTheLightningCanFire) {
    openFan();
    GameData* data = GameData::shareData();
    data->power = 5000;
    data->dataChanged();
    EXPECT_FALSE(bar->isPickerOpen()) << "the fan would be stuck open under the lightning cannon";
    h.engine().advanceSeconds(1.0);
    EXPECT_FALSE(bar->isPickerMoving());
    EXPECT_EQ(scene->getBottomLayer()->getChildByTag(kTagFanDimming), nullptr) << "the dimming stays";
    // Gold is read after the fan has closed, so the comparison below shows that the lightning shot
    // itself is free.
    const unsigned gold = FieldHarness::gold();
    h.engine().tap({568.f, 450.f});
    EXPECT_EQ(h.audio().playCount("sound/effect_powerup.wav"), 1u) << "the lightning cannon could not fire";
    EXPECT_EQ(FieldHarness::gold(), gold);
}

TEST_F(BottomBar, ShotWhosePaymentMountsTheLightningStillLaunchesAndCharges) {
    // Power written without a notification: the pass that the shot's payment sends swaps the cannon
    // that is still firing.
    GameData::shareData()->power = GameBottomLayer::kPowerFull;
    const unsigned gold = FieldHarness::gold();
    h.engine().tap({568.f, 450.f});
    // The shot is charged at the ordinary cannon's cheapest price, 1 gold, and its bullet is in
    // flight even though weapon 4 is mounted by the time the tap returns.
    EXPECT_EQ(FieldHarness::gold(), gold - 1);
    EXPECT_EQ(scene->getMainLayer()->getBullets().size(), 1u);
    EXPECT_EQ(bar->getCurrentWeaponId(), 4);
}

// Grants add up instead of merging into one. After the first shot has played out, weapon 4 must be
// mounted again, and only after the second does the bar return to weapon 0 and clear the lightning
// state.
TEST_F(BottomBar, LightningGrantedTwiceGivesTwoShots) {
    bar->setOnceSuperWeapon();
    bar->setOnceSuperWeapon();
    h.engine().tap({568.f, 450.f});
    // Long enough for the lightning shot to end and the bar to decide what to mount next.
    h.engine().advanceSeconds(4.5);
    EXPECT_EQ(bar->getCurrentWeaponId(), 4) << "the second grant was swallowed";
    h.engine().tap({568.f, 450.f});
    EXPECT_EQ(h.audio().playCount("sound/effect_powerup.wav"), 2u);
    h.engine().advanceSeconds(4.5);
    EXPECT_EQ(bar->getCurrentWeaponId(), 0);
    EXPECT_FALSE(bar->isLightningInUse());
}

TEST_F(BottomBar, FanOpensOnTheCannonAndAnyOtherTapClosesItWithoutFiring) {
    openFan();
    EXPECT_NE(bar->getChildByTag(kTagFanDimming), nullptr) << "the field is dimmed under the fan";
    const unsigned gold = FieldHarness::gold();
    h.engine().tap({800.f, 450.f});
    EXPECT_FALSE(bar->isPickerOpen());
    EXPECT_EQ(FieldHarness::gold(), gold);
    EXPECT_TRUE(scene->getMainLayer()->getBullets().empty());
    h.engine().advanceSeconds(1.0);
    EXPECT_EQ(bar->getChildByTag(kTagFanDimming), nullptr);
}

TEST_F(BottomBar, FanWithoutItsButtonArtStillFinishesMoving) {
    // The frame has to go before the new layer is created, so that the layer is built without its
    // button picture. The fixture's own bar was built earlier with the art present, hence a second
    // layer.
    plume::SpriteFrameCache::getInstance().removeSpriteFrameByName("btn_weapon_exchange_nor.png");
    GameBottomLayer* bare = GameBottomLayer::create();
    ASSERT_NE(bare, nullptr);
    scene->addChild(bare);
    // The same callback toggles the fan: this call opens it and the next one folds it. In both
    // directions the moving flag must clear although the button art is missing.
    bare->btnWeaponCallback();
    h.engine().advanceSeconds(1.0);
    EXPECT_TRUE(bare->isPickerOpen());
    EXPECT_FALSE(bare->isPickerMoving()) << "taps on the field would be refused from now on";
    bare->btnWeaponCallback();
    h.engine().advanceSeconds(1.0);
    EXPECT_FALSE(bare->isPickerOpen());
    EXPECT_FALSE(bare->isPickerMoving());
    EXPECT_EQ(bare->getChildByTag(kTagFanDimming), nullptr) << "the dimming stays";
}

TEST_F(BottomBar, PickingTheMountedWeaponKeepsItsLevelAndAnotherStartsAtZero) {
    GameData::shareData()->weaponOwned[2] = 1;
    GameData::shareData()->dataChanged();
    bar->getWeapon()->setLevel(3);
    openFan();
    // The menu's children are tagged with their weapon id, so tag 0 is the cannon already mounted.
    // Picking it must not reset the bet of 3, whereas picking weapon 2 later starts at bet 0.
    plume::Node* same = bar->getWeaponMenu()->getChildByTag(0);
    bar->onWeaponCallback(same);
    EXPECT_EQ(bar->getWeapon()->getLevel(), 3);
    h.engine().advanceSeconds(1.0);
    openFan();
    auto* locked = dynamic_cast<plume::MenuItem*>(bar->getWeaponMenu()->getChildByTag(1));
    ASSERT_NE(locked, nullptr);
    EXPECT_FALSE(locked->isEnabled()) << "a weapon not owned cannot be picked";
    bar->onWeaponCallback(bar->getWeaponMenu()->getChildByTag(2));
    EXPECT_EQ(bar->getCurrentWeaponId(), 2);
    EXPECT_EQ(bar->getWeapon()->getLevel(), 0);
}

TEST_F(BottomBar, ATapOnACannonNotBoughtKeepsTheFanOpenAndSaysWhy) {
    GameData::shareData()->weaponOwned[1] = 0;
    GameData::shareData()->dataChanged();
    openFan();
    const plume::Node* locked = bar->getWeaponMenu()->getChildByTag(1);
    ASSERT_NE(locked, nullptr);
    // The item's position is in the menu's own space, so it is converted to world space before the
    // tap.
    h.engine().tap(bar->getWeaponMenu()->convertToWorldSpace(locked->getPosition()));
    EXPECT_TRUE(bar->isPickerOpen()) << "the fan closed without a word";
    EXPECT_EQ(bar->getCurrentWeaponId(), 0);
    const std::string why = KTTextManager::getInstance()->getStringByName("weapon_locked");
    bool said = false;
    // Looks for the message among the bar's direct children, comparing with the text the text
    // manager gives for the key; a label nested deeper would not be found.
    for (const auto& child : bar->getChildren()) {
        const auto* label = dynamic_cast<const plume::Label*>(child.get());
        said = said || (label != nullptr && label->getString() == why);
    }
    EXPECT_TRUE(said);
    // Anywhere else the fan closes as before.
    h.engine().tap({900.f, 400.f});
    EXPECT_FALSE(bar->isPickerOpen());
}

TEST_F(BottomBar, BetButtonsWrapAndDoNothingWhileTheFanIsOut) {
    // Starts at bet 0, so one step down wraps to 4, and one step up from there wraps back to 0.
    bar->btnReduceCallback(nullptr);
    EXPECT_EQ(bar->getWeapon()->getLevel(), 4);
    bar->btnPluseCallback(nullptr);
    EXPECT_EQ(bar->getWeapon()->getLevel(), 0);
    openFan();
    // Calls the callback directly, past the menu's touch handling, so the refusal has to come from
    // the callback itself.
    bar->btnPluseCallback(nullptr);
    EXPECT_EQ(bar->getWeapon()->getLevel(), 0);
}

TEST_F(BottomBar, ThePriceUnderTheCannonFollowsEveryBetAndCannonAndDropsBackOnTheWrap) {
    ShotPriceTag* tag = bar->getShotPriceTag();
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->getShownText(), std::to_string(shotPrice(0, bar->getWeapon()->getLevel())));
    GameData::shareData()->weaponOwned.fill(1);
    GameData::shareData()->dataChanged();
    // The lightning cannon has one bet.
    for (int weapon = 0; weapon < kLightningWeaponId; ++weapon) {
        SCOPED_TRACE(weapon);
        bar->setWeapon(weapon, 0);
        // Five presses from bet 0 give 1, 2, 3, 4 and then 0, so the last step checks the price
        // across the wrap. One press down then wraps to the top bet, checking the other direction.
        for (int step = 1; step <= kBetLevelCount; ++step) {
            bar->btnPluseCallback(nullptr);
            const int level = bar->getWeapon()->getLevel();
            EXPECT_EQ(level, step % kBetLevelCount);
            EXPECT_EQ(tag->getShownText(), std::to_string(shotPrice(weapon, level)));
        }
        bar->btnReduceCallback(nullptr);
        EXPECT_EQ(tag->getShownText(), std::to_string(shotPrice(weapon, kBetLevelCount - 1)));
        h.engine().advanceSeconds(1.0);
    }
    // The plus button at the top bet: the price sinks back to the cheapest shot, visibly.
    bar->setWeapon(0, 4);
    h.engine().advanceSeconds(1.0);
    bar->btnPluseCallback(nullptr);
    // Stops in the middle of the drop: the text is already the new price while its node is still
    // below its resting place at 0. A much longer or shorter step would miss the movement.
    h.engine().advanceSeconds(0.17);
    EXPECT_EQ(tag->getShownText(), "1");
    EXPECT_LT(tag->getChildren().front()->getPositionY(), 0.f) << "the drop back is not seen";
    h.engine().advanceSeconds(1.0);
    EXPECT_FLOAT_EQ(tag->getChildren().front()->getPositionY(), 0.f);
    bar->setWeapon(kLightningWeaponId, 0);
    EXPECT_EQ(tag->getShownText(), std::to_string(shotPrice(kLightningWeaponId, 0)));
    // The free lightning shot costs nothing and says so.
    bar->setWeapon(0, 0);
    // The same lightning cannon was mounted just above with its table price shown, so the 0 must
    // come from the free grant and not from the weapon id.
    bar->setOnceSuperWeapon();
    EXPECT_EQ(tag->getShownText(), "0");
}

TEST_F(BottomBar, ABarButtonPressedWhileTheFanIsOutClosesTheFanAndDoesNothingElse) {
    using Press = void (GameBottomLayer::*)(plume::Ref*);
    // Both bet handlers and the two that could open something are held to one rule: the first
    // press folds the fan, and a second press during the folding is ignored. The bet must stay put
    // and no overlay may appear.
    for (const Press press : {&GameBottomLayer::goldCallback, &GameBottomLayer::pauseCallback,
                              &GameBottomLayer::btnPluseCallback, &GameBottomLayer::btnReduceCallback}) {
        openFan();
        const int bet = bar->getWeapon()->getLevel();
        (bar->*press)(nullptr);
        EXPECT_FALSE(bar->isPickerOpen()) << "the press left the fan out, changing nothing";
        (bar->*press)(nullptr); // while it folds: still nothing
        EXPECT_EQ(bar->getWeapon()->getLevel(), bet);
        EXPECT_EQ(scene->getChildByTag(KTExitableLayer::kOverlayTag), nullptr) << "a panel opened";
        // The fan must be fully folded before the next round, as openFan() expects its tap on the
        // cannon to open it.
        h.engine().advanceSeconds(1.0);
        EXPECT_FALSE(bar->isPickerMoving());
    }
}

TEST_F(BottomBar, BackKeyClosesAnOpenPanelElsePauses) {
    KTExitableLayer* panel = KTExitableLayer::create();
    ASSERT_NE(panel, nullptr);
    // Holds an extra reference, so the pointer stays valid through the closing and the removal
    // from the scene.
    plume::RefPtr<KTExitableLayer> keep(panel);
    // The overlay tag is what marks the panel as the open one, so that the back key can find it.
    scene->addChild(panel, 1, KTExitableLayer::kOverlayTag);
    const std::size_t presses = h.audio().playCount("sound/effect_button_in.mp3");
    h.engine().pressBack();
    EXPECT_TRUE(panel->isQuitting()) << "the back key did not close the panel";
    // The button sound tells the two answers apart: closing a panel leaves the count alone, while
    // pausing adds one.
    EXPECT_EQ(h.audio().playCount("sound/effect_button_in.mp3"), presses);
    h.engine().advanceSeconds(1.0);
    // With the panel out of the scene, the second press has nothing to close and must pause.
    scene->removeChild(panel, true);

    h.engine().pressBack();
    EXPECT_EQ(h.audio().playCount("sound/effect_button_in.mp3"), presses + 1) << "pause did not answer";
    EXPECT_TRUE(plume::UserDefault::getInstance().hasKey("isSaveFileXml_marshlights")) << "pausing saves";
}

TEST_F(BottomBar, HidingTheBarsTwiceMovesThemOnce) {
    scene->hindBar();
    EXPECT_FALSE(scene->isBarShown());
    h.engine().advanceSeconds(0.6);
    // Taken after the slide has ended, as the reference for the second call: a move applied twice
    // would push the bar further below this height. The doubled showBar() is held to the same
    // rule, ending at 0 and not above it.
    const float hidden = bar->getPositionY();
    EXPECT_LT(hidden, 0.f);
    scene->hindBar();
    h.engine().advanceSeconds(0.6);
    EXPECT_EQ(bar->getPositionY(), hidden);
    scene->showBar();
    scene->showBar();
    h.engine().advanceSeconds(0.6);
    EXPECT_NEAR(bar->getPositionY(), 0.f, 1e-3f);
}

} // namespace
