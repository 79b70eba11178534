// The achievements list: its panel and the two decorative stars by the title. The rows are the
// dialog art's, as the toast shares the bright one.
#include "tools/assetgen/ui/Icons.h"
#include "tools/assetgen/ui/UiKit.h"
#include "tools/assetgen/ui/UiParts.h"

namespace assetgen::ui {
namespace {

void achievementPanel(cairo_t* cr, double w, double h) {
    woodPanel(cr, 6, 16, w - 12, h - 24, 30);
    headerPlank(cr, w * 0.12, 12, w * 0.76, 64);
    // The list view covers 8 % to 80 % of the height from the bottom, 94 % of the width.
    const double x0 = w * 0.029 - 2;
    const double y0 = h * (1 - 0.80) - 6;
    const double y1 = h * (1 - 0.08) + 6;
    cairo_new_path(cr);
    roundedRect(cr, x0, y0, w * 0.942 + 4, y1 - y0, 16);
    fillLinear(cr, 0, y0, 0, y1, hex(0xe2be88), hex(0xf0d6a6));
    outline(cr, 3, palette::kWoodDark);
    cairo_new_path(cr);
    roundedRect(cr, x0 + 3, y0 + 3, w * 0.942 - 2, 12, 8);
    setColor(cr, palette::kWoodDark.withAlpha(0.18));
    cairo_fill(cr);
}

void titleStar(cairo_t* cr, double w, double h, bool big) {
    softGlow(cr, w / 2, h / 2, w * 0.5, palette::kGoldLight.withAlpha(big ? 0.7 : 0.5));
    cairo_new_path(cr);
    starPath(cr, w / 2, h / 2 + 1, w * 0.42, w * 0.19, 5);
    fillRadial(cr, w * 0.42, h * 0.36, w * 0.6, palette::kGoldLight,
               big ? palette::kGoldDeep : palette::kOrange);
    outline(cr, big ? 3 : 2.5);
    icon::sparkle(cr, w * 0.4, h * 0.4, w * 0.1, palette::kWhite);
}

} // namespace

void registerAchievementArt() {
    addFrame("achieve_bg.png", 600, 580, achievementPanel);
    addFrame("star0.png", 60, 60, [](cairo_t* cr, double w, double h) { titleStar(cr, w, h, true); });
    addFrame("star1.png", 44, 44, [](cairo_t* cr, double w, double h) { titleStar(cr, w, h, false); });
}

} // namespace assetgen::ui
