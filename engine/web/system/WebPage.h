// WebPage.h -- what the game tells the page around it (web/): events the page may show, the page's
// address, and the clipboard.
//
// Events are a name and a detail, handed to Module.plumeEvent when the page defines it:
//   "first-frame"     the first picture was drawn (the page hides its loading bar)
//   "webgl-lost"      the picture was lost; "webgl-restored" it is back
//   "saved"           a save reached the browser's storage ("ok") or did not ("failed")
// A page without the hook hears nothing, and the game runs the same.
#pragma once

#include <string>

namespace plume {

class WebPage {
  public:
    static void tell(const char* event, const std::string& detail = {});
    // Starts copying `text` to the clipboard; false when this browser has no clipboard to write.
    static bool copyToClipboard(const std::string& text);
    // The page's address without its query (what a friend opens to play).
    static std::string address();
};

} // namespace plume
