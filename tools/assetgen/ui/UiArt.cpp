/*
 * One call runs the seven registration functions in turn, so callers need not know the separate
 * screens.
 */
#include "tools/assetgen/ui/UiArt.h"

#include "tools/assetgen/ui/UiParts.h"

namespace assetgen {

void registerUiArt() {
    ui::registerDialogArt();
    ui::registerMenuArt();
    ui::registerRoomSelectArt();
    ui::registerStoreArt();
    ui::registerAchievementArt();
    ui::registerHudArt();
    ui::registerTutorialArt();
}

} // namespace assetgen
