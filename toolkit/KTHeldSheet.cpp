/*
 * Pairs one sheet load with one release, using the same stored names for both.
 */
#include "toolkit/KTHeldSheet.h"

#include "toolkit/KTTextureManager.h"

#include <utility>

KTHeldSheet::KTHeldSheet(std::string sheet, std::string image)
    : _sheet(std::move(sheet)), _image(std::move(image)) {
    // Reads the members, since the parameters have been moved from.
    KTTextureManager::getInstance()->addTextureByPlistFile(_sheet, _image);
}

KTHeldSheet::~KTHeldSheet() {
    KTTextureManager::getInstance()->removeTextureByPlistFile(_sheet, _image);
}
