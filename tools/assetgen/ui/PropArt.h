// The five props share one badge per prop: the store shows it on its card, the prop column of the
// hunt shows it as the button. Index order is the props' own: 0 double gold, 1 ice, 2 fire,
// 3 free lightning shot, 4 net volley.
#pragma once

#include "tools/assetgen/ui/UiKit.h"

#include <array>
#include <cairo.h>

namespace assetgen::ui {

inline constexpr int kPropCount = 5;

inline constexpr std::array<const char*, kPropCount> kPropStoreNames = {
    "prop_bianshen.png", "prop_bingdong.png", "prop_huoyan.png", "prop_jiabei.png", "prop_wang.png",
};

void propBadge(cairo_t* cr, double w, double h, int prop, const ButtonLook& look);

} // namespace assetgen::ui
