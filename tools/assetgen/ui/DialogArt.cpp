// Prompts, close and plain buttons, the pause and settings panel with its switches, the
// achievement row (toast and list) and the free-gold button.
#include "tools/assetgen/ui/Icons.h"
#include "tools/assetgen/ui/UiKit.h"
#include "tools/assetgen/ui/UiParts.h"

#include <cmath>
#include <numbers>
#include <string>

namespace assetgen::ui {
namespace {

constexpr double kPi = std::numbers::pi;

// The wood panel goes down first, then the clipped sunburst, then two feathers, so each layer
// paints over the one before it.
void promptBackground(cairo_t* cr, double w, double h) {
    woodPanel(cr, 8, 16, w - 16, h - 28, 28);
    // A soft sunburst behind the title line keeps a title-less prompt from looking empty.
    cairo_save(cr);
    // The rays are drawn with radius w, far longer than the panel, so this inset clip is what
    // keeps them inside the wooden rim.
    roundedRect(cr, 30, 38, w - 60, h - 72, 14);
    cairo_clip(cr);
    for (int i = 0; i < 14; ++i) {
        // With y pointing down, angles from pi to 2 pi sweep the upper half. Ray i starts at pi +
        // i * pi / 14 and is pi / 28 wide, so 14 rays alternate with gaps of equal width; the last
        // one ends pi / 28 short of the horizontal.
        const double a0 = kPi + i * kPi / 14;
        cairo_new_path(cr);
        cairo_move_to(cr, w / 2, h * 0.42);
        cairo_arc(cr, w / 2, h * 0.42, w, a0, a0 + kPi / 28);
        cairo_close_path(cr);
        setColor(cr, palette::kGoldLight.withAlpha(0.16));
        cairo_fill(cr);
    }
    // Cairo can only narrow a clip, so it has to be dropped here. On the 360 high canvas it ends
    // at y 326, while the feathers are centred at 316 with a size of 38.
    cairo_restore(cr);
    for (double x : {w * 0.12, w * 0.88}) {
        icon::feather(cr, x, h - 44, 38, x < w / 2 ? -35 : 35, palette::kCoral);
    }
}

void closeButton(cairo_t* cr, double w, double h, const ButtonLook& look) {
    pressed(cr, w, h, look, [&] {
        // On the 72 pixel canvas the radius is about 30, which leaves some 5 pixels above and 7
        // below for the outline and shadow.
        glossyDisc(cr, w / 2, h / 2 - 1, w * 0.42, look(palette::kCoral), look(palette::kRedDeep), 3.5);
        icon::cross(cr, w / 2, h / 2 - 1, w * 0.5, look(hex(0xffe2da)), look);
    });
}

void plainButton(cairo_t* cr, double w, double h, const ButtonLook& look) {
    pressed(cr, w, h, look, [&] {
        // The radius is half the slab's height, which makes a pill: 190 by 60 with radius 30 on
        // the 200 by 72 canvas. The slab sits 5 pixels from the top and 7 from the bottom.
        glossySlab(cr, 5, 5, w - 10, h - 12, (h - 12) / 2, look(hex(0x58a8f0)), look(hex(0x1f4ea8)), 3.5);
    });
}

void pausePanel(cairo_t* cr, double w, double h) {
    // No bands behind the rows: the pause panel and the settings put their switches at different
    // heights on this one picture.
    glassPanel(cr, 8, 14, w - 16, h - 26, 30);
    for (double x : {w * 0.08, w * 0.92}) {
        icon::sparkle(cr, x, h * 0.12, 12, palette::kGoldLight);
    }
}

void switchTrack(cairo_t* cr, double w, double h) {
    sunkenTrack(cr, 3, 3, w - 6, h - 6, (h - 6) / 2, palette::kNavy);
    // On the 160 wide track the dots fall at about 42 and 118, which is where an 84 wide knob has
    // its centre when it stands at either end.
    for (double x : {w * 0.26, w * 0.74}) {
        // cairo_arc draws a line from any current point to the start of the arc, so each dot
        // begins with an empty path.
        cairo_new_path(cr);
        cairo_arc(cr, x, h / 2, 3, 0, 2 * kPi);
        setColor(cr, palette::kSkyLight.withAlpha(0.35));
        cairo_fill(cr);
    }
}

// The flag picks only the colours; word, font and size come from the caller and have to suit each
// other, as nothing here shrinks a word that is too wide.
void switchKnob(cairo_t* cr, double w, double h, bool on, const char* text, const char* family, double size) {
    const Rgba top = on ? hex(0x9ef27a) : hex(0xff9a86);
    const Rgba bottom = on ? palette::kLeafDeep : palette::kRedDeep;
    glossySlab(cr, 3, 3, w - 6, h - 8, (h - 8) / 2, top, bottom, 3);
    Lettering l;
    l.family = family;
    // The first letter of the family decides the weight: "DejaVu Sans" is set bold, "WenQuanYi
    // Micro Hei" regular. A new font needs a look at this test.
    l.bold = family[0] == 'D';
    l.size = size;
    l.top = palette::kWhite;
    l.bottom = on ? hex(0xe8ffe0) : hex(0xffe8e0);
    l.outlineColour = on ? hex(0x1f5a1c) : hex(0x6e1a1a);
    l.outlineWidth = 2.5;
    l.shadow = 0;
    // The slab runs from y 3 to h - 5, so its middle is h / 2 - 1. The word is centred one pixel
    // higher: 24 against 25 on a 52 high knob.
    letter(cr, text, w / 2, h / 2 - 2, l);
}

// Both states share one geometry. An unearned row takes the disabled look, which fades its colours
// through look(), and goes without the sparkle.
void achievementRow(cairo_t* cr, double w, double h, bool earned) {
    const ButtonLook look{earned ? Look::Normal : Look::Disabled};
    dropShadow(
        cr, [&] { roundedRect(cr, 3, 3, w - 6, h - 8, 16); }, 0, 3, 3, 0.3);
    cairo_new_path(cr);
    roundedRect(cr, 3, 3, w - 6, h - 8, 16);
    // The gradient spans exactly the body, from its top at 3 to its bottom at h - 5, or 3 to 79 on
    // the 84 high row.
    fillLinear(cr, 0, 3, 0, h - 5, look(hex(0xfff8e2)), look(palette::kParchment));
    outline(cr, 3, earned ? palette::kWoodDark : hex(0x5a5f6e));
    cairo_new_path(cr);
    // The gold line runs 6 pixels inside the body on all four sides, with a smaller corner radius
    // to follow the curve.
    roundedRect(cr, 9, 9, w - 18, h - 20, 11);
    // The alpha is set after the tint, so the opacity is the one written here in either state.
    setColor(cr, look(palette::kGold).withAlpha(earned ? 0.8 : 0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The medal has a fixed distance from the left edge, so a wider row only lengthens the text
    // area beside it.
    const double mx = 44;
    const double my = h / 2 - 2;
    cairo_new_path(cr);
    starPath(cr, mx, my, 33, 26, 12);
    fillRadial(cr, mx - 8, my - 10, 40, look(palette::kGoldLight), look(palette::kGoldDeep));
    outline(cr, 2.5);
    cairo_new_path(cr);
    // The blue disc is painted over the star's middle and leaves its points showing as a rim, with
    // the trophy on top. Both gradients are centred up and to the left, as on the glossy buttons.
    cairo_arc(cr, mx, my, 22, 0, 2 * kPi);
    fillRadial(cr, mx - 6, my - 8, 30, look(hex(0x6fb8f8)), look(palette::kNavy));
    outline(cr, 2.5);
    icon::trophy(cr, mx, my, 30, look);
    // A faint rule between the name line and the description line.
    cairo_new_path(cr);
    // Starts at 92 to stay clear of the medal and stops 24 short of the right edge.
    cairo_move_to(cr, 92, h * 0.5);
    cairo_line_to(cr, w - 24, h * 0.5);
    setColor(cr, look(palette::kSand).withAlpha(0.9));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    if (earned) {
        icon::sparkle(cr, w - 22, 18, 8, palette::kGoldLight);
    }
}

void freeGoldButton(cairo_t* cr, double w, double h, const ButtonLook& look) {
    pressed(cr, w, h, look, [&] {
        const double cx = w / 2;
        // The centre lies above the middle: on the 120 pixel canvas the disc spans about y 5 to
        // 96, leaving the lower edge free.
        const double cy = h * 0.42;
        softGlow(cr, cx, cy, w * 0.5, palette::kGoldLight.withAlpha(0.6));
        glossyDisc(cr, cx, cy, w * 0.38, look(hex(0xffd66a)), look(palette::kOrangeDeep), 3.5);
        icon::coinHeap(cr, cx, cy - 4, w * 0.5, 6, look);
        // Drawn last so that it overlaps the disc's upper right edge.
        icon::playVideo(cr, cx + w * 0.27, cy - w * 0.24, w * 0.3, look);
    });
}

} // namespace

void registerDialogArt() {
    addFrame("prompt_bg.png", 540, 360, promptBackground);
    // With false, only the _nor and _dow frames are registered; a screen that wants to disable
    // this button has no _dis picture to show.
    addButton("btn_close", 72, 72, false, closeButton);
    addButton("normal_btn", 200, 72, false, plainButton);
    addFrame("pause_panel.png", 580, 400, pausePanel);
    addFrame("switch_bg.png", 160, 60, switchTrack);
    constexpr const char* kLatin = "DejaVu Sans";
    constexpr const char* kChinese = "WenQuanYi Micro Hei";
    // One pair of knobs per language with a text table of its own (Chinese keeps the plain names).
    struct SwitchWords {
        const char* suffix;
        const char* on;
        const char* off;
        const char* family;
        double onSize;
        double offSize;
    };
    // The knob is 84 by 52 in every language, so longer words take a smaller size: ВКЛ is set at
    // 18, ВЫКЛ at 15.
    static constexpr SwitchWords kSwitchWords[] = {
        {"", "开", "关", kChinese, 28, 28},        {"_en", "ON", "OFF", kLatin, 22, 20},
        {"_fr", "OUI", "NON", kLatin, 20, 20},     {"_ru", "ВКЛ", "ВЫКЛ", kLatin, 18, 15},
        {"_ja", "オン", "オフ", kChinese, 22, 22}, {"_ko", "켬", "끔", kChinese, 26, 26},
        {"_es", "SÍ", "NO", kLatin, 22, 22},       {"_pt", "LIG", "DESL", kLatin, 20, 17},
        {"_de", "AN", "AUS", kLatin, 22, 20},      {"_it", "SÌ", "NO", kLatin, 22, 22},
        {"_id", "AKTIF", "MATI", kLatin, 16, 18},
    };
    for (const SwitchWords& words : kSwitchWords) {
        // Each row gives two frames, for example switch_on_fr.png and switch_off_fr.png. The
        // lambda copies the row, and the row's pointers refer to string literals, so it can run
        // after this loop has ended.
        addFrame(std::string("switch_on") + words.suffix + ".png", 84, 52,
                 [=](cairo_t* cr, double w, double h) {
                     switchKnob(cr, w, h, true, words.on, words.family, words.onSize);
                 });
        addFrame(std::string("switch_off") + words.suffix + ".png", 84, 52,
                 [=](cairo_t* cr, double w, double h) {
                     switchKnob(cr, w, h, false, words.off, words.family, words.offSize);
                 });
    }
    addFrame("achieve_item_bg_act.png", 460, 84,
             [](cairo_t* cr, double w, double h) { achievementRow(cr, w, h, true); });
    addFrame("achieve_item_bg_dis.png", 460, 84,
             [](cairo_t* cr, double w, double h) { achievementRow(cr, w, h, false); });
    addButton("free_gold", 120, 120, false, freeGoldButton);
}

} // namespace assetgen::ui
