// KTPanelTitle.h -- the title of an overlay panel (the store, the achievements list): every such panel
// is headed in the same look, yellow letters outlined in orange. The caller places it (and fits it to
// the room it has); null when the label cannot be made.
#pragma once

#include <string>

namespace plume {
class Label;
}

class KTPanelTitle {
  public:
    static plume::Label* create(const std::string& text);
};
