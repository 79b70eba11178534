// ShotPriceTag.h -- the price of one shot, shown under the cannon in the bar's own digits: a coin,
// then one plate per digit, as the gold counter draws them.
//
// It follows the bet: a dearer shot makes the tag pop, a cheaper one makes it dip, so the plus
// button wrapping from the top bet to the cheapest is seen as the price dropping back.
#pragma once

#include "engine/core/scene/Node.h"

#include <string>

class ShotPriceTag : public plume::Node {
  public:
    static ShotPriceTag* create();

    // Shows the price; a change from the price shown is animated.
    void showPrice(int price);
    int getPrice() const { return _price; }
    // The digits on the plates, left to right.
    const std::string& getShownText() const { return _shown; }

  protected:
    ShotPriceTag() = default;

  private:
    bool init() override;
    void layOut();

    plume::Node* _body = nullptr; // a child: what moves when the price changes
    std::string _shown;
    int _price = -1;
};
