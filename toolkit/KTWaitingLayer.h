// KTWaitingLayer.h -- a dark curtain that blocks every touch and keeps the back key, with a message
// and a seconds counter, shown while a purchase is in progress: the purchase ends it, not the player.
// Its owner removes it; the counter runs only on stage.
#pragma once

#include "engine/core/scene/Layer.h"

#include <string>

namespace plume {
class Event;
class Label;
class Touch;
} // namespace plume

class KTWaitingLayer : public plume::Layer {
  public:
    // Marks the purchase waiting curtain in the running scene.
    static constexpr int kPurchaseWaitingTag = 1044771;

    static KTWaitingLayer* create();
    bool init() override;

    void setMsg(const std::string& text);
    void waitLoop(float dt);
    void onEnter() override;
    void onExit() override;

    int getCount() const { return _count; }
    plume::Label* getMsgLabel() const { return _msgLabel; }
    plume::Label* getCountLabel() const { return _countLabel; }

  protected:
    KTWaitingLayer() = default;

  private:
    plume::Label* _msgLabel = nullptr; // children, held by the child list
    plume::Label* _countLabel = nullptr;
    int _count = 0;
};
