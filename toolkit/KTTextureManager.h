// KTTextureManager.h -- the game's loaded sheets and images, shared by their owners.
//
// Scenes and large layers add the sets they draw from when they are built and remove them when they
// are destroyed. Two owners of one set (two scenes during a replacement) load it once; it is unloaded
// when the last owner removes it. Keys are the file names exactly as given: a sheet's key is its
// sheet file, an image's key its image file. Main thread only.
#pragma once

#include "toolkit/KTTexture.h"

#include <map>
#include <memory>
#include <string>

class KTTextureManager {
  public:
    static KTTextureManager* getInstance();
    // Forgets every entry without unloading anything from the engine caches.
    static void releaseInstance();

    void addTextureByPlistFile(const std::string& sheet, const std::string& image);
    void addTextureByImgFile(const std::string& image);
    // Only the sheet name is the key; the image argument is not looked at.
    void removeTextureByPlistFile(const std::string& sheet, const std::string& image);
    void removeTextureByImgFile(const std::string& image);
    void removeTextureByKey(const std::string& key);

    // The entry under a key, or null (for diagnostics and tests).
    const KTTexture* findTexture(const std::string& key) const;

  private:
    KTTextureManager() = default;
    std::map<std::string, std::unique_ptr<KTTexture>> _textures;
};
