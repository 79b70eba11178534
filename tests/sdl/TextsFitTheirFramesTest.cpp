// Every text stays inside the picture it stands on, measured with the shipped font as the player's
// screen draws it (not the fixed test metrics): the menus, the store's cards on every tab, the map
// plates, the panels, the prompts, the field and every step of the tutorial, in every language.
//
// A label whose centre lies on a picture (a plate, a card, a button, a bubble) belongs to it: its
// width must fit across the picture, and a wrapped text's lines must fit inside it as well. A label
// beside a picture (the words under a round button) is not held to it.
#include "app/GameLogic.h"
#include "app/GameScene.h"
#include "data/GameData.h"
#include "engine/core/app/Director.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/MenuItem.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/ScrollView.h"
#include "engine/core/scene/Sprite.h"
#include "engine/sdl/text/SdlFontService.h"
#include "hud/GameBottomLayer.h"
#include "hud/StoreLayer.h"
#include "menus/MapPanel.h"
#include "menus/MenuLayer.h"
#include "support/ChildrenOf.h"
#include "support/GameHarness.h"
#include "support/HuntingField.h"
#include "support/PanelProbe.h"
#include "support/TutorialPlayer.h"
#include "toolkit/SceneId.h"
#include "toolkit/TextLanguages.h"
#include "tutorial/TutorialSteps.h"
#include "tutorial/TutorialsLayer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using plumewing::test::GameHarness;

// A picture's rim (a plate's border, a card's edge) is not room for text: the text keeps this far
// from each side, a share of the picture's width but at least a few points.
constexpr float kRimShare = 0.05f;
constexpr float kLeastRim = 6.f;

bool shown(const plume::Node& node) {
    for (const plume::Node* at = &node; at != nullptr; at = at->getParent()) {
        if (!at->isVisible()) {
            return false;
        }
    }
    return true;
}

// A count on a button's corner (eggs held, props left) sits on the rim by design.
bool isCount(const std::string& text) {
    return text.size() <= 3 && text.find_first_not_of("0123456789x") == std::string::npos;
}

bool isPicture(const plume::Node* node) {
    return dynamic_cast<const plume::Sprite*>(node) != nullptr ||
           dynamic_cast<const plume::MenuItem*>(node) != nullptr;
}

class FrameCheck {
  public:
    explicit FrameCheck(std::string language) : _language(std::move(language)) {}

    void look(const std::string& where) {
        if (plume::Scene* scene = plume::Director::getInstance()->getRunningScene()) {
            walk(*scene, where);
        }
    }

  private:
    void walk(const plume::Node& node, const std::string& where) {
        for (const auto& child : node.getChildren()) {
            if (const auto* label = dynamic_cast<const plume::Label*>(child.get())) {
                check(*label, node, where);
            }
            walk(*child, where);
        }
    }

    // The picture the label stands on: the smallest of its parent (when that is a picture) and the
    // pictures beside it whose box holds the label's centre; in the parent's space.
    static bool frameOf(const plume::Label& label, const plume::Node& parent, plume::Rect& frame) {
        const plume::Rect box = label.getBoundingBox();
        const plume::Vec2 centre{box.getMidX(), box.getMidY()};
        bool found = false;
        auto consider = [&](const plume::Rect& picture) {
            if (picture.size.width > 0.f && picture.containsPoint(centre) &&
                (!found || picture.size.width * picture.size.height < frame.size.width * frame.size.height)) {
                frame = picture;
                found = true;
            }
        };
        if (isPicture(&parent)) {
            consider({0.f, 0.f, parent.getContentSize().width, parent.getContentSize().height});
        }
        for (const auto& sibling : parent.getChildren()) {
            if (sibling.get() != &label && sibling->isVisible() && isPicture(sibling.get())) {
                consider(sibling->getBoundingBox());
            }
        }
        return found;
    }

    void check(const plume::Label& label, const plume::Node& parent, const std::string& where) {
        plume::Rect frame;
        if (label.getString().empty() || isCount(label.getString()) || !shown(label) ||
            !frameOf(label, parent, frame)) {
            return;
        }
        // Each text once per language: the same plate on many screens says the same thing.
        if (!_reported.insert(label.getString()).second) {
            return;
        }
        ++_checked;
        const plume::Rect box = label.getBoundingBox();
        const float rim = std::max(kLeastRim, kRimShare * frame.size.width);
        EXPECT_TRUE(box.getMinX() >= frame.getMinX() + rim && box.getMaxX() <= frame.getMaxX() - rim)
            << _language << ", " << where << ": \"" << label.getString() << "\" is " << box.size.width
            << " wide on a picture " << frame.size.width << " wide (room " << frame.size.width - 2.f * rim
            << ")";
        const bool wrapped = label.getDimensions().width > 0.f;
        if (wrapped) {
            EXPECT_TRUE(box.getMinY() >= frame.getMinY() && box.getMaxY() <= frame.getMaxY())
                << _language << ", " << where << ": \"" << label.getString() << "\" is " << box.size.height
                << " tall on a picture " << frame.size.height << " tall";
        }
    }

  public:
    int checked() const { return _checked; }

  private:
    int _checked = 0;
    std::string _language;
    std::set<std::string> _reported;
};

class TextsFitTheirFrames : public ::testing::TestWithParam<TextLanguage> {
  protected:
    TextsFitTheirFrames() { plume::FontService::install(&fonts); }
    ~TextsFitTheirFrames() override { plume::FontService::install(nullptr); }

    plume::SdlFontService fonts;
};

template <typename T> T* findIn(plume::Node* node) {
    if (auto* found = dynamic_cast<T*>(node)) {
        return found;
    }
    for (const auto& child : node->getChildren()) {
        if (T* found = findIn<T>(child.get())) {
            return found;
        }
    }
    return nullptr;
}

MenuLayer* menuLayer() {
    return plume::test::firstChildOf<MenuLayer>(plume::Director::getInstance()->getRunningScene());
}

TEST_P(TextsFitTheirFrames, OnEveryScreen) {
    ASSERT_TRUE(fonts.isReady());
    GameHarness game;
    game.setLanguage(GetParam().language);
    game.platform().offer("purchaseItemByIndex");
    game.platform().offer("restoreItem");
    ASSERT_TRUE(game.launch());
    FrameCheck check(GetParam().code);
    game.advanceSeconds(1.5);
    check.look("menu");

    menuLayer()->storeCallback(nullptr);
    game.advanceSeconds(1.0);
    auto* store = plumewing::test::openPanel<StoreLayer>();
    ASSERT_NE(store, nullptr);
    for (int tab = 0; tab <= 2; ++tab) {
        store->showViewHandler(tab);
        game.stepFrames(2);
        check.look("store tab " + std::to_string(tab));
    }
    store->onClose(nullptr);
    game.advanceSeconds(1.0);
    menuLayer()->settingCallback(nullptr);
    game.advanceSeconds(1.0);
    check.look("settings");
    game.pressBack();
    game.advanceSeconds(1.0);
    menuLayer()->achieveCallback(nullptr);
    game.advanceSeconds(1.0);
    check.look("achievements");
    game.pressBack();
    game.advanceSeconds(1.0);

    GameLogic::getInstance()->gotoSceneById(SCENE_ROOM_SELECT);
    game.stepFrames(2);
    game.advanceSeconds(1.5);
    MapPanel* maps = findIn<MapPanel>(plume::Director::getInstance()->getRunningScene());
    ASSERT_NE(maps, nullptr);
    for (int page = 0; page < 4; ++page) {
        check.look("map page " + std::to_string(page));
        maps->moveRight();
        game.advanceSeconds(1.0);
    }

    GameLogic::getInstance()->showLackGoldView();
    game.advanceSeconds(1.0);
    check.look("not enough gold");
    game.pressBack();
    game.advanceSeconds(1.0);

    ASSERT_NE(plumewing::test::enterHuntingField(game), nullptr);
    game.advanceSeconds(8.0);
    check.look("field");
    GameScene::existingScene()->getBottomLayer()->pauseCallback(nullptr);
    game.advanceSeconds(1.0);
    check.look("pause");
    game.pressBack();
    game.advanceSeconds(1.0);

    GameLogic::getInstance()->gotoSceneById(SCENE_TUTORIALS);
    game.stepFrames(3);
    plumewing::test::TutorialPlayer player(game);
    ASSERT_NE(player.layer(), nullptr);
    while (player.layer() != nullptr && player.layer()->getStep() < kTutorialChartStep) {
        game.advanceSeconds(0.6);
        check.look("tutorial step " + std::to_string(player.layer()->getStep()));
        ASSERT_TRUE(player.completeStep());
    }
    // The walk really met the screens' plates and cards (a broken walk would pass by checking none).
    EXPECT_GT(check.checked(), 100);
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsFitTheirFrames, ::testing::ValuesIn(kTextLanguages),
                         [](const ::testing::TestParamInfo<TextLanguage>& language) {
                             return std::string(language.param.code);
                         });

} // namespace
