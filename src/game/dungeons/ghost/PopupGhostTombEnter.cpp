/*
 * Adds a ranking button to the tomb's entry popup. A click first counts towards its mission, then
 * downloads the ranking in the busy state and opens the ranking popup from the callback.
 */
#include "game/dungeons/ghost/PopupGhostTombEnter.h"

#include "game/battle/hud/GameTouchMgr.h"
#include "game/dungeons/ghost/PopupGhostTombRanking.h"
#include "game/missions/Mission.h"
#include "game/missions/guide/Guide.h"
#include "game/online/Busy.h"

namespace Kel {

KEL_COMPONENT(PopupGhostTombEnter)

void PopupGhostTombEnter::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    OnClick("Ranking", &PopupGhostTombEnter::ClickRanking);
}

void PopupGhostTombEnter::OnShow()
{
    if (Guide::GetCurrMissionType() == eMissionType::ghost_tomb_ranking_show)
        GameTouchMgr::Instance().ShowGuideNoti(m_ButtonRanking);
}

void PopupGhostTombEnter::ClickRanking()
{
    Mission::AddProgress(eMissionType::ghost_tomb_ranking_show, 1);
    Mission::Save(true);
    Busy::Begin();
    // The popup is made inside the callback because its Show reads the rows that Ranking holds at
    // that moment.
    Ranking::DownloadGhostTombRanking(Busy::Then([] { Make<PopupGhostTombRanking>().Show(); }), &Busy::End);
}

} // namespace Kel
