/*
 * Connects the store's save-state reports to the player: install() registers one listener, which
 * looks the reported problem up in a table of text keys and shows the text found there as a toast.
 */
#include "app/SaveStateNotices.h"

#include "engine/core/storage/UserDefault.h"
#include "toolkit/KTTextManager.h"
#include "toolkit/PlatformHandler.h"

namespace {

using SaveProblem = plume::UserDefault::SaveProblem;

struct NoticeOfProblem {
    SaveProblem problem;
    const char* textKey;
};
constexpr NoticeOfProblem kNotices[] = {
    {SaveProblem::None, "save_works_again"},          {SaveProblem::DiskFull, "save_failed_disk_full"},
    {SaveProblem::ReadOnly, "save_failed_read_only"}, {SaveProblem::NoFolder, "save_unavailable"},
    {SaveProblem::Other, "save_unavailable"},
};

// The first matching row is shown; a problem without a row shows nothing.
void tellThePlayer(SaveProblem problem) {
    for (const NoticeOfProblem& notice : kNotices) {
        if (notice.problem == problem) {
            PlatformHandler::showToast(KTTextManager::getInstance()->getStringByName(notice.textKey));
            return;
        }
    }
}

} // namespace

void SaveStateNotices::install() {
    plume::UserDefault::setSaveStateListener(tellThePlayer);
}
