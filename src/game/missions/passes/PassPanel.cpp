/*
 * Shows one lane as a scrolling list, with its standing, price and receive-all cover, for the
 * pages that derive from it. ShowLane stores the lane and redraws it all; the other methods work
 * on that stored lane. Buying leads back to ShowLane through the popup's callback, while claiming
 * refreshes only the rows and the cover.
 */
#include "game/missions/passes/PassPanel.h"

#include "engine/records/Format.h"
#include "game/core/Localize.h"
#include "game/missions/passes/PopupBattlePassBuyConfirm.h"
#include "game/missions/passes/ScrollItemPass.h"
#include "game/missions/rewards/MissionReward.h"
#include "game/ui/widgets/ShowOnly.h"

namespace Kel {

void PassPanel::OnLoad(const Element&)
{
    OnClick("BuyLane", &PassPanel::ClickBuy);
}

void PassPanel::ShowStanding(int64_t _value, int _unitText)
{
    m_TextStanding->Set(Format("<color=#00EDF2FF>{0}</color> {1}", _value, Localize::Get(_unitText)));
}

void PassPanel::ShowLane(PassLane _lane)
{
    m_lane = _lane;
    const std::vector<int> ids = m_lane.GetIDs();
    // The ids are captured by copy because the list keeps using this function for its rows after
    // ShowLane has returned.
    const auto setRow = [this, ids](ScrollItemPass& _row) {
        const int id = ids.at(_row.IDX);
        // The last row has no successor, so its connecting line is hidden.
        _row.Set(m_lane, id, id != ids.back(), {this, &PassPanel::ClickBuy});
    };
    m_UIVScroll->Set<ScrollItemPass>(static_cast<int>(ids.size()), {this, setRow});

    ShowOnly(m_passButtonStatus, m_lane.IsOpenPass() ? 1 : 0);
    m_TextPassPrice->Set(m_lane.GetPrice());
    RefreshReceiveAll();
    ScrollToUnclaimed();
}

void PassPanel::ScrollToUnclaimed()
{
    const std::vector<int> ids = m_lane.GetIDs();
    // Reached or not plays no part here: when all reached rows are claimed, the first unreached
    // one is found. Paid rewards are searched only once no free one is left.
    auto unclaimed = std::find_if(ids.begin(), ids.end(), [&](int _id) { return !m_lane.GetRow(_id).isFreeRewarded; });
    if (unclaimed == ids.end())
        unclaimed = std::find_if(ids.begin(), ids.end(), [&](int _id) { return !m_lane.GetRow(_id).isPassRewarded; });

    // The row before it goes to the top.
    m_UIVScroll->StopMovement();
    // If the unclaimed row has index 5, the list moves down by 4 row heights. When nothing is
    // unclaimed, the search ends at the size, so 30 rows give 29 and the last row is the target.
    m_UIVScroll->SetContentPos(m_UIVScroll->GetItemOffsetY() * static_cast<float>(unclaimed - ids.begin() - 1));
}

void PassPanel::RefreshReceiveAll()
{
    m_GameObjectReceiveAllLock->SetActive(!m_lane.IsReadyToReward());
}

void PassPanel::ClickBuy()
{
    Popup::Make<PopupBattlePassBuyConfirm>().Show(m_lane, {this, [this] { ShowLane(m_lane); }});
}

void PassPanel::ClickReceiveAll()
{
    if (!m_lane.IsReadyToReward())
        return;

    const std::string changeName =
        m_lane.IsMission() ? "Mission_Pass" : Format("Level_Pass_Step_{0}", m_lane.GetStep());
    GrantMissionReward(m_lane.GetChangeType(), changeName, m_lane.ApplyReward());
    m_UIVScroll->RefreshItems();
    RefreshReceiveAll();
}

} // namespace Kel
