#include "game/dungeons/ghost/PopupGhostTombEnter.h"

#include "game/battle/hud/GameTouchMgr.h"
#include "game/missions/Mission.h"
#include "game/missions/guide/Guide.h"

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
    // pending: the indicator, Ranking::DownloadGhostTombRanking, then PopupGhostTombRanking
}

} // namespace Kel
