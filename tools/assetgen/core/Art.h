// The art registry: every picture the generator produces is declared here by the code that draws
// it, then rendered, packed and written by main. Registration only records the request; nothing is
// drawn until every piece of art is known, so a bad table stops the run before any file is written.
#pragma once

#include <cairo.h>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

// Draws into a transparent canvas of w x h pixels; (0,0) is the top-left corner.
using DrawFn = std::function<void(cairo_t* cr, double w, double h)>;

// A frame of a sprite sheet, named as the game asks for it ("fish_3_0_2.png"). Which sheet it
// goes to is decided by the placement table (pack/Placement.h), not here.
void addFrame(const std::string& frameName, int w, int h, DrawFn draw);

// A picture written as its own file under the asset folder ("imgs/menu_bg.png").
void addImage(const std::string& relativePath, int w, int h, DrawFn draw);

// A non-picture file written as given under the asset folder ("particles/dot.plist").
void addFile(const std::string& relativePath, std::string contents);

struct ArtItem {
    std::string name;
    int w = 0;
    int h = 0;
    DrawFn draw;
};

struct FileItem {
    std::string path;
    std::string contents;
};

// Everything registered so far, in registration order.
const std::vector<ArtItem>& registeredFrames();
const std::vector<ArtItem>& registeredImages();
const std::vector<FileItem>& registeredFiles();

// Checks made while registering (a duplicate name, a zero size) are collected rather than thrown,
// so one run reports every fault at once.
const std::vector<std::string>& registrationErrors();

} // namespace assetgen
