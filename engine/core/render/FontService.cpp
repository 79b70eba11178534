/*
 * Gives callers one shared font service: the installed one, or else a fixed-metrics one built on
 * the first call to get.
 */
#include "engine/core/render/FontService.h"

#include "engine/core/render/FixedMetricsFontService.h"

namespace plume {

namespace {
FontService* g_installed = nullptr;
} // namespace

FontService& FontService::get() {
    static FixedMetricsFontService fixed;
    return g_installed ? *g_installed : fixed;
}

void FontService::install(FontService* service) {
    g_installed = service;
}

} // namespace plume
