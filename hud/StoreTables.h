// StoreTables.h -- what the store sells, and for how much.
//
// Prices of goods bought with gold exist once, as the gold charged; every price the store shows is
// written from that figure, so a card can never promise one price and the purchase take another.
// Gold packs are bought with money: their listed price is the platform's, their gold is credited
// when the platform reports a successful purchase.
#pragma once

#include <array>
#include <cstdint>

enum STORE_ITEM_TYPE : std::int32_t {
    STORE_ITEM_TYPE_WEAPON = 0,
    STORE_ITEM_TYPE_PROP = 1,
    STORE_ITEM_TYPE_MONEY = 2,
};

struct StoreGoods {
    const char* nameKey;
    const char* picture;
    const char* infoKey;
    int price; // gold charged
};

struct GoldPack {
    const char* nameKey;
    const char* picture;
    const char* infoKey;
    const char* listedPrice; // the platform's price, shown as it stands
    int gold;                // credited on a successful purchase
};

inline constexpr std::array<StoreGoods, 5> kStoreWeapons{{
    {"weapon_name_0", "weapon_0.png", "weapon_info_0", 1000},
    {"weapon_name_1", "weapon_1.png", "weapon_info_1", 5000},
    {"weapon_name_2", "weapon_2.png", "weapon_info_2", 20000},
    {"weapon_name_3", "weapon_3.png", "weapon_info_3", 50000},
    {"weapon_name_4", "weapon_4.png", "weapon_info_4", 100000},
}};

inline constexpr std::array<StoreGoods, 5> kStoreProps{{
    {"prop_name_0", "prop_bianshen.png", "prop_info_0", 150},
    {"prop_name_1", "prop_bingdong.png", "prop_info_1", 150},
    {"prop_name_2", "prop_huoyan.png", "prop_info_2", 100},
    {"prop_name_3", "prop_jiabei.png", "prop_info_3", 350},
    {"prop_name_4", "prop_wang.png", "prop_info_4", 100},
}};

inline constexpr std::array<GoldPack, 4> kGoldPacks{{
    {"money_name_0", "money_0.png", "money_info_0", "$0.99", 2000},
    {"money_name_1", "money_1.png", "money_info_1", "$4.99", 15000},
    {"money_name_2", "money_2.png", "money_info_2", "$9.99", 40000},
    {"money_name_3", "money_3.png", "money_info_3", "$19.99", 100000},
}};
