// PromptLayer.h -- a message box over the running scene, with an optional title and action button.
//
// Kind 0 pops in, stays 3 s and closes by itself; kind 1 closes on a tap anywhere; kind 2 closes
// only by its close button or its action button. The back key closes every kind as the close button
// does. It swallows every touch and the back key while shown, so nothing below it reacts. The action runs at
// once when its button is pressed, while the box shrinks away; an action button that carries a
// reward video's rest (FreeGoldRestMark) refuses a press during the rest, and the box stays.
#pragma once

#include "engine/core/scene/Layer.h"

#include <cstdint>
#include <functional>
#include <string>

namespace plume {
class Event;
class MenuItemSprite;
class Sprite;
class Touch;
} // namespace plume

enum PROMPT_TYPE : std::int32_t {
    PROMPT_TYPE_AUTO_CLOSE = 0,
    PROMPT_TYPE_TAP_CLOSE = 1,
    PROMPT_TYPE_BUTTON_CLOSE = 2,
};

class PromptLayer : public plume::Layer {
  public:
    // An empty title or button text means none.
    static PromptLayer* create(PROMPT_TYPE type, const std::string& content, const std::string& title,
                               const std::string& buttonText);
    bool initWithData(PROMPT_TYPE type, const std::string& content, const std::string& title,
                      const std::string& buttonText);

    // Pops in and joins the running scene above everything.
    void showPrompt();
    void showLayer();
    // Shrinks away, then leaves its parent.
    void hideLayer();
    void setBtnCallback(std::function<void()> callback) { _btnCallback = std::move(callback); }
    void closeCallback();
    void onBtnCallback(plume::Ref* sender);
    bool onTouchBeganHandler(plume::Touch* touch, plume::Event* event);

    PROMPT_TYPE getPromptType() const { return _promptType; }
    plume::Sprite* getPanel() const { return _panel; }
    // The action button; null when the box has none.
    plume::MenuItemSprite* getActionButton() const { return _action; }

  protected:
    PromptLayer() = default;

  private:
    PROMPT_TYPE _promptType = PROMPT_TYPE_TAP_CLOSE;
    plume::Sprite* _panel = nullptr;          // a child, held by the child list
    plume::MenuItemSprite* _action = nullptr; // held by the panel's menu
    std::function<void()> _btnCallback;
    bool _hiding = false;
};
