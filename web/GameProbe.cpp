/*
 * Walks the running scene and the player's data and writes what it finds as one JSON object, built
 * front to back in a string stream. gameProbe does the assembling: sceneId and overlayName turn
 * types into codes, touchables collects what can be pressed, captionsOf gathers the text of each
 * and quote makes strings fit for JSON. The platform side has to be handed over first through
 * probePlatform, or the toast key is absent. The exported plumewing_probe keeps the last result
 * alive for the page to read.
 */
#include "web/GameProbe.h"

#include "app/GameScene.h"
#include "app/MenuScene.h"
#include "app/RoomSelectScene.h"
#include "app/TutorialsScene.h"
#include "data/GameData.h"
#include "engine/core/app/Director.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/MenuItem.h"
#include "host/HostPlatform.h"
#include "hud/PauseLayer.h"
#include "hud/StoreLayer.h"
#include "hud/ToggleItem.h"
#include "menus/AchieveListLayer.h"
#include "menus/SettingLayer.h"
#include "toolkit/KTBaseScene.h"
#include "toolkit/KTExitableLayer.h"
#include "toolkit/KTSoundEngine.h"
#include "toolkit/PromptLayer.h"
#include "toolkit/SceneId.h"

#include <cstdio>
#include <emscripten/emscripten.h>
#include <sstream>
#include <vector>

namespace plumewing {

namespace {

// Not owned: whoever sets it must keep the platform alive while probes run, or set null again.
const HostPlatform* probedPlatform = nullptr;

void quote(std::ostringstream& out, const std::string& text) {
    out << '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out << '\\' << c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out << escaped;
        } else {
            out << c;
        }
    }
    out << '"';
}

// A null scene fails each cast and gives 0, as does a scene of a type not tested here.
int sceneId(const plume::Scene* scene) {
    if (dynamic_cast<const MenuScene*>(scene)) {
        return SCENE_MENU;
    }
    if (dynamic_cast<const GameScene*>(scene)) {
        return SCENE_GAME;
    }
    if (dynamic_cast<const RoomSelectScene*>(scene)) {
        return SCENE_ROOM_SELECT;
    }
    if (dynamic_cast<const TutorialsScene*>(scene)) {
        return SCENE_TUTORIALS;
    }
    return 0;
}

const char* overlayName(const plume::Node* panel) {
    if (dynamic_cast<const StoreLayer*>(panel)) {
        return "store";
    }
    if (dynamic_cast<const PauseLayer*>(panel)) {
        return "pause";
    }
    if (dynamic_cast<const SettingLayer*>(panel)) {
        return "settings";
    }
    if (dynamic_cast<const AchieveListLayer*>(panel)) {
        return "achievements";
    }
    // Null means no panel; a panel of an untested type shows up as "other" instead of passing for
    // none.
    return panel ? "other" : "";
}

// Every shown label on the button (its caption, a card's name and price), joined by " | ".
void captionsOf(const plume::Node& node, std::string& text) {
    // A hidden node cuts off its whole subtree, whatever its children's own flags say.
    if (!node.isVisible()) {
        return;
    }
    if (const auto* label = dynamic_cast<const plume::Label*>(&node); label && !label->getString().empty()) {
        // Appends to what the caller passed, so the string must come in empty; labels "A" and "5"
        // give "A | 5".
        text += (text.empty() ? "" : " | ") + label->getString();
    }
    for (const auto& child : node.getChildren()) {
        captionsOf(*child, text);
    }
}

// What a player can press: the shown, enabled buttons and the store's cards, in the order of the
// scene graph.
void touchables(plume::Node& node, std::vector<plume::Node*>& found) {
    if (!node.isVisible() || node.getScale() <= 0.f) {
        return;
    }
    if (auto* item = dynamic_cast<plume::MenuItem*>(&node); item && item->isEnabled()) {
        found.push_back(item);
    } else if (dynamic_cast<ToggleItem*>(&node)) {
        found.push_back(&node);
    }
    // Goes on below a node already found, so a pressable inside another gets its own entry after
    // its parent.
    for (const auto& child : node.getChildren()) {
        touchables(*child, found);
    }
}

} // namespace

void probePlatform(const HostPlatform* platform) {
    probedPlatform = platform;
}

std::string gameProbe() {
    plume::Director* director = plume::Director::getInstance();
    plume::Scene* scene = director->getRunningScene();
    std::ostringstream out;
    out << "{\"frame\":" << director->getTotalFrames() << ",\"scene\":" << sceneId(scene);
    bool prompt = false;
    const plume::Node* panel = nullptr;
    if (scene) {
        panel = scene->getChildByTag(KTExitableLayer::kOverlayTag);
        for (const auto& child : scene->getChildren()) {
            // Prompts are looked for among the scene's direct children, not deeper.
            prompt = prompt || dynamic_cast<const PromptLayer*>(child.get()) != nullptr;
        }
    }
    out << ",\"overlay\":";
    quote(out, overlayName(panel));
    out << ",\"prompt\":" << (prompt ? "true" : "false");
    // The player's data is loaded by the first screen that asks for it; before any scene runs the
    // probe leaves it alone.
    if (scene) {
        const GameData* data = GameData::shareData();
        out << ",\"gold\":" << data->gold.getValue() << ",\"level\":" << data->level
            << ",\"exp\":" << data->exp << ",\"cannons\":[";
        for (std::size_t i = 0; i < data->weaponOwned.size(); ++i) {
            out << (i ? "," : "") << data->weaponOwned[i];
        }
        out << "]";
        const KTSoundEngine* sound = KTSoundEngine::getInstance();
        out << ",\"music\":" << (sound->isBGMEnable() ? "true" : "false")
            << ",\"effects\":" << (sound->isEffectEnable() ? "true" : "false")
            << ",\"sounds\":" << (sound->isSoundEnable() ? "true" : "false");
    }
    if (probedPlatform) {
        out << ",\"toast\":";
        quote(out, probedPlatform->isToastShown() ? probedPlatform->currentToast() : std::string());
    }
    out << ",\"buttons\":[";
    if (scene) {
        bool first = true;
        std::vector<plume::Node*> found;
        touchables(*scene, found);
        for (plume::Node* item : found) {
            const plume::Size size = item->getContentSize();
            // The centre is taken in the item's own space and then converted, so the positions of
            // its parents count too; a 100 by 40 item starts from 50, 20.
            const plume::Vec2 middle = item->convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
            out << (first ? "" : ",") << "{\"x\":" << middle.x << ",\"y\":" << middle.y << ",\"text\":";
            std::string text;
            captionsOf(*item, text);
            quote(out, text);
            out << "}";
            first = false;
        }
    }
    out << "]}";
    return out.str();
}

} // namespace plumewing

// The page reads it as UTF8ToString(Module._plumewing_probe()).
extern "C" EMSCRIPTEN_KEEPALIVE const char* plumewing_probe() {
    // Static so that the pointer stays valid after the return; the next call overwrites the text,
    // so the page has to copy it before then.
    static std::string last;
    last = plumewing::gameProbe();
    return last.c_str();
}
