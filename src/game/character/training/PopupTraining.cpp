/*
 * Opens the training menu with the best score of all weapons and one row for each trial, and leads
 * on to battles, records and rankings. The rows hand their level back to StartMission, which the
 * free training button calls with 0. Nothing is saved here; the state is read from PlayerTraining
 * each time the popup is shown.
 */
#include "game/character/training/PopupTraining.h"

#include "game/battle/hud/GameTouchMgr.h"
#include "game/character/CharacterBattles.h"
#include "game/character/training/PlayerTraining.h"
#include "game/character/training/PopupTrainingHistory.h"
#include "game/character/training/PopupTrainingRanking.h"
#include "game/character/training/ScrollItemTraining.h"
#include "game/missions/guide/Guide.h"
#include "game/online/Busy.h"
#include "game/online/ranking/Ranking.h"

namespace Kel {

KEL_COMPONENT(PopupTraining)

void PopupTraining::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    OnClick("Free", &PopupTraining::ClickTraining);
    OnClick("History", &PopupTraining::ClickHistory);
    OnClick("Ranking", &PopupTraining::ClickRanking);
}

void PopupTraining::Show()
{
    Popup::Show(true, nullptr);
    m_TextBestDmg->Set(ScrollItemTrainingHistory::FormatScore(PlayerTraining::GetBestRecord().score));

    const int lastLv = PlayerTraining::MAX_BOOK_CNT();
    m_UIVScroll->Set<ScrollItemTraining>(lastLv, {this, [this](ScrollItemTraining& _row) {
                                                      // Rows count from 0 and levels from 1.
                                                      _row.Set(_row.IDX + 1, {this, &PopupTraining::StartMission});
                                                  }});
    int nextLv = 1;
    // Looks for the first trial without a reward taken. With levels 1 and 2 done it stops at 3,
    // and the list scrolls down by two rows. With all done it stops at the last level, so
    // IsRewarded is never asked beyond the table.
    while (nextLv < lastLv && PlayerTraining::IsRewarded(nextLv))
        ++nextLv;
    m_UIVScroll->SetContentPos(m_UIVScroll->GetItemOffsetY() * (nextLv - 1));
}

void PopupTraining::OnShow()
{
    const eMissionType mission = Guide::GetCurrMissionType();
    // The registration mission points at the button named History, because the popup behind it
    // holds the register button.
    if (mission == eMissionType::training_ranking_registry)
        GameTouchMgr::Instance().ShowGuideNoti(m_RectTransformButtonRegistry);
    else if (mission == eMissionType::training_ranking_show)
        GameTouchMgr::Instance().ShowGuideNoti(m_RectTransformButtonShow);
}

void PopupTraining::StartMission(int _lv)
{
    Hide();
    StartBattleFromMenu(eBattleType::training, _lv);
}

void PopupTraining::ClickHistory()
{
    Popup::Make<PopupTrainingHistory>().Show();
}

void PopupTraining::ClickRanking()
{
    Busy::Begin();
    // The ranking popup is made in the callback, since it shows what the download brought.
    Ranking::DownloadTrainingRanking(Busy::Then([] { Make<PopupTrainingRanking>().Show(); }), &Busy::End);
}

} // namespace Kel
