// The interface art is registered screen by screen; registerUiArt() calls each of these once.
#pragma once

namespace assetgen::ui {

void registerDialogArt();
void registerMenuArt();
void registerRoomSelectArt();
void registerStoreArt();
void registerAchievementArt();
void registerHudArt();
void registerTutorialArt();

} // namespace assetgen::ui
