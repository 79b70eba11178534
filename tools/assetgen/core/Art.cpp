/*
 * Collects frames, images and files into one registry that is read back as lists. Each add claims
 * its name first, then checks the size where there is one; a refused item leaves a message in the
 * error list instead of an entry. Nothing is taken out again.
 */
#include "tools/assetgen/core/Art.h"

#include <set>

namespace assetgen {
namespace {

struct Registry {
    std::vector<ArtItem> frames;
    std::vector<ArtItem> images;
    std::vector<FileItem> files;
    std::set<std::string> frameNames;
    std::set<std::string> paths;
    std::vector<std::string> errors;
};

Registry& registry() {
    // Made on first use, so art can be registered even while other static objects are being set
    // up.
    static Registry r;
    return r;
}

bool checkSize(const std::string& name, int w, int h) {
    if (w > 0 && h > 0 && w <= 2048 && h <= 2048) {
        return true;
    }
    registry().errors.push_back("'" + name + "' has an unusable size " + std::to_string(w) + "x" +
                                std::to_string(h));
    return false;
}

bool claimPath(const std::string& path) {
    if (registry().paths.insert(path).second) {
        return true;
    }
    registry().errors.push_back("the file '" + path + "' is produced twice");
    return false;
}

} // namespace

void addFrame(const std::string& frameName, int w, int h, DrawFn draw) {
    Registry& r = registry();
    // The name stays claimed even if the size is then refused, so a second frame of that name is
    // reported too.
    if (!r.frameNames.insert(frameName).second) {
        r.errors.push_back("the frame '" + frameName + "' is drawn twice");
        return;
    }
    if (checkSize(frameName, w, h)) {
        r.frames.push_back({frameName, w, h, std::move(draw)});
    }
}

void addImage(const std::string& relativePath, int w, int h, DrawFn draw) {
    // Images and files share one set of paths, while frame names have their own. A path used twice
    // stops here, without a size message.
    if (claimPath(relativePath) && checkSize(relativePath, w, h)) {
        registry().images.push_back({relativePath, w, h, std::move(draw)});
    }
}

void addFile(const std::string& relativePath, std::string contents) {
    if (claimPath(relativePath)) {
        registry().files.push_back({relativePath, std::move(contents)});
    }
}

const std::vector<ArtItem>& registeredFrames() {
    return registry().frames;
}
const std::vector<ArtItem>& registeredImages() {
    return registry().images;
}
const std::vector<FileItem>& registeredFiles() {
    return registry().files;
}
const std::vector<std::string>& registrationErrors() {
    return registry().errors;
}

} // namespace assetgen
