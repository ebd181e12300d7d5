/*
 * Lists the level rewards of one summon group per tab and lets the player claim them. Show selects
 * the tab, and InitScrollView fills the shared list with that group's rows and scrolls it. A row
 * stores no status: it asks Summon each time, so after a claim it only has to set itself again.
 */
#include "game/summon/levels/PopupEquipGachaLvReward.h"

#include "engine/records/Format.h"
#include "game/core/Global.h"
#include "game/equipment/gear/Equip.h"
#include "game/equipment/gear/EquipCard.h"
#include "game/missions/rewards/PopupReward.h"
#include "game/summon/SummonReport.h"
#include "game/ui/widgets/ShowOnly.h"

namespace Kel {

/// One level and its reward.
class ScrollItemEquipGachaLvReward : public UIScrollItem {
public:
    void Set(eSummonGroup _summonGroup, int _id)
    {
        m_eSummonGroup = _summonGroup;
        ID = _id;
        const Summon::Book& book = Summon::GetBook(_summonGroup, _id);
        m_TextLv->Set(Global::GetStrLv(_id));
        m_EquipCard->Set(book.reward_id);
        m_TextName->Set(Equip::GetName(book.reward_id));
        m_TextCount->Set(Format("x{0}", book.reward_cnt));
        m_TextCount->SetTextColor(GetStatus() == eStatus::claimable ? "white" : "muted");
        ShowOnly(m_groupStatus, ToInt(GetStatus()));
    }

private:
    // The values index the Status nodes, so their order has to match the order of those nodes.
    enum class eStatus { locked, claimable, claimed };

    void OnLoad(const Element&) override { OnClick("Claim", &ScrollItemEquipGachaLvReward::ClickReward); }

    eStatus GetStatus() const
    {
        // Tested before the level, since a claimed row also meets the level condition. At level 5,
        // row 3 is claimable until it is rewarded, and row 6 is locked.
        if (Summon::IsRewarded(m_eSummonGroup, ID))
            return eStatus::claimed;
        return Summon::GetLv(m_eSummonGroup) >= ID ? eStatus::claimable : eStatus::locked;
    }

    void ClickReward()
    {
        // A click on a locked or already claimed row ends here, so a reward is not applied twice.
        if (GetStatus() != eStatus::claimable)
            return;
        const std::vector<ItemData> items = Summon::ApplyRewarded(m_eSummonGroup, ID);
        Summon::Save(true);
        Set(m_eSummonGroup, ID);
        Popup::Make<PopupReward>().Show(Format("장비 소환 {0}레벨 보상", ID), items);
        SummonReport::LevelRewarded(items, ID);
    }

    Child<Text> m_TextLv{this, "SummonLv"};
    Child<EquipCard> m_EquipCard{this, "Reward"};
    Child<Text> m_TextName{this, "RewardName"};
    Child<Text> m_TextCount{this, "RewardCount"};
    Children<Node> m_groupStatus{this, "Status"};
    eSummonGroup m_eSummonGroup = eSummonGroup::none;
};

KEL_COMPONENT(ScrollItemEquipGachaLvReward)
KEL_COMPONENT(PopupEquipGachaLvReward)

void PopupEquipGachaLvReward::Show(eSummonGroup _summonGroup)
{
    Popup::Show(true, nullptr);
    // Tabs count from 0, so group number 3 opens tab 2; InitScrollView turns the index back by
    // stepping from scythe.
    m_EquipSelectTab->Set(ToInt(_summonGroup) - 1, {this, &PopupEquipGachaLvReward::InitScrollView});
}

void PopupEquipGachaLvReward::InitScrollView(int _idx)
{
    // The tabs share one list, which each tab finds again where it had left it.
    if (m_shownIdx >= 0)
        m_scrollPos[m_shownIdx] = m_UIVScroll->GetContentPos();
    m_shownIdx = _idx;

    const eSummonGroup group = Offset(eSummonGroup::scythe, _idx);
    // Rows count from 0 and levels from 1, so the first row shows level 1.
    m_UIVScroll->Set<ScrollItemEquipGachaLvReward>(
        Summon::GetMaxLv(group), [group](ScrollItemEquipGachaLvReward& _row) { _row.Set(group, _row.IDX + 1); });

    const std::vector<bool> taken = Summon::Get(group).is_rewards;
    // With the rewards of levels 1 to 4 taken, the first false is at index 4, and the list scrolls
    // down by four rows to level 5. That reward may still be locked.
    const auto waiting = std::find(taken.begin(), taken.end(), false);
    // Keeps a scroll still running from the previous tab from carrying the list away from the
    // position set next.
    m_UIVScroll->StopMovement();
    if (waiting != taken.end())
        m_UIVScroll->SetContentPos((waiting - taken.begin()) * m_UIVScroll->GetItemOffsetY());
    else
        m_UIVScroll->SetContentPos(m_scrollPos.contains(_idx) ? m_scrollPos[_idx] : 0);
}

} // namespace Kel
