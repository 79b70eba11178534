// The prop column and its buttons: folding, what a touch may use, cooldowns, the placed props'
// drag, and the props the top bar carries out (double gold, lightning, net volley).
#include "app/GameLogic.h"
#include "engine/core/assets/SpriteFrameCache.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/MenuItem.h"
#include "engine/core/scene/ProgressTimer.h"
#include "field/FlyCoin.h"
#include "field/Net.h"
#include "field/SkillEffect.h"
#include "hud/GameBottomLayer.h"
#include "hud/GameTopLayer.h"
#include "hud/SkillButton.h"
#include "hud/TopBarField.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

using fieldtest::FieldHarness;

// Works the prop column by real touches and checks the outcome in the shared prop counts, the gold
// multiplier and the objects on the field. Touch props such as the net volley fire as the finger
// lands; ice and fire are dragged and take effect where the finger lifts. A use starts a cooldown,
// and folding the column or sliding the bar out drops a drag. Each prop starts at four in these
// tests, so one use leaves three.
class PropColumn : public TopBarField {
  protected:
    static plume::Vec2 worldPlace(const plume::Node* node) {
        // A node's position is in its parent's space, so going through the parent gives the right
        // place even for a button folded to scale 0.
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    void pressPropButton() { h.engine().tap(worldPlace(top->getPropMenuButton())); }

    void openColumn() {
        pressPropButton();
        // Longer than the 0.8 s turn, so the column is open and at rest afterwards. The assertions
        // below end this helper alone; the calling test carries on after a failure.
        h.engine().advanceSeconds(1.0);
        ASSERT_TRUE(top->isPropPanelOpen());
        ASSERT_FALSE(top->isPropPanelMoving());
    }

    SkillButton* prop(int index) const { return top->getPropButton(index); }
    plume::Vec2 onProp(int index) const { return worldPlace(prop(index)); }
    // Returns a reference, so a test can also set a count. The button learns of such a write
    // through dataChanged().
    static int& count(int index) { return GameData::shareData()->propCount[static_cast<std::size_t>(index)]; }

    // A tap on a prop: began and ended one frame apart.
    void touchProp(int index, int id = 7) { h.engine().tap(onProp(index), id); }

    // Counts every net, opened or still waiting, whatever its strength.
    static int fieldNets() { return static_cast<int>(FieldHarness::field()->getNets().size()); }
};

// Opened, the column's frame reaches below its last button, so the frame's border passes under it.
TEST_F(PropColumn, TheOpenFrameHoldsEveryButtonAboveItsBottomBorder) {
    openColumn();
    const plume::Node* frame = top->getChildByTag(GameTopLayer::kTagPropPanel);
    ASSERT_NE(frame, nullptr);
    const float frameBottom = frame->getBoundingBox().getMinY();
    // The border in the picture: 4 points in from its edge, 4 wide.
    const float borderTop = frameBottom + 8.f;
    for (int i = 0; i < GameTopLayer::kPropButtons; ++i) {
        // The button's place is its centre, so half its height down is its lower edge.
        const float buttonBottom = worldPlace(prop(i)).y - prop(i)->getBtnSize().height / 2.f;
        EXPECT_GT(buttonBottom, borderTop) << "button " << i;
    }
}

TEST_F(PropColumn, OpensAndFoldsInTurnAndIgnoresPressesWhileMoving) {
    pressPropButton();
    EXPECT_TRUE(top->isPropPanelOpen());
    EXPECT_TRUE(top->isPropPanelMoving());
    h.engine().advanceSeconds(0.5);
    pressPropButton(); // inside the 0.8 s turn
    // The press in mid-turn is ignored, so the column keeps opening instead of folding back; it
    // still sounds, which makes the two plays counted below.
    EXPECT_TRUE(top->isPropPanelOpen());
    h.engine().advanceSeconds(0.5);
    EXPECT_FALSE(top->isPropPanelMoving());
    for (int i = 0; i < GameTopLayer::kPropButtons; ++i) {
        EXPECT_FLOAT_EQ(prop(i)->getScale(), 1.f) << i;
    }
    EXPECT_EQ(h.audio().playCount("sound/effect_button_in.mp3"), 2u) << "every press sounds";

    pressPropButton();
    EXPECT_FALSE(top->isPropPanelOpen());
    h.engine().advanceSeconds(0.3); // the last button folds first
    EXPECT_FLOAT_EQ(prop(4)->getScale(), 0.f);
    // The last button is already gone while the first is still shrinking, which shows that they
    // fold one after another.
    EXPECT_GT(prop(0)->getScale(), 0.f);
    h.engine().advanceSeconds(1.0);
    for (int i = 0; i < GameTopLayer::kPropButtons; ++i) {
        EXPECT_FLOAT_EQ(prop(i)->getScale(), 0.f) << i;
    }
}

TEST_F(PropColumn, AFoldedOrMovingColumnTakesNoTouch) {
    // A copy taken before any touch; the multiplier and the nets below cover effects that might
    // come without a prop being spent.
    const auto counts = GameData::shareData()->propCount;
    // Folded to scale 0: neither its own place nor the screen's origin (where a node without an
    // inverse transform would test the raw point) reaches a prop.
    for (plume::Vec2 at : {onProp(4), onProp(0), plume::Vec2{10.f, 10.f}, plume::Vec2{83.f, 50.f}}) {
        h.engine().tap(at);
    }
    pressPropButton();
    h.engine().advanceSeconds(0.4); // still moving, some buttons already out
    touchProp(0);
    // Lets the turn finish, so a use that was merely delayed would show as well.
    h.engine().advanceSeconds(1.0);
    EXPECT_EQ(GameData::shareData()->propCount, counts);
    EXPECT_EQ(GameData::shareData()->goldMultiplier, 1);
    EXPECT_EQ(fieldNets(), 0);
}

TEST_F(PropColumn, NetVolleyOpensThirtyStrongNetsOneTenthApart) {
    openColumn();
    const unsigned gold = FieldHarness::gold();
    touchProp(SkillButton::kNetVolley);
    EXPECT_EQ(FieldHarness::gold(), gold) << "the touch went on to fire the cannon";
    EXPECT_EQ(count(SkillButton::kNetVolley), 3);
    // All the nets are placed at the touch itself; only their opening is spread out over time.
    ASSERT_EQ(fieldNets(), GameTopLayer::kNetVolleyNets);
    for (const auto& net : FieldHarness::field()->getNets()) {
        EXPECT_FLOAT_EQ(net->getStrength(), 3.2f);
        EXPECT_EQ(net->getWeaponId(), 0);
        EXPECT_EQ(net->getLevel(), 3);
    }
    // Counts the nets that have opened so far, to be compared at two moments.
    auto opened = [] {
        int n = 0;
        for (const auto& net : FieldHarness::field()->getNets()) {
            n += net->isOpened() ? 1 : 0;
        }
        return n;
    };
    const int before = opened();
    h.engine().advanceSeconds(0.5);
    const int later = opened();
    // One net each 0.1 s makes five in 0.5 s; the tolerance of one allows for where the frames
    // fall.
    EXPECT_NEAR(later - before, 5, 1) << "five more in half a second";
    EXPECT_TRUE(prop(SkillButton::kNetVolley)->isCooling());
    h.engine().advanceSeconds(2.0);
    EXPECT_FALSE(prop(SkillButton::kNetVolley)->isCooling());
}

TEST_F(PropColumn, DoubleGoldPaysTwoCoinsInsideItsMinuteAndOneAfter) {
    openColumn();
    touchProp(SkillButton::kDoubleGold);
    EXPECT_EQ(GameData::shareData()->goldMultiplier, 2);
    AnimalItem* bird = FieldHarness::placeBird(0, {500.f, 350.f});
    // Catches the bird directly, so the coins do not depend on a shot hitting it.
    bird->catchAction(false);
    h.engine().advanceSeconds(1.5); // the struggle, then the pay
    EXPECT_EQ(FieldHarness::onField<FlyCoin>(), 2);
    // 61.5 s after the touch the minute is over, and the first two coins have long since landed,
    // so the next count sees just the new one.
    h.engine().advanceSeconds(60.0);
    EXPECT_EQ(GameData::shareData()->goldMultiplier, 1);
    AnimalItem* later = FieldHarness::placeBird(0, {600.f, 350.f});
    later->catchAction(false);
    h.engine().advanceSeconds(1.5);
    EXPECT_EQ(FieldHarness::onField<FlyCoin>(), 1);
}

TEST_F(PropColumn, LeavingTheHuntWithEveryCooldownRunningLeavesTheMultiplierAtOne) {
    openColumn();
    for (int index : {SkillButton::kDoubleGold, SkillButton::kLightning, SkillButton::kNetVolley}) {
        touchProp(index);
    }
    // Ice and fire need a drag that ends on the field. Each gets its own finger id, 10 plus the
    // index.
    for (int index : {SkillButton::kIce, SkillButton::kFire}) {
        h.engine().drag(onProp(index), {500.f, 300.f}, 4, 10 + index);
    }
    for (int index = 0; index < GameTopLayer::kPropButtons; ++index) {
        ASSERT_TRUE(prop(index)->isCooling()) << index;
    }
    EXPECT_EQ(GameData::shareData()->propCount, (std::array<int, kPropCount>{3, 3, 3, 3, 3}));
    h.engine().advanceSeconds(1.0);
    ASSERT_EQ(GameData::shareData()->goldMultiplier, 2);
    plume::Director::getInstance()->replaceScene(plume::Scene::create());
    h.engine().stepFrames(2);
    // The field is let go with all cooldowns running, so their normal end on screen can no longer
    // be relied on.
    GameScene::releaseScene();
    h.engine().advanceSeconds(70.0);
    // The multiplier lives in the shared data and outlasts the field; if it stayed at 2 the next
    // hunt would start with double pay.
    EXPECT_EQ(GameData::shareData()->goldMultiplier, 1);
}

TEST_F(PropColumn, ANewTopBarStartsWithSingleGold) {
    GameData::shareData()->goldMultiplier = 2; // as a hunt cut short would have left it
    // Creating the bar is enough to reset the multiplier; it is not added to a scene here.
    plume::RefPtr<GameTopLayer> fresh = GameTopLayer::create();
    EXPECT_EQ(GameData::shareData()->goldMultiplier, 1);
}

TEST_F(PropColumn, TheLightningPropMountsTheFreeLightningCannon) {
    openColumn();
    touchProp(SkillButton::kLightning);
    h.engine().stepFrames(2);
    EXPECT_TRUE(scene->getBottomLayer()->isLightningInUse());
    EXPECT_EQ(count(SkillButton::kLightning), 3);
}

TEST_F(PropColumn, DraggingIceFreezesWhereTheFingerLiftsAndOnlyThenCools) {
    openColumn();
    AnimalItem* near = FieldHarness::placeBird(3, {400.f, 300.f});
    // 181 points from the spot where ice is dropped, beyond its reach, while the other bird stands
    // exactly on it.
    AnimalItem* far = FieldHarness::placeBird(3, {400.f + 181.f, 300.f});
    const plume::Vec2 from = onProp(SkillButton::kIce);
    h.engine().touchBegan(3, from);
    ASSERT_NE(prop(SkillButton::kIce)->getRangeMarker(), nullptr);
    h.engine().touchMoved(3, {700.f, 400.f});
    // The finger first goes elsewhere, so the marker has to follow the latest move and not the
    // first.
    h.engine().touchMoved(3, {400.f, 300.f});
    const plume::Sprite* marker = prop(SkillButton::kIce)->getRangeMarker();
    // The marker is a child of the button, so its position is converted out of the button's space
    // before it is compared with the screen point.
    EXPECT_EQ(prop(SkillButton::kIce)->convertToWorldSpace(marker->getPosition()), plume::Vec2(400.f, 300.f));
    h.engine().advanceSeconds(1.0);
    EXPECT_FALSE(prop(SkillButton::kIce)->isCooling());
    // Holding the drag for a second spends nothing; the count and the cooldown change when the
    // finger lifts.
    EXPECT_EQ(count(SkillButton::kIce), 4);
    h.engine().touchEnded(3, {400.f, 300.f});
    EXPECT_TRUE(near->isFrozen());
    EXPECT_FALSE(far->isFrozen());
    EXPECT_EQ(prop(SkillButton::kIce)->getRangeMarker(), nullptr);
    EXPECT_TRUE(prop(SkillButton::kIce)->isCooling());
    EXPECT_EQ(count(SkillButton::kIce), 3);
    EXPECT_EQ(FieldHarness::onField<SkillEffect>(), 1);
    // Just past the end of the ice prop's cooldown.
    h.engine().advanceSeconds(15.5);
    EXPECT_FALSE(prop(SkillButton::kIce)->isCooling());
}

TEST_F(PropColumn, ACancelledTouchSpendsNothingAndLeavesTheButtonUsable) {
    openColumn();
    // A placed prop's drag, cancelled (a dialog, focus lost): no burst, no prop, no cooldown.
    h.engine().touchBegan(3, onProp(SkillButton::kFire));
    h.engine().touchMoved(3, {500.f, 300.f});
    h.engine().touchCancelled(3, {500.f, 300.f});
    EXPECT_EQ(count(SkillButton::kFire), 4);
    EXPECT_EQ(FieldHarness::onField<SkillEffect>(), 0);
    EXPECT_EQ(prop(SkillButton::kFire)->getRangeMarker(), nullptr);
    EXPECT_FALSE(prop(SkillButton::kFire)->isTouching());
    EXPECT_FALSE(prop(SkillButton::kFire)->isCooling());
    // A touch prop cancelled after it fired: the button takes touches again after its cooldown.
    h.engine().touchBegan(4, onProp(SkillButton::kNetVolley));
    // A touch prop has already fired when the finger lands, so cancelling cannot take it back: the
    // count is 3 here and 2 after the next use.
    h.engine().touchCancelled(4, onProp(SkillButton::kNetVolley));
    EXPECT_FALSE(prop(SkillButton::kNetVolley)->isTouching());
    h.engine().advanceSeconds(2.5);
    touchProp(SkillButton::kNetVolley);
    EXPECT_EQ(count(SkillButton::kNetVolley), 2);
}

TEST_F(PropColumn, FoldingTheColumnOrSlidingTheBarOutDropsADrag) {
    openColumn();
    h.engine().touchBegan(3, onProp(SkillButton::kIce));
    h.engine().touchMoved(3, {500.f, 300.f});
    scene->hindBar(); // the pause panel opening (the back key) slides the bars out
    EXPECT_FALSE(top->isPropPanelOpen());
    // The finger lifts after the fold. The drag was dropped with the column, so this lift must not
    // set off the ice.
    h.engine().touchEnded(3, {500.f, 300.f});
    EXPECT_EQ(FieldHarness::onField<SkillEffect>(), 0);
    EXPECT_EQ(count(SkillButton::kIce), 4);
}

TEST_F(PropColumn, SlidingOutClosesAColumnCaughtOpening) {
    pressPropButton();
    // Well inside the 0.8 s turn, so the bar slides out while the buttons are still growing.
    h.engine().advanceSeconds(0.2);
    ASSERT_TRUE(top->isPropPanelMoving());
    scene->hindBar();
    h.engine().advanceSeconds(2.0);
    EXPECT_FALSE(top->isPropPanelOpen());
    for (int i = 0; i < GameTopLayer::kPropButtons; ++i) {
        EXPECT_FLOAT_EQ(prop(i)->getScale(), 0.f) << i;
    }
    scene->showBar();
    h.engine().advanceSeconds(1.0);
    EXPECT_FLOAT_EQ(top->getPositionY(), 0.f);
    // Opening once more shows that the interrupted turn did not leave the column marked as moving.
    openColumn();
}

TEST_F(PropColumn, TheLastPropGreysTheButtonForGoodAndNoneOrLessIsEmpty) {
    count(SkillButton::kNetVolley) = 1;
    count(SkillButton::kIce) = -3; // a damaged save
    GameData::shareData()->dataChanged();
    openColumn();
    // Reads the first label among the button's children, and gives an empty string if there is
    // none, which would fail the comparisons.
    auto shownCount = [&](int index) {
        for (const auto& child : prop(index)->getChildren()) {
            if (auto* label = dynamic_cast<plume::Label*>(child.get())) {
                return label->getString();
            }
        }
        return std::string();
    };
    EXPECT_EQ(shownCount(SkillButton::kIce), "0");
    EXPECT_TRUE(prop(SkillButton::kIce)->isEmpty());
    h.engine().touchBegan(3, onProp(SkillButton::kIce));
    h.engine().touchEnded(3, {500.f, 300.f});
    EXPECT_EQ(FieldHarness::onField<SkillEffect>(), 0);
    // The damaged value is shown as 0 but is not corrected in the data, and the refused touch does
    // not lower it further.
    EXPECT_EQ(count(SkillButton::kIce), -3);

    touchProp(SkillButton::kNetVolley);
    EXPECT_EQ(count(SkillButton::kNetVolley), 0);
    EXPECT_TRUE(prop(SkillButton::kNetVolley)->isEmpty());
    EXPECT_EQ(shownCount(SkillButton::kNetVolley), "0");
    // The button's picture is its first child; the cast and the check after it catch a change in
    // that order.
    auto* button = dynamic_cast<plume::Sprite*>(prop(SkillButton::kNetVolley)->getChildren().front().get());
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isFrameDisplayed(
        plume::SpriteFrameCache::getInstance().findSpriteFrame("btn_prop_4_dis.png")));
    // Waits out the cooldown, so the refusal that follows comes from the empty count and not from
    // cooling. The sounds are then cleared so that only this touch is heard.
    h.engine().advanceSeconds(3.0);
    h.audio().clear();
    touchProp(SkillButton::kNetVolley);
    EXPECT_EQ(h.audio().playCount("sound/effect_button_in.mp3"), 0u) << "an empty button took the touch";
    EXPECT_EQ(count(SkillButton::kNetVolley), 0);
    // A purchase lights it again.
    count(SkillButton::kNetVolley) = 1;
    // Without this call the button would not learn of the new count and would stay grey.
    GameData::shareData()->dataChanged();
    EXPECT_FALSE(prop(SkillButton::kNetVolley)->isEmpty());
}

TEST_F(PropColumn, TwoFingersOnTwoPropsUseOneEach) {
    openColumn();
    h.engine().touchBegan(1, onProp(SkillButton::kNetVolley));
    h.engine().touchBegan(2, onProp(SkillButton::kIce));
    h.engine().touchBegan(5, onProp(SkillButton::kNetVolley)); // a second finger on the same button
    h.engine().touchMoved(2, {300.f, 300.f});
    h.engine().touchEnded(1, onProp(SkillButton::kNetVolley));
    h.engine().touchEnded(5, onProp(SkillButton::kNetVolley));
    h.engine().touchEnded(2, {300.f, 300.f});
    // Three and not two: the extra finger on the same button spent nothing, while the finger on
    // the ice worked independently.
    EXPECT_EQ(count(SkillButton::kNetVolley), 3);
    EXPECT_EQ(count(SkillButton::kIce), 3);
    EXPECT_EQ(fieldNets(), GameTopLayer::kNetVolleyNets);
    EXPECT_EQ(FieldHarness::onField<SkillEffect>(), 1);
}

TEST_F(PropColumn, ResetSkillEndsTheRunningCooldownNowSoItsEndNeverFiresLate) {
    openColumn();
    touchProp(SkillButton::kDoubleGold);
    h.engine().advanceSeconds(30.0);
    // Ends the use 30 s into its minute, and the multiplier must drop at once as well.
    prop(SkillButton::kDoubleGold)->resetSkill(SkillButton::kDoubleGold);
    EXPECT_FALSE(prop(SkillButton::kDoubleGold)->isCooling());
    EXPECT_EQ(prop(SkillButton::kDoubleGold)->getClock()->getPercentage(), 0.f);
    // No action may stay on the clock; one left from the first use could end the second use early.
    EXPECT_EQ(prop(SkillButton::kDoubleGold)->getClock()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(GameData::shareData()->goldMultiplier, 1);
    touchProp(SkillButton::kDoubleGold);
    // 61 s after the first use but 31 s into the second. A late end of the first would have set
    // the multiplier back to 1 by now.
    h.engine().advanceSeconds(31.0); // past the first use's minute
    EXPECT_EQ(GameData::shareData()->goldMultiplier, 2);
    // Now 61 s into the second use, which has to end on its own.
    h.engine().advanceSeconds(30.0);
    EXPECT_EQ(GameData::shareData()->goldMultiplier, 1);
}

TEST_F(PropColumn, HoldingATouchPropPastItsCooldownLeavesItUsable) {
    openColumn();
    h.engine().touchBegan(1, onProp(SkillButton::kNetVolley));
    // The cooldown ends with the finger still down, so neither event may leave the button waiting
    // for the other.
    h.engine().advanceSeconds(3.0);
    EXPECT_FALSE(prop(SkillButton::kNetVolley)->isCooling());
    h.engine().touchEnded(1, onProp(SkillButton::kNetVolley));
    touchProp(SkillButton::kNetVolley);
    // Four, less the held touch and the new one: the long hold counted once.
    EXPECT_EQ(count(SkillButton::kNetVolley), 2);
}

TEST(SkillButtonTouch, AButtonOrParentAtScaleZeroIsNeverHit) {
    FieldHarness h;
    plume::Scene* stage = plume::Scene::create();
    plume::Node* holder = plume::Node::create();
    stage->addChild(holder);
    SkillButton* button = SkillButton::create(SkillButton::kNetVolley);
    ASSERT_NE(button, nullptr);
    button->setPosition(300.f, 300.f);
    // The button stands under a plain holder without a column, so it is the button's own hit test
    // that refuses the taps, not a folded column.
    holder->addChild(button);
    h.engine().runScene(stage);
    const int before = GameData::shareData()->propCount[SkillButton::kNetVolley];
    struct Case {
        const char* what;
        float buttonScale, holderScale;
    };
    // Each row folds one of the two nodes and leaves the other at full size, so both causes are
    // tested separately.
    for (const Case& c : {Case{"button folded", 0.f, 1.f}, Case{"parent folded flat", 1.f, 0.f}}) {
        button->setScale(c.buttonScale);
        // Flattening the height alone is enough: with one scale at 0 the transform has no inverse.
        holder->setScaleY(c.holderScale);
        // Its own place, and the screen's origin where a missing inverse would put the box.
        for (plume::Vec2 at : {plume::Vec2{300.f, 300.f}, plume::Vec2{5.f, 5.f}, plume::Vec2{-5.f, -5.f}}) {
            h.engine().tap(at);
        }
        EXPECT_EQ(GameData::shareData()->propCount[SkillButton::kNetVolley], before) << c.what;
    }
    button->setScale(1.f);
    holder->setScaleY(1.f);
    // The same point at full scale does spend a prop, which proves that the earlier taps missed
    // because of the scale and not because of the place.
    h.engine().tap({300.f, 300.f});
    EXPECT_EQ(GameData::shareData()->propCount[SkillButton::kNetVolley], before - 1);
}

// The whole game: the back key opens the pause panel, which slides the bars out.
TEST(PropDragInTheGame, TheBackKeyDuringADragOpensThePauseAndSpendsNothing) {
    plumewing::test::GameHarness game;
    ASSERT_TRUE(game.launch());
    GameLogic::getInstance()->gotoSceneById(SCENE_GAME);
    // Gives the change of scene and the bar's entrance time to finish before the column is tapped.
    game.advanceSeconds(2.0);
    GameScene* scene = GameScene::existingScene();
    ASSERT_NE(scene, nullptr);
    GameTopLayer* top = scene->getTopLayer();
    // Same conversion through the parent as in the fixture, repeated because this test runs
    // without it.
    auto onScreen = [](const plume::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    };
    game.tap(onScreen(top->getPropMenuButton()));
    game.advanceSeconds(1.0);
    SkillButton* fire = top->getPropButton(SkillButton::kFire);
    game.engine().touchBegan(3, onScreen(fire));
    game.engine().touchMoved(3, {500.f, 300.f});
    // The finger is still down here; the drag has to be dropped by the bars sliding out, not by
    // the lift.
    game.pressBack();
    game.stepFrames(2);
    EXPECT_FALSE(scene->isBarShown()) << "the pause panel did not open";
    // Lifted over the field after the pause has opened; the fire prop must not go off there.
    game.engine().touchEnded(3, {500.f, 300.f});
    game.advanceSeconds(1.0);
    EXPECT_EQ(GameData::shareData()->propCount[SkillButton::kFire], 4);
    EXPECT_EQ(fire->getRangeMarker(), nullptr);
    EXPECT_FALSE(fire->isTouching());
    EXPECT_FALSE(top->isPropPanelOpen());
}

TEST(SkillButtonMaking, AnIndexOutsideTheFivePropsMakesNoButton) {
    FieldHarness h;
    // Valid indexes run from 0 to 4, so -1 and 5 are the nearest values outside and 99 lies far
    // beyond.
    for (int index : {-1, 5, 99}) {
        EXPECT_EQ(SkillButton::create(index), nullptr) << index;
    }
    plume::RefPtr<SkillButton> button = SkillButton::create(2);
    // An index outside the range is ignored: the button keeps its own index, 2.
    button->resetSkill(7);
    EXPECT_EQ(button->getIndex(), 2);
}

} // namespace
