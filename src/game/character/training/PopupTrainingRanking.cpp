/*
 * Shows the downloaded training rankings, one weapon for each tab, and credits the mission for
 * viewing them. InitScrollView fills the winners, the list and the player's own row together.
 */
#include "game/character/training/PopupTrainingRanking.h"

#include "game/character/training/PlayerTraining.h"
#include "game/core/Localize.h"
#include "game/missions/Mission.h"
#include "game/missions/guide/Guide.h"
#include "game/online/telemetry/AppsFlyerMgr.h"

namespace Kel {

KEL_COMPONENT(PopupTrainingRanking)

namespace {

constexpr int TEXT_DAMAGE_IN_TIME = 1069;
constexpr int GUIDE_ORDER_SHOW = 47;

} // namespace

void PopupTrainingRanking::Show()
{
    Popup::Show(true, nullptr);
    // Free training takes its time from row 1, rounded here to whole seconds.
    m_TextDesc->Set(Localize::Get(TEXT_DAMAGE_IN_TIME, std::lrint(PlayerTraining::GetBook(1).battle_time)));
    m_WeaponSelectTab->Set(0, {this, &PopupTrainingRanking::InitScrollView});

    Mission::AddProgress(eMissionType::training_ranking_show, 1);
    Mission::Save(true);
    if (Guide::IsCleared(1, GUIDE_ORDER_SHOW))
        AppsFlyerMgr::SendEventOneTime(eEVENT_TYPE::onboarding_16, AppsFlyerMgr::GetPlayerParam());
}

void PopupTrainingRanking::InitScrollView(int _tabIdx)
{
    // Tab 0 is training_scythe and tab 2 lies two types further, so tabs and ranking types must
    // share one order.
    ShowRanking(Offset(eRankingType::training_scythe, _tabIdx), m_UIRankingPlayerCharacterObjTop3, *m_UIVScroll,
                *m_ScrollItemRankingMine);
    m_UIVScroll->SetContentPos(0);
}

} // namespace Kel
