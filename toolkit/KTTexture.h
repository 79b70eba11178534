// KTTexture.h -- one loaded sprite sheet or single image, counted by its owners.
//
// Loading puts a sheet's frames into the sprite-frame cache (the sheet names its own texture) or a
// single image into the texture cache; cleaning up takes them out again. The count is the number of
// owners (scenes, large layers); KTTextureManager keeps one of these per file name.
#pragma once

#include <string>

class KTTexture {
  public:
    // A single image, loaded at once.
    explicit KTTexture(const std::string& image);
    // A sprite sheet and its texture image, loaded at once.
    KTTexture(const std::string& sheet, const std::string& image);
    ~KTTexture();
    KTTexture(const KTTexture&) = delete;
    KTTexture& operator=(const KTTexture&) = delete;

    void loadTexture();
    // Unloads what is still loaded; a second call does nothing.
    void cleanUpTexture();
    void textureRetain();
    // One owner less; the last one unloads.
    void textureRelease();
    int getRefCount() const { return _refCount; }

    const std::string& getSheetFile() const { return _sheetFile; }

  private:
    friend class KTTextureManager;
    // Lets go of the files without unloading them (the manager's release keeps the caches as they are).
    void forgetFiles() {
        _sheetFile.clear();
        _imageFile.clear();
    }

    int _refCount = 0;
    std::string _sheetFile;
    std::string _imageFile;
};
