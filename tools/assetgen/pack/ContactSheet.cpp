/*
 * Lays named pictures out on a labelled grid and writes it as one PNG. Entries are first gathered
 * into groups, which give the total height; only then is the canvas allocated and drawn from top
 * to bottom. The height sum and the drawing loop must advance by the same amounts, or rows would
 * run off the canvas.
 */
#include "tools/assetgen/pack/ContactSheet.h"

#include "tools/assetgen/core/Style.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen {
namespace {

constexpr int kColumns = 16;
constexpr int kCell = 132;
constexpr int kLabel = 26;
constexpr int kHeader = 34;

// Rounds up: 16 pictures take one row, 17 take two, and none take zero.
int rowsFor(size_t n) {
    return static_cast<int>((n + kColumns - 1) / kColumns);
}

void drawChecker(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    // The clip trims the last squares: a side of 124 holds 15.5 squares of 8.
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.56, 0.62, 0.70);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.50, 0.56, 0.64);
    for (int cy = 0; cy * 8 < h; ++cy) {
        for (int cx = (cy % 2); cx * 8 < w; cx += 2) {
            cairo_rectangle(cr, x + cx * 8, y + cy * 8, 8, 8);
        }
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

// Centres the text on cx with its baseline at y. Text that is too wide is shrunk in proportion:
// width 252 at size 10 with maxW 126 becomes size 5. It is then measured again, because centring
// needs the extents of the final size.
void drawLabel(cairo_t* cr, const std::string& text, double cx, double y, double maxW, double size) {
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    double fit = size;
    if (ext.width > maxW) {
        fit = size * maxW / ext.width;
        cairo_set_font_size(cr, fit);
        cairo_text_extents(cr, text.c_str(), &ext);
    }
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, y);
    cairo_show_text(cr, text.c_str());
}

} // namespace

void writeContactSheet(const std::vector<ContactEntry>& entries, const std::filesystem::path& file) {
    std::vector<std::pair<std::string, std::vector<const ContactEntry*>>> groups;
    for (const auto& e : entries) {
        // Only the latest group is compared, so entries of one group must be adjacent; otherwise
        // its heading appears twice.
        if (groups.empty() || groups.back().first != e.group) {
            groups.push_back({e.group, {}});
        }
        groups.back().second.push_back(&e);
    }
    int height = 8;
    for (const auto& g : groups) {
        // A group of 17 adds 34 + 2 * 158 = 350.
        height += kHeader + rowsFor(g.second.size()) * (kCell + kLabel);
    }
    const int width = kColumns * kCell + 8;
    // Checked before allocating; cairo image surfaces cannot exceed 32767 pixels a side.
    if (height > 32000) {
        throw std::runtime_error("the contact sheet would be taller than 32000 pixels");
    }
    Picture sheet;
    sheet.w = width;
    sheet.h = height;
    sheet.px.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    cairo_surface_t* s = surfaceFor(sheet);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.16, 0.13, 0.12);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    double y = 8;
    for (const auto& [group, items] : groups) {
        cairo_set_source_rgb(cr, 1.0, 0.84, 0.45);
        drawLabel(cr, group + "  (" + std::to_string(items.size()) + ")", width / 2.0, y + 24, width - 16,
                  20);
        y += kHeader;
        for (size_t i = 0; i < items.size(); ++i) {
            const double cx = 4 + static_cast<double>(i % kColumns) * kCell;
            const double cy = y + static_cast<double>(i / kColumns) * (kCell + kLabel);
            const double inner = kCell - 8;
            drawChecker(cr, cx + 4, cy + 4, inner, inner);
            Picture& pic = const_cast<Picture&>(*items[i]->picture);
            // Shrinks but never enlarges: 248 x 100 gets 0.5, while a 40 x 40 picture keeps its
            // size and is centred.
            const double scale = std::min(1.0, inner / std::max(pic.w, pic.h));
            cairo_surface_t* ps = surfaceFor(pic);
            cairo_save(cr);
            cairo_translate(cr, cx + 4 + (inner - pic.w * scale) / 2, cy + 4 + (inner - pic.h * scale) / 2);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, ps, 0, 0);
            // The filter belongs to the source pattern, so it has to be set after the source.
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
            cairo_surface_destroy(ps);
            cairo_set_source_rgb(cr, 0.95, 0.92, 0.88);
            drawLabel(cr, items[i]->name, cx + kCell / 2.0, cy + kCell + 10, kCell - 6, 10);
        }
        y += rowsFor(items.size()) * (kCell + kLabel);
    }
    cairo_destroy(cr);
    // Drawing must be complete before the pixels in sheet are read by writePng.
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
    writePng(sheet, file);
}

} // namespace assetgen
