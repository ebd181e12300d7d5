/*
 * Shows the reward of one summon level and, when tapped while it is ready, grants, saves, displays
 * and reports it.
 */
#include "game/character/classes/ScrollItemPlayerClassGachaLvReward.h"

#include "game/core/Localize.h"
#include "game/missions/rewards/PopupReward.h"
#include "game/online/telemetry/GameReportMgr.h"
#include "game/ui/widgets/ShowOnly.h"

namespace Kel {

KEL_COMPONENT(ScrollItemPlayerClassGachaLvReward)

namespace {

constexpr int TEXT_SUMMON_LV = 1056;

} // namespace

void ScrollItemPlayerClassGachaLvReward::OnLoad(const Element&)
{
    OnClick(".", &ScrollItemPlayerClassGachaLvReward::Click);
}

void ScrollItemPlayerClassGachaLvReward::Set(int _lv)
{
    ID = _lv;
    m_TextName->Set(Localize::Get(TEXT_SUMMON_LV, ID));
    // Level 0 leaves the card without a level text.
    m_PlayerClassCard->Set(Summon::GetBook(SUMMON_GROUP, ID).reward_id, 0);
    Refresh();
}

void ScrollItemPlayerClassGachaLvReward::Refresh()
{
    // The number of the status picks the node to show, so the order of eStatus has to match the
    // order of the nodes in m_groupStatus.
    ShowOnly(m_groupStatus, ToInt(GetStatus()));
}

ScrollItemPlayerClassGachaLvReward::eStatus ScrollItemPlayerClassGachaLvReward::GetStatus() const
{
    // Claimed is tested first, since a claimed level passes the test for ready as well: at summon
    // level 5, the reward of level 3 is ready only until it is claimed.
    if (Summon::IsRewarded(SUMMON_GROUP, ID))
        return eStatus::claimed;
    return Summon::GetLv(SUMMON_GROUP) >= ID ? eStatus::ready : eStatus::locked;
}

void ScrollItemPlayerClassGachaLvReward::Click()
{
    // The status is worked out anew on each tap, so a tap on a locked or claimed reward grants
    // nothing.
    if (GetStatus() != eStatus::ready)
        return;
    const std::vector<ItemData> items = Summon::ApplyRewarded(SUMMON_GROUP, ID);
    Summon::Save(true);
    Popup::Make<PopupReward>().Show(Format("악명 소환 {0}레벨 보상", ID), items);
    Refresh();

    const std::string content = Format("InfamyGachaLvReward_{0}", ID);
    GameReportMgr::VMoneyChangeInfos(items, eFlowType::in, eMoneyChangeType::mission_reward, content);
    GameReportMgr::ItemChangeInfos(items, eFlowType::in, eItemChangeType::mission_reward, content, content);
}

} // namespace Kel
