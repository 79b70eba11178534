// SdlRect.h -- an engine rectangle of whole pixels (origin top-left) as SDL's own.
#pragma once

#include "engine/core/base/Types.h"

#include <SDL.h>

namespace plume {

inline SDL_Rect toSdlRect(const Rect& r) {
    return SDL_Rect{static_cast<int>(r.getMinX()), static_cast<int>(r.getMinY()),
                    static_cast<int>(r.size.width), static_cast<int>(r.size.height)};
}

} // namespace plume
