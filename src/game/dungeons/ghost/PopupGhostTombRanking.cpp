/*
 * Shows the ranking rows that Ranking already holds and downloads nothing itself, so they must be
 * fetched first. The top rows fill the podium, the whole list goes to the scroll view, and the
 * player's own entry is set apart.
 */
#include "game/dungeons/ghost/PopupGhostTombRanking.h"

#include "game/online/ranking/PopupRankingRewardInfo.h"

namespace Kel {

KEL_COMPONENT(PopupGhostTombRanking)

namespace {

constexpr eRankingType TYPE = eRankingType::ghost_tomb;

} // namespace

void PopupGhostTombRanking::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    OnClick("Rewards", &PopupGhostTombRanking::ClickRewardInfo);
}

void PopupGhostTombRanking::Show()
{
    Popup::Show(true, nullptr);
    const std::vector<Ranking::Data> rows = Ranking::GetData(TYPE);
    for (int place = 0; place < m_podium.size(); ++place) {
        m_podium[place]->SetOccupied(place < std::ssize(rows));
        if (place < std::ssize(rows))
            m_podium[place]->Set(rows[place].nick, rows[place].playerinfo.costume_id,
                                 rows[place].playerinfo.mounted_weapon_id);
    }
    // The rows are captured by copy, so the callback does not depend on Show's local list. IDX
    // counts from 0, hence place IDX + 1.
    m_UIVScroll->Set<ScrollItemRanking>(
        rows.size(), [rows](ScrollItemRanking& _row) { _row.Set(TYPE, _row.IDX + 1, rows.at(_row.IDX)); });
    m_ScrollItemRankingMine->Set(TYPE, 1, Ranking::GetMyData(TYPE));
}

void PopupGhostTombRanking::ClickRewardInfo()
{
    Make<PopupRankingRewardInfo>().Show(TYPE);
}

} // namespace Kel
