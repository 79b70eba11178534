// MenuLayer.h -- the root layer of the main menu: the sky with its decorative birds, the title, the
// bottom bar and the buttons that lead everywhere else.
//
// In Chinese the title is four bubbles that a finger can pull (Bubble); in every other language it
// is one picture with four still bubbles on it. Thirteen birds cross the sky in three waves that
// start again every 18 s. Store, achievements and settings open as overlays in the running scene
// (tag KTExitableLayer::kOverlayTag, z 5); while one is open the bar, the buttons and the title are
// hidden, and closing it brings them back. The back key closes an open overlay, or else saves and
// asks the platform for its exit view. Once start or help has chosen the next screen, the menu takes
// no other way out.
#pragma once

#include "engine/core/base/Ref.h"
#include "engine/core/input/Event.h"
#include "engine/core/scene/Layer.h"
#include "toolkit/SceneId.h"

#include <vector>

namespace plume {
class Menu;
class MenuItemSprite;
class Sprite;
} // namespace plume

class KTExitableLayer;
class MenuStanding;

class MenuLayer : public plume::Layer {
  public:
    static constexpr int kTitleBubbleTag = 65360; // + bubble 0 to 3
    static constexpr int kTitleImageTag = 65376;
    static constexpr int kFirstWaveTag = 65312;  // + bird 0 to 4
    static constexpr int kSecondWaveTag = 65328; // + bird 0 to 4
    static constexpr int kThirdWaveTag = 65344;  // + bird 0 to 2
    // Every action of the banner's appear and disappear animations carries this tag.
    static constexpr int kBannerActionTag = 0x6e6e;
    static constexpr float kAnimalTick = 0.05f;
    static constexpr float kWaveCycleSeconds = 18.f;

    static MenuLayer* create();
    bool init() override;
    ~MenuLayer() override;
    void onEnter() override;

    void createAnimals();
    void animalTimer(float dt);
    void animationTimer(float dt);
    void moveCallback(plume::Node* node);

    void showBanner();
    void hideBanner();

    void startGameCallback(plume::Ref* sender);
    void storeCallback(plume::Ref* sender);
    void freegoldCallback(plume::Ref* sender);
    void moregameCallback(plume::Ref* sender);
    void shareCallback(plume::Ref* sender);
    void leaderboardCallback(plume::Ref* sender);
    void helpCallback(plume::Ref* sender);
    void achieveCallback(plume::Ref* sender);
    void settingCallback(plume::Ref* sender);
    void onKeyReleasedHandler(plume::EventKeyboard::KeyCode keyCode, plume::Event* event);

    plume::Menu* getMenu() const { return _menu; }
    plume::Sprite* getBottomBar() const { return _bottomBar; }
    MenuStanding* getStanding() const { return _standing; }
    float getTitleScale() const { return _titleScale; }
    const std::vector<plume::RefPtr<plume::Node>>& getMovingAnimals() const { return _movingAnimals; }

  protected:
    MenuLayer() = default;

  private:
    void buildChineseTitle();
    void buildPictureTitle();
    void buildButtons();
    static bool overlayIsOpen();
    // After a switch to `target`: when it did not happen, the menu takes buttons and keys again.
    void stayIfNotLeft(SCENE_ID target);
    // Hides the menu under a panel that brings it back when it closes.
    void openOverlay(KTExitableLayer* panel);

    plume::Menu* _menu = nullptr;
    plume::Sprite* _bottomBar = nullptr;
    plume::MenuItemSprite* _freeGoldButton = nullptr; // in _menu, held by its child list
    MenuStanding* _standing = nullptr;                // a child, held by the child list
    float _titleScale = 1.f;
    bool _chineseTitle = false;
    // The next scene has been asked for (it comes with the next frame): a second press of start or
    // help, or the back key, must not send the player somewhere else in between.
    bool _leaving = false;
    std::vector<plume::RefPtr<plume::Node>> _movingAnimals;
};
