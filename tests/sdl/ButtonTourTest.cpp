// The tour: starting from the menu of a first launch, press every button of every screen and panel
// that can be reached by presses, in English and in Chinese. A press must change what is shown or
// play a sound (or ask the platform for something); every screen the game has must turn up; and the
// log must never say that something is missing.
//
// Each press is made on a fresh launch that replays the presses leading to its screen, so one press
// never changes what the next one finds. The manual clock and a fixed field seed make two replays
// alike frame for frame: a press counts as dead when the screen afterwards is exactly the one a replay
// without the press shows.
#include "app/GameScene.h"
#include "app/MenuScene.h"
#include "app/RoomSelectScene.h"
#include "app/TutorialsScene.h"
#include "engine/core/app/Director.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/MenuItem.h"
#include "engine/core/scene/MenuItemToggle.h"
#include "engine/core/scene/ScrollView.h"
#include "field/FieldRandom.h"
#include "host/ScreenView.h"
#include "hud/GameBottomLayer.h"
#include "hud/GameTopLayer.h"
#include "hud/GoldenEgg.h"
#include "hud/GoldenEggsLayer.h"
#include "hud/ItemPanel.h"
#include "hud/PauseLayer.h"
#include "hud/SkillButton.h"
#include "hud/StoreLayer.h"
#include "hud/ToggleItem.h"
#include "menus/AchieveListLayer.h"
#include "menus/SettingLayer.h"
#include "support/GameHarness.h"
#include "toolkit/KTExitableLayer.h"
#include "toolkit/PromptLayer.h"

#include <cmath>
#include <deque>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using plumewing::test::GameHarness;
namespace screen = plumewing::screen;

constexpr int kSettleFrames = 45; // after a press: panels pop in, scenes change
constexpr int kLaunchFrames = 30;
constexpr std::uint32_t kFieldSeed = 7u;

// Every screen and panel of the game, as the tour names them.
const std::set<std::string> kScreens = {
    "menu",
    "menu/store",
    "menu/store/item",
    "menu/awards",
    "menu/settings",
    "tutorial",
    "map selection",
    "field",
    "field/cannon fan",
    "field/prop column",
    "field/pause",
    "field/store",
    "field/store/item",
};

struct Target {
    std::string key; // the screen and the place pressed
    plume::Vec2 at;
};

std::string placeKey(plume::Vec2 at) {
    std::ostringstream out;
    out << std::lround(at.x / 4.f) * 4 << "," << std::lround(at.y / 4.f) * 4;
    return out.str();
}

// The first words shown on a button, to name it in a failure.
std::string captionOf(const plume::Node& node) {
    if (const auto* label = dynamic_cast<const plume::Label*>(&node); label && screen::isShown(*label)) {
        return label->getString();
    }
    for (const auto& child : node.getChildren()) {
        if (std::string caption = captionOf(*child); !caption.empty()) {
            return caption;
        }
    }
    return {};
}

// The panel on top: the one that takes the touches, or null for the scene itself.
plume::Node* topPanel() {
    plume::Scene* scene = screen::running();
    plume::Node* top = nullptr;
    for (const auto& child : scene->getChildren()) {
        if ((dynamic_cast<KTExitableLayer*>(child.get()) || dynamic_cast<PromptLayer*>(child.get()) ||
             dynamic_cast<GoldenEggsLayer*>(child.get())) &&
            screen::isShown(*child)) {
            top = child.get();
        }
    }
    if (auto* store = dynamic_cast<StoreLayer*>(top); store && store->getItemPanel()) {
        return store->getItemPanel();
    }
    return top;
}

std::string panelName(plume::Node* panel) {
    if (auto* store = dynamic_cast<StoreLayer*>(panel)) {
        return store->getItemPanel() ? "store/item" : "store";
    }
    if (dynamic_cast<ItemPanel*>(panel)) {
        return "store/item";
    }
    if (dynamic_cast<PauseLayer*>(panel)) {
        return "pause";
    }
    if (dynamic_cast<SettingLayer*>(panel)) {
        return "settings";
    }
    if (dynamic_cast<AchieveListLayer*>(panel)) {
        return "awards";
    }
    if (dynamic_cast<GoldenEggsLayer*>(panel)) {
        return "golden eggs";
    }
    if (dynamic_cast<PromptLayer*>(panel)) {
        return "prompt";
    }
    return "panel";
}

std::string screenName() {
    plume::Scene* scene = screen::running();
    std::string name = dynamic_cast<MenuScene*>(scene)         ? "menu"
                       : dynamic_cast<TutorialsScene*>(scene)  ? "tutorial"
                       : dynamic_cast<RoomSelectScene*>(scene) ? "map selection"
                       : dynamic_cast<GameScene*>(scene)       ? "field"
                                                               : "elsewhere";
    if (plume::Node* panel = topPanel()) {
        return name + "/" + panelName(panel);
    }
    if (auto* field = dynamic_cast<GameScene*>(scene)) {
        if (field->getBottomLayer() && field->getBottomLayer()->isPickerOpen()) {
            return name + "/cannon fan";
        }
        if (field->getTopLayer() && field->getTopLayer()->isPropPanelOpen()) {
            return name + "/prop column";
        }
    }
    return name;
}

// What a player can press on the screen as it is: its lit buttons, and the other things that take
// a tap (store cards, props, eggs, the cannon, the map in the window).
std::vector<Target> targets() {
    const std::string name = screenName();
    plume::Scene* scene = screen::running();
    plume::Node* root = topPanel() ? topPanel() : scene;
    std::vector<Target> found;
    std::set<std::string> keys;
    const auto add = [&](plume::Vec2 at, const std::string& caption = "") {
        std::string key = name + (caption.empty() ? "" : " '" + caption + "'") + " @" + placeKey(at);
        if (keys.insert(key).second) {
            found.push_back({key, at});
        }
    };
    for (plume::MenuItem* item : screen::litButtons(*root)) {
        add(screen::placeOf(*item), captionOf(*item));
    }
    if (auto* store = dynamic_cast<StoreLayer*>(root); store && store->getItemList()) {
        for (const auto& child : store->getItemList()->getContainer()->getChildren()) {
            if (dynamic_cast<ToggleItem*>(child.get()) && screen::isShown(*child) &&
                store->getListRect().containsPoint(screen::placeOf(*child))) {
                add(screen::placeOf(*child));
            }
        }
    }
    if (auto* eggs = dynamic_cast<GoldenEggsLayer*>(root)) {
        for (int i = 0; i < GoldenEggsLayer::kEggCount; ++i) {
            if (const GoldenEgg* egg = eggs->getEgg(i)) {
                const plume::Rect area = egg->getHitArea();
                add(egg->convertToWorldSpace({area.getMidX(), area.getMidY()}));
            }
        }
    }
    if (name == "map selection") {
        add({568.f, 320.f});
    }
    if (auto* field = dynamic_cast<GameScene*>(scene); field && root == scene) {
        add({568.f, 64.f}); // the cannon
        if (GameTopLayer* top = field->getTopLayer(); top && top->isPropPanelOpen()) {
            for (int i = 0; i < GameTopLayer::kPropButtons; ++i) {
                if (SkillButton* prop = top->getPropButton(i); prop && screen::isShown(*prop)) {
                    add(screen::placeOf(*prop));
                }
            }
        }
    }
    return found;
}

// Everything shown, as one text: two replays that differ in nothing a player sees give the same.
void describe(const plume::Node& node, std::ostringstream& out) {
    if (!node.isVisible() || node.getScale() <= 0.f) {
        return;
    }
    const plume::Vec2 at = node.getPosition();
    out << typeid(node).name() << ' ' << std::lround(at.x) << ',' << std::lround(at.y) << ' '
        << std::lround(node.getScale() * 100.f) << ' ' << node.getLocalZOrder();
    if (const auto* label = dynamic_cast<const plume::Label*>(&node)) {
        out << " '" << label->getString() << "'";
    }
    if (const auto* toggle = dynamic_cast<const plume::MenuItemToggle*>(&node)) {
        out << " #" << toggle->getSelectedIndex();
    }
    if (const auto* item = dynamic_cast<const plume::MenuItem*>(&node)) {
        out << (item->isEnabled() ? " lit" : " off") << (item->isSelected() ? " held" : "");
    }
    out << " {";
    for (const auto& child : node.getChildren()) {
        describe(*child, out);
    }
    out << "}\n";
}

struct Outcome {
    std::string shown;
    std::size_t sounds = 0;
    std::size_t platformCalls = 0;
    std::string screen;
};

class Tour {
  public:
    explicit Tour(plume::LanguageType language) : _language(language) {}

    void run() {
        std::deque<std::vector<std::string>> routes{{}};
        while (!routes.empty()) {
            const std::vector<std::string> route = routes.front();
            routes.pop_front();
            std::string here;
            Outcome still;
            std::vector<Target> onScreen;
            {
                // One game at a time: the engine and the game are singletons.
                GameHarness game;
                if (!start(game, route)) {
                    continue;
                }
                here = screenName();
                onScreen = targets();
                still = settle(game);
            }
            if (!explored.insert(here).second) {
                continue;
            }
            for (const Target& target : onScreen) {
                const Outcome pressed = press(route, target.key);
                if (pressed.screen.empty()) {
                    continue;
                }
                ++presses;
                if (pressed.shown == still.shown && pressed.sounds == still.sounds &&
                    pressed.platformCalls == still.platformCalls) {
                    dead.push_back(target.key);
                }
                if (pressed.screen != here && !explored.count(pressed.screen) &&
                    !queued.count(pressed.screen)) {
                    queued.insert(pressed.screen);
                    std::vector<std::string> next = route;
                    next.push_back(target.key);
                    routes.push_back(next);
                }
            }
        }
    }

    std::set<std::string> explored;
    std::set<std::string> queued;
    std::vector<std::string> dead;
    std::vector<std::string> lost;    // routes that could not be replayed
    std::vector<std::string> missing; // log lines
    int presses = 0;

  private:
    // A fresh first launch, then the route's presses; false when a press of the route is not there.
    bool start(GameHarness& game, const std::vector<std::string>& route) {
        FieldRandom::setRunSeed(kFieldSeed);
        game.setLanguage(_language);
        if (!game.launch()) {
            lost.push_back("launch");
            return false;
        }
        game.stepFrames(kLaunchFrames);
        for (const std::string& key : route) {
            if (!pressKey(game, key)) {
                lost.push_back(key);
                return false;
            }
            game.stepFrames(kSettleFrames);
        }
        return true;
    }

    static bool pressKey(GameHarness& game, const std::string& key) {
        for (const Target& target : targets()) {
            if (target.key == key) {
                game.tap(target.at);
                return true;
            }
        }
        return false;
    }

    Outcome settle(GameHarness& game) {
        const std::size_t sounds = game.audio().calls().size();
        const std::size_t calls = game.platform().calls().size();
        game.stepFrames(kSettleFrames + 2);
        return observe(game, sounds, calls);
    }

    Outcome observe(GameHarness& game, std::size_t soundsBefore, std::size_t callsBefore) {
        Outcome outcome;
        std::ostringstream shown;
        describe(*screen::running(), shown);
        outcome.shown = shown.str();
        outcome.sounds = game.audio().calls().size() - soundsBefore;
        outcome.platformCalls = game.platform().calls().size() - callsBefore;
        outcome.screen = screenName();
        if (game.logContains("missing")) {
            missing.push_back(outcome.screen);
        }
        return outcome;
    }

    Outcome press(const std::vector<std::string>& route, const std::string& key) {
        GameHarness game;
        if (!start(game, route)) {
            return {};
        }
        const std::size_t sounds = game.audio().calls().size();
        const std::size_t calls = game.platform().calls().size();
        if (!pressKey(game, key)) {
            lost.push_back(key);
            return {};
        }
        game.stepFrames(kSettleFrames);
        return observe(game, sounds, calls);
    }

    plume::LanguageType _language;
};

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) {
        all += "\n  " + line;
    }
    return all;
}

class ButtonTour : public ::testing::TestWithParam<plume::LanguageType> {
  protected:
    void TearDown() override { FieldRandom::setRunSeed(std::nullopt); }
};

TEST_P(ButtonTour, EveryButtonOfEveryScreenDoesSomethingAndEveryScreenIsReached) {
    Tour tour(GetParam());
    tour.run();
    EXPECT_TRUE(tour.dead.empty()) << "presses that change nothing and play nothing:" << joined(tour.dead);
    std::vector<std::string> unreached;
    for (const std::string& name : kScreens) {
        if (!tour.explored.count(name)) {
            unreached.push_back(name);
        }
    }
    EXPECT_TRUE(unreached.empty()) << "screens no press leads to:" << joined(unreached);
    EXPECT_TRUE(tour.missing.empty()) << "a \"missing\" log line on:" << joined(tour.missing);
    EXPECT_TRUE(tour.lost.empty()) << "presses a replay did not find again:" << joined(tour.lost);
    std::vector<std::string> seen(tour.explored.begin(), tour.explored.end());
    RecordProperty("screens", static_cast<int>(seen.size()));
    std::cout << "tour: " << tour.presses << " presses on" << joined(seen) << "\n";
}

INSTANTIATE_TEST_SUITE_P(Languages, ButtonTour,
                         ::testing::Values(plume::LanguageType::ENGLISH, plume::LanguageType::CHINESE),
                         [](const auto& language) {
                             return language.param == plume::LanguageType::ENGLISH ? "English" : "Chinese";
                         });

} // namespace
