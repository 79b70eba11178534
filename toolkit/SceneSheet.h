// SceneSheet.h -- one sprite sheet or single image that a scene draws from.
//
// Each scene describes its sets as a table of these and hands it to KTBaseScene, which loads them
// through KTTextureManager when the scene is made and releases them when it is destroyed.
#pragma once

struct SceneSheet {
    // The sheet file, or null for a single image.
    const char* sheet;
    const char* image;
    // Loaded with the first scene that names it and never released: every screen draws from it.
    bool kept = false;
};
