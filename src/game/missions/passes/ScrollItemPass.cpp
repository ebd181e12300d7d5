/*
 * Shows one row of a lane: its threshold, its button and its reward cells. Set binds the row to a
 * lane and id, and Refresh then reads the current state from the lane. A claim grants the items
 * and refreshes this row alone; the page's cover follows through the pass's reward event.
 */
#include "game/missions/passes/ScrollItemPass.h"

#include "game/missions/rewards/MissionReward.h"
#include "game/ui/widgets/ShowOnly.h"

namespace Kel {

KEL_COMPONENT(ScrollItemPass)

namespace {

// The order matters, because Refresh uses the value as the index of the button state to show.
enum class eRowStatus { unreached, claimable, needs_lane, claimed };

eRowStatus GetStatus(const PassRow& _row)
{
    if (!_row.isCleared)
        return eRowStatus::unreached;
    if (_row.IsReadyToReward())
        return eRowStatus::claimable;
    // The row is reached but nothing can be claimed, so an unclaimed paid reward means that the
    // lane is closed.
    return _row.isPassRewarded ? eRowStatus::claimed : eRowStatus::needs_lane;
}

BattlePassRewardItem::eStatus GetCellStatus(bool _isRewarded, bool _isWithinReach)
{
    using enum BattlePassRewardItem::eStatus;
    if (_isRewarded)
        return claimed;
    return _isWithinReach ? claimable : locked;
}

} // namespace

void ScrollItemPass::OnLoad(const Element&)
{
    OnClick("Claim", &ScrollItemPass::ClickReward);
    OnClick("Buy", &ScrollItemPass::ClickPassReward);
}

void ScrollItemPass::Set(PassLane _lane, int _id, bool _showLine, Action _clickBuy)
{
    m_lane = _lane;
    ID = _id;
    m_onClickBuy = std::move(_clickBuy);
    m_line->SetActive(_showLine);
    Refresh();
}

void ScrollItemPass::Refresh()
{
    const PassRow row = m_lane.GetRow(ID);
    m_TextPt->Set(std::to_string(row.threshold));
    ShowOnly(m_buttonStatus, static_cast<int>(GetStatus(row)));
    for (Node* mark : m_reachedMarks)
        mark->SetActive(row.isCleared);

    m_BattlePassRewardItems[0]->SetItemData(row.freeReward);
    m_BattlePassRewardItems[0]->SetStatus(GetCellStatus(row.isFreeRewarded, row.isCleared));
    // Cell 0 is the free reward, so cell 1 takes paid reward 0. Paid cells also need an open lane:
    // on a reached row with a closed lane, the free cell is claimable and the others stay locked.
    for (int i = 1; i < m_BattlePassRewardItems.size(); ++i) {
        m_BattlePassRewardItems[i]->SetItemData(row.passRewards.at(i - 1));
        m_BattlePassRewardItems[i]->SetStatus(GetCellStatus(row.isPassRewarded, row.isCleared && row.isOpenPass));
    }
}

void ScrollItemPass::ClickReward()
{
    // QuestPass claims a row without checking that it is reached, so the check has to be made
    // here.
    if (!m_lane.GetRow(ID).isCleared)
        return;
    GrantMissionReward(m_lane.GetChangeType(), m_lane.IsMission() ? "Mission_Pass_Reward" : "Level_Pass_Reward",
                       m_lane.ApplyReward(ID));
    Refresh();
}

} // namespace Kel
