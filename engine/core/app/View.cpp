/*
 * Derives the scale and viewport rectangle from the frame size, design size and policy. Each
 * accepted change of these passes through updateScale(), so the visible-area and point queries
 * read matching values. The context attributes sit apart, in one variable shared by all views.
 */
#include "engine/core/app/View.h"

#include "engine/core/base/Log.h"

#include <algorithm>

namespace plume {

namespace {
ContextAttrs gContextAttrs;
}

View* View::create(const std::string& name, Size frameSize) {
    return createWith<View>(&View::initWithName, name, frameSize);
}

bool View::initWithName(const std::string& name, Size frameSize) {
    _name = name;
    _frameSize = frameSize;
    _designSize = frameSize;
    updateScale();
    return true;
}

void View::setFrameSize(float width, float height) {
    if (width <= 0.f || height <= 0.f) {
        log("View: frame size %.0f x %.0f ignored", static_cast<double>(width), static_cast<double>(height));
        return;
    }
    _frameSize = {width, height};
    updateScale();
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0.f || height <= 0.f) {
        log("View: design size %.0f x %.0f ignored", static_cast<double>(width), static_cast<double>(height));
        return;
    }
    _designSize = {width, height};
    _policy = policy;
    updateScale();
}

void View::updateScale() {
    // Keeps the divisions below from using a zero design size; the viewport is then the whole
    // frame.
    if (_designSize.width <= 0.f || _designSize.height <= 0.f) {
        _scaleX = _scaleY = 1.f;
        _viewport = Rect{Vec2{}, _frameSize};
        return;
    }
    _scaleX = _frameSize.width / _designSize.width;
    _scaleY = _frameSize.height / _designSize.height;
    // With a 1000 x 500 frame and a 500 x 500 design the axis scales are 2 and 1. SHOW_ALL takes 1
    // and leaves side borders; NO_BORDER takes 2 and overflows vertically; EXACT_FIT keeps both.
    if (_policy == ResolutionPolicy::SHOW_ALL) {
        _scaleX = _scaleY = std::min(_scaleX, _scaleY);
    } else if (_policy == ResolutionPolicy::NO_BORDER) {
        _scaleX = _scaleY = std::max(_scaleX, _scaleY);
    }
    const float w = _designSize.width * _scaleX;
    const float h = _designSize.height * _scaleY;
    // Centred, so an overflowing axis gets a negative origin: the NO_BORDER example gives y = (500
    // - 1000) * 0.5 = -250.
    _viewport = Rect{(_frameSize.width - w) * 0.5f, (_frameSize.height - h) * 0.5f, w, h};
}

Size View::getVisibleSize() const {
    if (_policy == ResolutionPolicy::NO_BORDER) {
        return {_frameSize.width / _scaleX, _frameSize.height / _scaleY};
    }
    return _designSize;
}

Vec2 View::getVisibleOrigin() const {
    if (_policy == ResolutionPolicy::NO_BORDER) {
        const Size visible = getVisibleSize();
        // Half of what is cut off lies on each side: 500 design points with 250 visible start at
        // 125.
        return {(_designSize.width - visible.width) * 0.5f, (_designSize.height - visible.height) * 0.5f};
    }
    return {};
}

Vec2 View::convertFramePointToDesign(Vec2 framePoint) const {
    const float x = (framePoint.x - _viewport.origin.x) / _scaleX;
    const float yFromTop = (framePoint.y - _viewport.origin.y) / _scaleY;
    return {x, _designSize.height - yFromTop};
}

void View::setContextAttrs(const ContextAttrs& attrs) {
    gContextAttrs = attrs;
}

ContextAttrs View::getContextAttrs() {
    return gContextAttrs;
}

} // namespace plume
