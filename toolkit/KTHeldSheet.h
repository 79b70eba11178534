// KTHeldSheet.h -- a sprite sheet held for as long as its owner lives.
//
// A panel that brings its own art over a scene keeps one as a member: the sheet is loaded before the
// panel builds its pictures and released when the panel goes, whichever scene it was shown over.
#pragma once

#include <string>

class KTHeldSheet {
  public:
    KTHeldSheet(std::string sheet, std::string image);
    ~KTHeldSheet();

    KTHeldSheet(const KTHeldSheet&) = delete;
    KTHeldSheet& operator=(const KTHeldSheet&) = delete;

  private:
    std::string _sheet;
    std::string _image;
};
