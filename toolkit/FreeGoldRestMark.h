// FreeGoldRestMark.h -- the reward video's rest, shown on a free-gold button (the menu's and the
// hunting field's).
//
// While the platform side rests between videos (RewardAdRest), the button's picture is dimmed and
// the time left stands over it as m:ss, in the yellow of the top bar's clock with the brown outline
// of the button's own words; once a video is ready the button looks as it did. A tap during the rest
// asks for no video, which could only fail: the time hops instead, so the player sees why. The
// lack-of-gold box's video button carries one too, with the time above the button's words.
//
// It is a child of its button and looks at the rest once a frame while it is on the stage.
//
// Does not: count the rest itself (the platform side says it), or hide the button.
#pragma once

#include "engine/core/scene/Node.h"

#include <string>

namespace plume {
class Label;
class MenuItemSprite;
} // namespace plume

class FreeGoldRestMark : public plume::Node {
  public:
    // Null when `button` is null. `timePlace` is where the time stands, as a share of the button's
    // size; by default over the middle of a free-gold button's coins, above its words.
    static FreeGoldRestMark* attachTo(plume::MenuItemSprite* button, plume::Vec2 timePlace = {0.5f, 0.56f});
    // The mark on `button`, or null.
    static FreeGoldRestMark* of(const plume::Node* button);

    // True during the rest: the time hops, and the button's owner asks for no video.
    bool refusesTap();
    bool isResting() const { return _secondsShown > 0; }
    // The time left as the button shows it ("3:59"); empty when a video is ready.
    std::string getShownTime() const;

    void update(float dt) override;

  protected:
    FreeGoldRestMark() = default;

  private:
    bool initOn(plume::MenuItemSprite* button, plume::Vec2 timePlace);
    void show(int seconds);

    plume::MenuItemSprite* _button = nullptr; // the parent
    plume::Label* _time = nullptr;            // a child, held by the child list
    int _secondsShown = 0;
};
