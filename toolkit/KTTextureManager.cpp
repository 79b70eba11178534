/*
 * Keeps one counted entry per file name: the first add loads it, later adds raise its count, and
 * the removal that brings the count to zero unloads and drops it. Sheets and single images share
 * one map, so a name used for both would count as one entry.
 */
#include "toolkit/KTTextureManager.h"

namespace {
KTTextureManager* gInstance = nullptr;
}

KTTextureManager* KTTextureManager::getInstance() {
    if (gInstance == nullptr) {
        gInstance = new KTTextureManager();
    }
    return gInstance;
}

void KTTextureManager::releaseInstance() {
    if (gInstance == nullptr) {
        return;
    }
    // Forgetting must not unload: the entries are released without their clean-up.
    for (auto& [key, texture] : gInstance->_textures) {
        // Deleting the manager destroys each KTTexture, whose destructor unloads whatever file
        // names it still holds.
        texture->forgetFiles();
    }
    delete gInstance;
    gInstance = nullptr;
}

void KTTextureManager::addTextureByPlistFile(const std::string& sheet, const std::string& image) {
    auto it = _textures.find(sheet);
    if (it == _textures.end()) {
        _textures.emplace(sheet, std::make_unique<KTTexture>(sheet, image));
    } else {
        it->second->textureRetain();
    }
}

void KTTextureManager::addTextureByImgFile(const std::string& image) {
    auto it = _textures.find(image);
    if (it == _textures.end()) {
        _textures.emplace(image, std::make_unique<KTTexture>(image));
    } else {
        it->second->textureRetain();
    }
}

void KTTextureManager::removeTextureByPlistFile(const std::string& sheet, const std::string&) {
    removeTextureByKey(sheet);
}

void KTTextureManager::removeTextureByImgFile(const std::string& image) {
    removeTextureByKey(image);
}

void KTTextureManager::removeTextureByKey(const std::string& key) {
    auto it = _textures.find(key);
    if (it == _textures.end()) {
        return;
    }
    // With two owners the first removal leaves 1 and returns. The second leaves 0, and
    // textureRelease() has then unloaded already, so the clean-up below finds no file names.
    it->second->textureRelease();
    if (it->second->getRefCount() > 0) {
        return;
    }
    it->second->cleanUpTexture();
    _textures.erase(it);
}

const KTTexture* KTTextureManager::findTexture(const std::string& key) const {
    auto it = _textures.find(key);
    return it == _textures.end() ? nullptr : it->second.get();
}
