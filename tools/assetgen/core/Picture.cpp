/*
 * Turns registered art into pixels with cairo and writes pixels out as PNG files. renderAll()
 * spreads the items over threads that call renderPicture(), and surfaceFor() lets cairo work
 * straight on a picture's own memory, for drawing and writing alike. A cairo failure comes out as
 * std::runtime_error.
 */
#include "tools/assetgen/core/Picture.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>

namespace assetgen {

cairo_surface_t* surfaceFor(Picture& picture) {
    // The rows are packed, four bytes a pixel without padding, which is the layout at() counts on.
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(picture.px.data()),
                                               CAIRO_FORMAT_ARGB32, picture.w, picture.h, picture.w * 4);
}

Picture renderPicture(const ArtItem& item) {
    Picture p;
    p.w = item.w;
    p.h = item.h;
    p.px.assign(static_cast<size_t>(item.w) * static_cast<size_t>(item.h), 0);
    cairo_surface_t* s = surfaceFor(p);
    cairo_t* cr = cairo_create(s);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    item.draw(cr, item.w, item.h);
    // A cairo context keeps its error once it has one, so a single check after the drawing covers
    // every call in it; it must be read before the context is destroyed.
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("drawing '" + item.name + "' failed: " + cairo_status_to_string(status));
    }
    return p;
}

std::vector<Picture> renderAll(const std::vector<ArtItem>& items) {
    std::vector<Picture> out(items.size());
    std::vector<std::string> errors(items.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The shared counter gives each index to one thread, so no two threads write the same slot
        // of `out` or `errors` and no lock is needed.
        for (size_t i = next++; i < items.size(); i = next++) {
            try {
                out[i] = renderPicture(items[i]);
            } catch (const std::exception& e) {
                errors[i] = e.what();
            }
        }
    };
    // hardware_concurrency() may return 0, hence the lower bound of one thread.
    const unsigned n = std::max(1u, std::min(std::thread::hardware_concurrency(), 8u));
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < n; ++t) {
        pool.emplace_back(work);
    }
    for (auto& t : pool) {
        t.join();
    }
    // An exception leaving a thread would end the program, so the texts are thrown here, after the
    // joins. The first in item order wins, whichever thread failed first.
    for (const auto& e : errors) {
        if (!e.empty()) {
            throw std::runtime_error(e);
        }
    }
    return out;
}

void writePng(Picture& picture, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    cairo_surface_t* s = surfaceFor(picture);
    const cairo_status_t status = cairo_surface_write_to_png(s, file.c_str());
    cairo_surface_destroy(s);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string() + ": " + cairo_status_to_string(status));
    }
}

} // namespace assetgen
