// The store: its panel, tabs, item cards, the detail panel, buy button and mark, price signs and
// the pictures of the cannons, props and gold packs on sale.
#include "tools/assetgen/ui/Icons.h"
#include "tools/assetgen/ui/PropArt.h"
#include "tools/assetgen/ui/UiKit.h"
#include "tools/assetgen/ui/UiParts.h"

#include <array>
#include <string>

namespace assetgen::ui {
namespace {

// Paints the store's panels, tabs, cards, marks and goods, and registers them in registerStoreArt,
// where the index in a file name is also the index of the weapon, prop or gold pack shown. The
// panels are backgrounds with places left for other pictures and text, so their trays, wells and
// plates sit at fixed shares of the frame; moving one here means moving what is laid over it.
// Shares counted from the bottom are turned into cairo's downward y as h * (1 - share).
void storePanel(cairo_t* cr, double w, double h) {
    woodPanel(cr, 6, 18, w - 12, h - 28, 30);
    headerPlank(cr, w * 0.17, 14, w * 0.66, 64);
    // The card row sits in a sunken tray, from 12 % to 64 % of the height counted from the bottom.
    const double y0 = h * (1 - 0.64) - 8;
    const double y1 = h * (1 - 0.12) + 8;
    cairo_new_path(cr);
    roundedRect(cr, w * 0.04, y0, w * 0.92, y1 - y0, 18);
    fillLinear(cr, 0, y0, 0, y1, hex(0xe6c48e), hex(0xf4dcac));
    outline(cr, 3, palette::kWoodDark);
    cairo_new_path(cr);
    roundedRect(cr, w * 0.04 + 3, y0 + 3, w * 0.92 - 6, 14, 10);
    setColor(cr, palette::kWoodDark.withAlpha(0.18));
    cairo_fill(cr);
    icon::coin(cr, w * 0.11, 50, 18);
    icon::coin(cr, w * 0.16, 62, 12);
}

// The active tab is brighter and its slab larger, 172 by 52 against 168 by 48 in a 180 by 62
// frame, so it seems to stand forward.
void tab(cairo_t* cr, double w, double h, bool active) {
    if (active) {
        glossySlab(cr, 4, 4, w - 8, h - 10, 18, hex(0xfff3b8), palette::kGold, 3.5);
    } else {
        glossySlab(cr, 6, 8, w - 12, h - 14, 16, hex(0xe8c48a), hex(0xb9874e), 3);
    }
}

// One item card; held gives it a warmer fill, a thicker orange border and a glow. The glow must
// come first, because the card covers its middle and leaves only the part around the edges.
void card(cairo_t* cr, double w, double h, bool held) {
    const Rgba top = held ? hex(0xfffbe6) : palette::kCream;
    const Rgba bottom = held ? hex(0xffe28a) : palette::kParchment;
    if (held) {
        softGlow(cr, w / 2, h / 2, w * 0.75, palette::kGoldLight.withAlpha(0.7));
    }
    dropShadow(
        cr, [&] { roundedRect(cr, 6, 6, w - 12, h - 12, 18); }, 0, 4, 4, 0.35);
    cairo_new_path(cr);
    roundedRect(cr, 6, 6, w - 12, h - 12, 18);
    fillLinear(cr, 0, 6, 0, h - 6, top, bottom);
    outline(cr, held ? 4 : 3, held ? palette::kOrangeDeep : palette::kWoodDark);
    cairo_new_path(cr);
    roundedRect(cr, 12, 12, w - 24, h - 24, 13);
    setColor(cr, palette::kGold.withAlpha(0.8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // A halo behind the picture and a dark plate for the price at the foot.
    softGlow(cr, w / 2, h * 0.48, w * 0.42, palette::kWhite.withAlpha(0.8));
    // The centre of the price plate, 85 percent of the way down: 212.5 at a height of 250, so the
    // plate covers 196.5 to 228.5.
    const double py = h / 2 + h * 0.35;
    cairo_new_path(cr);
    roundedRect(cr, w * 0.14, py - 16, w * 0.72, 32, 16);
    fillLinear(cr, 0, py - 16, 0, py + 16, hex(0x8a4a22), hex(0x5a2a10));
    outline(cr, 2.5);
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.2, h * 0.25);
    cairo_line_to(cr, w * 0.8, h * 0.25);
    setColor(cr, palette::kSand);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void detailPanel(cairo_t* cr, double w, double h) {
    woodPanel(cr, 6, 10, w - 12, h - 18, 28);
    // Picture well on the left, centred at 25 % across and 47 % up.
    const double px = w * 0.25;
    const double py = h * (1 - 0.47);
    cairo_new_path(cr);
    // The well is 160 square and reaches 8 pixels further below py than above it, while the glow
    // is centred on py itself.
    roundedRect(cr, px - 80, py - 76, 160, 160, 24);
    fillLinear(cr, 0, py - 76, 0, py + 84, hex(0xe8d0a4), hex(0xf8e8c6));
    outline(cr, 3, palette::kWoodDark);
    softGlow(cr, px, py, 76, palette::kWhite.withAlpha(0.8));
    cairo_new_path(cr);
    // The line starts at 43 percent of the width, to the right of the picture well, and separates
    // the texts above and below it.
    cairo_move_to(cr, w * 0.43, h * (1 - 0.45));
    cairo_line_to(cr, w * 0.92, h * (1 - 0.45));
    setColor(cr, palette::kSand);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The name is written 5 % of the panel height above the banner's centre, so the ribbon's body
// rides in the upper half of the picture and its tails hang below.
void nameBanner(cairo_t* cr, double w, double h) {
    const double top = 4;
    const double body = h * 0.48;
    // Both tails are drawn before the slab, which covers their upper ends. At a height of 84 they
    // run from about 24 to 78 with a notch cut up to 68, and the slab covers 4 to 44.
    for (double dir : {-1.0, 1.0}) {
        const double x = dir < 0 ? 26.0 : w - 26.0;
        cairo_new_path(cr);
        cairo_move_to(cr, x - 16, top + body * 0.5);
        cairo_line_to(cr, x + 16, top + body * 0.5);
        cairo_line_to(cr, x + 16, h - 6);
        cairo_line_to(cr, x, h - 16);
        cairo_line_to(cr, x - 16, h - 6);
        cairo_close_path(cr);
        fillLinear(cr, 0, top, 0, h, palette::kCoral, palette::kRedDeep);
        outline(cr, 3);
    }
    glossySlab(cr, 4, top, w - 8, body, 10, hex(0xfff6d0), palette::kGold, 3);
}

void buyButton(cairo_t* cr, double w, double h, const ButtonLook& look) {
    pressed(cr, w, h, look, [&] {
        glossySlab(cr, 5, 5, w - 10, h - 12, (h - 12) / 2, look(hex(0x8cec6a)), look(hex(0x2f8a2a)), 3.5);
    });
}

// Shares its 190 by 66 frame and its slab's inset with the buy button, so one can take the other's
// place without a shift. Dull blue and a dashed line set it apart.
void purchasedMark(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    roundedRect(cr, 5, 5, w - 10, h - 12, (h - 12) / 2);
    fillLinear(cr, 0, 5, 0, h - 7, hex(0x6a90b8), hex(0x3a5a84));
    outline(cr, 3);
    cairo_new_path(cr);
    roundedRect(cr, 11, 10, w - 22, h - 22, (h - 22) / 2);
    setColor(cr, palette::kWhite.withAlpha(0.35));
    cairo_set_line_width(cr, 2);
    // cairo copies the dash lengths during the call, so a temporary array is enough.
    cairo_set_dash(cr, std::array{6.0, 4.0}.data(), 2, 0);
    cairo_stroke(cr);
    // Dashes stay set until changed; a count of 0 makes later strokes solid again.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void cannonPicture(cairo_t* cr, double w, double h, int weapon) {
    softGlow(cr, w / 2, h * 0.55, w * 0.5, palette::kGoldLight.withAlpha(0.55));
    paintFrame(cr, cannonFrame(weapon, weapon), w / 2, h / 2, w, h, 35);
}

// Larger packs look richer: more coins, one banknote from pack 2 on, a second for pack 3, and pack
// + 1 sparkles. pack must be 0 to 3, the range of kCoins.
void goldPack(cairo_t* cr, double w, double h, int pack) {
    constexpr std::array<int, 4> kCoins = {4, 8, 12, 18};
    softGlow(cr, w / 2, h * 0.6, w * 0.5, palette::kGoldLight.withAlpha(0.6));
    if (pack >= 2) {
        icon::banknote(cr, w * 0.34, h * 0.42, w * 0.5);
    }
    if (pack == 3) {
        icon::banknote(cr, w * 0.68, h * 0.36, w * 0.5);
    }
    // The heap comes after the banknotes, so the coins lie in front of them.
    icon::coinHeap(cr, w / 2, h * 0.5, w * 0.8, kCoins[static_cast<size_t>(pack)]);
    for (int i = 0; i <= pack; ++i) {
        // For pack 3 the sparkles stand at 15, 37, 59 and 81 percent of the width, alternating
        // between two heights and growing from 7 to 10.
        icon::sparkle(cr, w * (0.15 + 0.22 * i), h * (0.18 + 0.06 * (i % 2)), 7 + i, palette::kWhite);
    }
}

} // namespace

void registerStoreArt() {
    addFrame("store_bg.png", 700, 580, storePanel);
    addFrame("btn_item_nor.png", 180, 62, [](cairo_t* cr, double w, double h) { tab(cr, w, h, true); });
    addFrame("btn_item_dow.png", 180, 62, [](cairo_t* cr, double w, double h) { tab(cr, w, h, false); });
    addFrame("item_bg.png", 180, 250, [](cairo_t* cr, double w, double h) { card(cr, w, h, false); });
    addFrame("item_bg_dow.png", 180, 250, [](cairo_t* cr, double w, double h) { card(cr, w, h, true); });
    addFrame("item_info_bg.png", 580, 370, detailPanel);
    addFrame("banner_item.png", 320, 84, nameBanner);
    addButton("btn_purchase", 190, 66, false, buyButton);
    addFrame("sp_purchase_done.png", 190, 66, purchasedMark);
    addFrame("sign_gold.png", 36, 36,
             [](cairo_t* cr, double w, double h) { icon::coin(cr, w / 2, h / 2 - 1, w * 0.42); });
    addFrame("sign_money.png", 36, 36,
             [](cairo_t* cr, double w, double h) { icon::banknote(cr, w / 2, h / 2, w * 0.98); });
    for (int i = 0; i < 5; ++i) {
        addFrame("weapon_" + std::to_string(i) + ".png", 140, 140,
                 [i](cairo_t* cr, double w, double h) { cannonPicture(cr, w, h, i); });
    }
    // Name and badge share the index, so kPropStoreNames must keep the props' order. The empty
    // braces pass a default look, as these pictures are plain frames, not buttons.
    for (int i = 0; i < kPropCount; ++i) {
        addFrame(kPropStoreNames[static_cast<size_t>(i)], 120, 120,
                 [i](cairo_t* cr, double w, double h) { propBadge(cr, w, h, i, {}); });
    }
    for (int i = 0; i < 4; ++i) {
        addFrame("money_" + std::to_string(i) + ".png", 140, 130,
                 [i](cairo_t* cr, double w, double h) { goldPack(cr, w, h, i); });
    }
}

} // namespace assetgen::ui
