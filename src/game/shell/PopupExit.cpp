/*
 * Stamps the leaving time, saves locally, then uploads, and undoes the stamp, the paused queue and
 * the indicator if the upload fails.
 */
#include "game/shell/PopupExit.h"

#include "game/core/Util.h"
#include "game/data/User.h"
#include "game/online/NetworkMgr.h"
#include "game/online/cloud/Cloud.h"
#include "game/ui/popups/PopupIndicator.h"

namespace Kel {

KEL_COMPONENT(PopupExit)

void PopupExit::ClickNext()
{
    // The old time is kept, since play goes on after a failed upload.
    const int64_t offlineTicks = std::exchange(User::Instance().offline_ticks, NetworkMgr::UtcTime().Ticks);
    NetworkMgr::Instance().PauseSendQueue();
    PopupIndicator::Instance().Show();

    Cloud::SaveToLocal();
    Cloud::UploadGameData(&Util::Exit, [offlineTicks] {
        User::Instance().offline_ticks = offlineTicks;
        NetworkMgr::Instance().ResumeSendQueue();
        PopupIndicator::Instance().Hide();
    });
}

} // namespace Kel
