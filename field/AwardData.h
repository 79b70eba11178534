// AwardData.h -- the reward of a finished task, handed from the task panel to the task layer.
#pragma once

#include "engine/core/base/Ref.h"

class AwardData : public plume::Ref {
  public:
    static AwardData* create(int gold, int exp) {
        auto* award = new AwardData();
        award->awardGold = gold;
        award->awardExp = exp;
        award->autorelease();
        return award;
    }

    int awardGold = 0;
    int awardExp = 0;

  private:
    AwardData() = default;
};
