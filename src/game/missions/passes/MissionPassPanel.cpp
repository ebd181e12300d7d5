/*
 * Runs the mission pass page, which has one lane and a season that the player can restart.
 * InitQuestPass redraws everything from QuestPass, both on enabling and after a new season has
 * begun. The reset popup calls back into BeginSeason or the inherited ClickBuy.
 */
#include "game/missions/passes/MissionPassPanel.h"

#include "engine/records/Format.h"
#include "game/core/DateTime.h"
#include "game/core/Localize.h"
#include "game/missions/passes/PopupBattlePassQuestReset.h"
#include "game/missions/passes/QuestPass.h"
#include "game/online/ServerClock.h"
#include "game/ui/popups/PopupInfo.h"
#include "game/ui/widgets/ShowOnly.h"

namespace Kel {

KEL_COMPONENT(MissionPassPanel)

namespace {

constexpr int TEXT_POINTS = 83;
constexpr int TEXT_NEW_SEASON = 1200170;
constexpr int TEXT_DAYS_LEFT = 1200171;
constexpr int TEXT_INFO_TITLE = 1410007;
constexpr int TEXT_INFO = 1410008;

} // namespace

void MissionPassPanel::OnLoad(const Element& _element)
{
    PassPanel::OnLoad(_element);
    OnClick("Reset", &MissionPassPanel::ClickReset);
    OnClick("Info", &MissionPassPanel::ClickInfo);
}

void MissionPassPanel::OnEnable()
{
    // Claiming a single row raises this event too, which keeps the receive-all cover right without
    // a redraw of the list.
    QuestPass::RewardStatusChanged().Add({this, &PassPanel::RefreshReceiveAll});
    InitQuestPass();
}

void MissionPassPanel::OnDisable()
{
    QuestPass::RewardStatusChanged().RemoveAll(this);
}

void MissionPassPanel::InitQuestPass()
{
    ShowStanding(QuestPass::GetPt(), TEXT_POINTS);
    ShowLane({PassLane::eType::mission, 1});
    RefreshResetButton();
}

void MissionPassPanel::RefreshResetButton()
{
    ShowOnly(m_ResetButtonStatus, QuestPass::IsResetable() ? 1 : 0);

    std::string countdown = Localize::Get(TEXT_NEW_SEASON);
    // The count never falls below 0. With 11 days left a second line is added; at 0 the first line
    // stands alone, even if some rows are still unreached.
    if (const int64_t days = QuestPass::GetRemainResetDay(); days >= 1)
        countdown += "\n" + Localize::Get(TEXT_DAYS_LEFT, days);
    m_TextResetRemainTime->Set(countdown);
}

void MissionPassPanel::ClickReset()
{
    if (QuestPass::IsResetable())
        Popup::Make<PopupBattlePassQuestReset>().Show({this, &MissionPassPanel::BeginSeason},
                                                      {this, &PassPanel::ClickBuy});
}

void MissionPassPanel::BeginSeason()
{
    // The claim must come first, because Reset wipes the points and the claim flags and with them
    // any reward still due. Reset changes only the state in memory, so the save has to follow it.
    ClickReceiveAll();
    QuestPass::Reset(ServerClock::Today().Ticks);
    QuestPass::Save(true);
    InitQuestPass();
}

void MissionPassPanel::ClickInfo()
{
    Popup::Make<PopupInfo>().Show(Localize::Get(TEXT_INFO_TITLE), Localize::Get(TEXT_INFO));
}

} // namespace Kel
