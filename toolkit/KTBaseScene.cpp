/*
 * Ties a scene's music to its time on stage and its sheets to its lifetime. loadSheets() records
 * each set it loads and the destructor walks that record, so leaving the stage stops the music but
 * leaves the pictures loaded.
 */
#include "toolkit/KTBaseScene.h"

#include "toolkit/KTSoundEngine.h"
#include "toolkit/KTTextureManager.h"

KTBaseScene::~KTBaseScene() {
    KTTextureManager* textures = KTTextureManager::getInstance();
    // Released in the reverse order of loading. A plain reverse loop: clang's fuzz build cannot
    // compile the standard library's range views.
    for (auto it = _sheets.rbegin(); it != _sheets.rend(); ++it) {
        const SceneSheet& set = *it;
        if (set.kept) {
            continue;
        }
        // A set without a sheet was loaded as a bare image and has to be released the same way.
        if (set.sheet) {
            textures->removeTextureByPlistFile(set.sheet, set.image);
        } else {
            textures->removeTextureByImgFile(set.image);
        }
    }
}

void KTBaseScene::loadSheets(std::span<const SceneSheet> sheets) {
    KTTextureManager* textures = KTTextureManager::getInstance();
    for (const SceneSheet& set : sheets) {
        if (set.sheet) {
            textures->addTextureByPlistFile(set.sheet, set.image);
        } else {
            textures->addTextureByImgFile(set.image);
        }
        _sheets.push_back(set);
    }
}

bool KTBaseScene::initWithLayer(plume::Node* layer) {
    if (!plume::Scene::init() || layer == nullptr) {
        return false;
    }
    addChild(layer);
    return true;
}

void KTBaseScene::onEnter() {
    plume::Scene::onEnter();
    KTSoundEngine::getInstance()->playBgm(_bgm, _bgmLoop);
}

void KTBaseScene::onExit() {
    // Stops by the path held now, so a setBgm() while on stage would make this name a different
    // tune from the one started.
    KTSoundEngine::getInstance()->stopBgm(_bgm);
    plume::Scene::onExit();
}
