/*
 * Opens the attendance popup, takes the day's rewards and presents them. Show marks the day and
 * grants the items at once, then fills both tracks, so their check marks already include today.
 * ProcessReward handles only the presentation and the report, and the OK button's active state
 * tells ClickBack whether closing is allowed.
 */
#include "game/missions/attendance/PopupAttendance.h"

#include "engine/records/Format.h"
#include "game/core/Localize.h"
#include "game/data/Item.h"
#include "game/missions/Mission.h"
#include "game/missions/attendance/Attendance.h"
#include "game/missions/attendance/ScrollItemAttendance.h"
#include "game/missions/rewards/PopupReward.h"
#include "game/online/telemetry/GameReportMgr.h"

namespace Kel {

KEL_COMPONENT(PopupAttendance)

namespace {

constexpr int TEXT_ATTENDANCE_REWARDS = 99;
constexpr float REWARD_DELAY = 0.1f;

void FillTrack(UIVScrollFixed& _list, eAttendanceType _type)
{
    const std::vector<int> ids = Attendance::GetIDs(_type);
    // The ids are captured by copy, so the callback does not depend on the local vector once this
    // function has returned.
    _list.Set<ScrollItemAttendance>(static_cast<int>(ids.size()),
                                    [ids](ScrollItemAttendance& _cell) { _cell.Set(ids.at(_cell.IDX)); });
}

} // namespace

void PopupAttendance::OnCreate()
{
    Instance = this;
}

void PopupAttendance::Show(Action _onClose)
{
    Popup::Show(true, std::move(_onClose));
    Mission::AddProgress(eMissionType::get_attendance_reward, 1);
    Mission::Save(true);
    const std::vector<ItemData> rewards = Attendance::ApplyTodayRewards();
    // Granted in the frame that marks the day as taken, so that no moment lies between the two.
    Item::Add("출석 보상", rewards);

    FillTrack(*m_listNormal, eAttendanceType::normal);
    FillTrack(*m_listContinuous, eAttendanceType::continuous);
    const int streak = Attendance::GetContinuousDay();
    // The cast avoids integer division: a streak of 6 fills 0.4 of the gauge, beside the text
    // 6/15.
    m_gaugeContinuous->SetFill(static_cast<float>(streak) / Attendance::MAX_CONTINUOUS_DAY);
    m_gaugeContinuous->SetText(Format("{0}/{1}", streak, Attendance::MAX_CONTINUOUS_DAY));

    // Later showings on the same day get no rewards, so the sequence is not started.
    if (!rewards.empty())
        StartSequence(ProcessReward(rewards));
}

// Takes the rewards by value because the sequence outlives Show, whose local vector is gone after
// the first wait.
Sequence PopupAttendance::ProcessReward(std::vector<ItemData> _rewards)
{
    // Has to come before the first wait, or the popup could be closed while the rewards are
    // pending.
    m_buttonOK->SetActive(false);
    co_await Wait::Until([this] { return IsReady(); });
    co_await Wait::Seconds(REWARD_DELAY);

    Make<PopupReward>().ShowGranted(Localize::Get(TEXT_ATTENDANCE_REWARDS), _rewards);
    m_buttonOK->SetActive(true);
    GameReportMgr::VMoneyChangeInfos(_rewards, eFlowType::in, eMoneyChangeType::event_reward, "Attendance");
}

void PopupAttendance::ClickBack()
{
    if (m_buttonOK->IsActiveSelf())
        Popup::ClickBack();
}

} // namespace Kel
