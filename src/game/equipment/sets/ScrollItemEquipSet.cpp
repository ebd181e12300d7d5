/*
 * Shows one equipment set with its items, bonus and diamond reward, and handles the claim. Set
 * fills the cards and the reward amount, then Refresh writes the text and the claim state. A claim
 * reruns only Refresh, so the cards keep the look that Set gave them.
 */
#include "game/equipment/sets/ScrollItemEquipSet.h"

#include "game/core/Localize.h"
#include "game/equipment/gear/Equip.h"
#include "game/equipment/sets/EquipSet.h"
#include "game/missions/rewards/PopupReward.h"
#include "game/online/telemetry/GameReportMgr.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

KEL_COMPONENT(ScrollItemEquipSet)

void ScrollItemEquipSet::OnLoad(const Element&)
{
    OnClick("Claim", &ScrollItemEquipSet::ClickReward);
}

void ScrollItemEquipSet::Set(int _id)
{
    ID = _id;
    const EquipSet::Book& book = EquipSet::GetBook(_id);
    int slot = 0;
    for (const int itemId : book.GetNeedIds()) {
        // Cards are matched to items by position, so the layout must hold at least five.
        EquipCard& card = *m_EquipCards[slot++];
        card.Set(itemId);
        card.SetDimmed(!Equip::IsOpen(itemId));
    }
    m_GoodsCounter->Set(eItemType::dia, book.reward_dia);
    Refresh();
}

void ScrollItemEquipSet::Refresh()
{
    m_TextDesc->Set(Format("{0} : <color=#14FF08FF>{1}</color>", Localize::Get(EquipSet::GetBook(ID).name_id),
                           EquipSet::GetDesc(ID)));
    const bool isClaimed = EquipSet::IsRewarded(ID);
    // Exactly one of the three nodes is on, and claimed wins over open.
    m_incomplete->SetActive(!isClaimed && !EquipSet::IsOpen(ID));
    m_claim->SetActive(!isClaimed && EquipSet::IsOpen(ID));
    m_claimed->SetActive(isClaimed);
}

void ScrollItemEquipSet::ClickReward()
{
    if (!EquipSet::IsOpen(ID) || EquipSet::IsRewarded(ID))
        return;
    // Marked and saved before the popup appears, so a further click stops at the check above.
    EquipSet::SetRewarded(ID);
    EquipSet::Save(true);

    const std::vector<ItemData> reward{ItemData(eItemType::dia, EquipSet::GetBook(ID).reward_dia)};
    Popup::Make<PopupReward>().Show("장비세트 보상", reward);
    Refresh();
    GameReportMgr::VMoneyChangeInfos(reward, eFlowType::in, eMoneyChangeType::mission_reward,
                                     Format("Equipment_Set_{0}_Reward", ID));
}

} // namespace Kel
