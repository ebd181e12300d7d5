/*
 * Opens once the rankings are downloaded and is filled tab by tab. Each tab has a page list of its
 * own, while the podium and the player's row are shared and filled again by InitScrollView.
 */
#include "game/online/ranking/PopupRanking.h"

#include "game/online/Busy.h"
#include "game/online/ranking/PopupRankingRewardInfo.h"
#include "game/online/ranking/RankingBoard.h"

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
    // Tab 0 is stage and each further tab the next type, so tabs and pages must follow the order
    // of eRankingType.
    const eRankingType type = Offset(eRankingType::stage, _idx);
    ShowRanking(type, m_UIRankingPlayerCharacterObjTop3, *m_UIVScrolls[_idx], *m_ScrollItemRankingMine);
    m_RewardBox->SetActive(type == eRankingType::ghost_tomb);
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
