/*
 * Hosts the two pass pages under tabs and marks a tab with a dot while its pass has something to
 * claim. Reward events from either pass refresh that pass's dot. The shared claim button is
 * forwarded to the page of the selected tab, so tabs, dots and pages must keep the same order.
 */
#include "game/missions/passes/PopupBattlePass.h"

#include "game/battle/hud/GameTouchMgr.h"
#include "game/missions/guide/Guide.h"
#include "game/missions/passes/LvPass.h"
#include "game/missions/passes/QuestPass.h"

namespace Kel {

KEL_COMPONENT(PopupBattlePass)

void PopupBattlePass::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    OnClick("ClaimAll", &PopupBattlePass::ClickReceiveAll);
}

void PopupBattlePass::Show()
{
    Popup::Show(true, nullptr);
    m_UIButtonTab->Set(0);
    LvPass::RewardStatusChanged().Add({this, &PopupBattlePass::RefreshStageTabNew});
    QuestPass::RewardStatusChanged().Add({this, &PopupBattlePass::RefreshQuestTabNew});
    // The events report only later changes, so the dots are first set by hand.
    RefreshStageTabNew();
    RefreshQuestTabNew();
}

void PopupBattlePass::OnShow()
{
    if (Guide::GetCurrMissionType() == eMissionType::get_battle_pass_reward)
        GameTouchMgr::Instance().ShowGuideNoti(m_RectTransformButtonReceiveAll);
}

void PopupBattlePass::RefreshStageTabNew()
{
    m_GameObjectTabNews[0]->SetActive(LvPass::IsReadyToReward());
}

void PopupBattlePass::RefreshQuestTabNew()
{
    m_GameObjectTabNews[1]->SetActive(QuestPass::IsReadyToReward());
}

void PopupBattlePass::ClickReceiveAll()
{
    m_panels[m_UIButtonTab->IDX]->ClickReceiveAll();
}

} // namespace Kel
