/*
 * Thin static wrappers that hand C strings to three extern "C" functions and keep no state.
 */
#include "engine/web/system/WebPage.h"

#include <cstdlib>

extern "C" {
void plume_web_page_event(const char* name, const char* detail);
int plume_web_copy_text(const char* text);
char* plume_web_page_address();
}

namespace plume {

void WebPage::tell(const char* event, const std::string& detail) {
    plume_web_page_event(event, detail.c_str());
}

bool WebPage::copyToClipboard(const std::string& text) {
    return plume_web_copy_text(text.c_str()) != 0;
}

std::string WebPage::address() {
    char* text = plume_web_page_address();
    // A null address becomes an empty string; the text is copied before free() releases the
    // buffer.
    std::string result = text ? text : "";
    std::free(text);
    return result;
}

} // namespace plume
