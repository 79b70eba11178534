// ScriptedInput.h -- taps and back-key presses at given game seconds (`--tap X,Y@S`, `--back-at S`),
// so a screenshot or a headless run can open a panel or a dialog the way a player would.
//
// Each step fires on the first frame at or after its second; a tap is a finger down on that frame
// and lifted on the next, at the same point. Steps fire in the order of their seconds (steps with
// the same second in the order given).
#pragma once

#include "desktop/DesktopOptions.h"
#include "desktop/InputDriver.h"

#include <cstddef>
#include <vector>

namespace plumewing {

class ScriptedInput final : public InputDriver {
  public:
    explicit ScriptedInput(std::vector<ScriptedStep> steps);

    void frame(float dt, TouchInput& input) override;

  private:
    std::vector<ScriptedStep> _steps;
    std::size_t _next = 0;
    double _seconds = 0.0;
    bool _fingerDown = false;
    plume::Vec2 _fingerAt;
};

} // namespace plumewing
