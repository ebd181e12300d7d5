#include "game/online/ranking/PopupRanking.h"

#include "game/online/Busy.h"
#include "game/online/ranking/PopupRankingRewardInfo.h"

namespace Kel {

KEL_COMPONENT(PopupRanking)

void PopupRanking::CheckShow()
{
    Busy::Begin();
    Ranking::DownloadRankingDataAll(Busy::Then([] { Make<PopupRanking>().Show(); }), &Busy::End);
}

void PopupRanking::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    OnClick("Rewards", &PopupRanking::ClickRewardInfo);
    OnClick("Training", &PopupRanking::ClickTraining);
}

void PopupRanking::Show()
{
    Popup::Show(true, nullptr);
    m_UIButtonTab->Set(0, {this, &PopupRanking::InitScrollView});
}

void PopupRanking::InitScrollView(int _idx)
{
    const eRankingType type = Offset(eRankingType::stage, _idx);
    const std::vector<Ranking::Data> rows = Ranking::GetData(type);
    const int count = static_cast<int>(rows.size());

    for (int place = 0; place < m_UIRankingPlayerCharacterObjTop3.size(); ++place) {
        UIRankingPlayerCharacterObj& figure = *m_UIRankingPlayerCharacterObjTop3[place];
        figure.SetActive(place < count);
        if (place < count)
            figure.Set(rows[place].nick, rows[place].playerinfo.costume_id, rows[place].playerinfo.mounted_weapon_id);
    }
    m_UIVScrolls[_idx]->Set<ScrollItemRanking>(
        count, [=](ScrollItemRanking& _row) { _row.Set(type, _row.IDX + 1, rows.at(_row.IDX)); });
    m_RewardBox->SetActive(type == eRankingType::ghost_tomb);
    m_ScrollItemRankingMine->Set(type, 1, Ranking::GetMyData(type));
}

void PopupRanking::ClickRewardInfo()
{
    Make<PopupRankingRewardInfo>().Show(eRankingType::ghost_tomb);
}

void PopupRanking::ClickTraining()
{
    Make<Popup>("PopupTrainingRanking").Show();
}

} // namespace Kel
