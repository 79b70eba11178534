// AchieveListLayer.h -- the list of all achievements, one row each with its name and description:
// bright rows with brown text for those earned, dim rows with grey text for the others.
//
// The list is built once when the panel opens; an achievement earned meanwhile shows next time.
// The panel holds the achievement art for exactly its own lifetime.
#pragma once

#include "toolkit/KTExitableLayer.h"
#include "toolkit/KTHeldSheet.h"

namespace plume {
class ScrollView;
}

class AchieveListLayer : public KTExitableLayer {
  public:
    static AchieveListLayer* create();

    void onCloseCallback(plume::Ref* sender);

    plume::ScrollView* getList() const { return _list; }

  protected:
    AchieveListLayer();

  private:
    bool init() override;
    void addRows(float rowPitch);

    KTHeldSheet _sheet;                 // the panel's own art, for as long as it is open
    plume::ScrollView* _list = nullptr; // a child, held by the child list
};
