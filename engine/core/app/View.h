// View.h -- the window the game draws into, as the engine sees it: a name, the window's size in
// pixels, and the design resolution that the game lays itself out in.
//
// The program creates it (with the window) and hands it to the Director; tests and headless runs
// make one with create(). The policy says how the design space maps to the view's frame; the game
// asks for EXACT_FIT on a frame of the design size, so the whole design area is visible and nothing
// is cut. The picture on the window keeps its shape: each backend draws it through its letterbox
// (render/Letterbox.h), with bars beside it. It does not render or open anything: backends read it.
#pragma once

#include "engine/core/base/Ref.h"
#include "engine/core/base/Types.h"

#include <string>

namespace plume {

enum class ResolutionPolicy {
    EXACT_FIT, // each axis stretched on its own; the design area fills the window
    SHOW_ALL,  // uniform scale, the whole design area visible, borders where the aspect differs
    NO_BORDER, // uniform scale, the window filled, parts of the design area cut off
};

// What the shell asks of the drawing surface; applications may set it in initGLContextAttrs.
struct ContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8;
    int depthBits = 24, stencilBits = 8;
};

class View : public Ref {
  public:
    // A view whose frame is the given size in pixels (by default the design size of the game).
    static View* create(const std::string& name, Size frameSize = {1136.f, 640.f});
    bool initWithName(const std::string& name, Size frameSize);

    const std::string& getViewName() const { return _name; }

    // The window's size in pixels; backends set it when the window is resized.
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return _frameSize; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }

    // The part of the design space that is on screen, and where it starts.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Pixels per design point on each axis, and the window rectangle (pixels) the design area maps to.
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    Rect getViewportRect() const { return _viewport; }

    // A window point (pixels, origin top-left, y down) as a design point (origin bottom-left, y up).
    Vec2 convertFramePointToDesign(Vec2 framePoint) const;

    static void setContextAttrs(const ContextAttrs& attrs);
    static ContextAttrs getContextAttrs();

  protected:
    View() = default;

  private:
    void updateScale();

    std::string _name;
    Size _frameSize;
    Size _designSize;
    ResolutionPolicy _policy = ResolutionPolicy::EXACT_FIT;
    float _scaleX = 1.f;
    float _scaleY = 1.f;
    Rect _viewport;
};

} // namespace plume
