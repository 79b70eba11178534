/*
 * Keeps the title look in one set of constants, so a change here reaches every title made through
 * create().
 */
#include "toolkit/KTPanelTitle.h"

#include "toolkit/KTLabelUtils.h"

namespace {

constexpr float kFontSize = 48.f;
constexpr plume::Color4B kColor{255, 244, 74, 255};
constexpr int kOutlineWidth = 2;
constexpr plume::Color4B kOutline{255, 100, 16, 255};

} // namespace

plume::Label* KTPanelTitle::create(const std::string& text) {
    return KTLabelUtils::createLabelWithSizeColorAndOutline(text, kFontSize, kColor, kOutlineWidth, kOutline);
}
