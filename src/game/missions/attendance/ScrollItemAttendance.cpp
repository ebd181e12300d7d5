/*
 * Draws one attendance day with its title, reward and check mark. Set stores the id that Refresh
 * reads, so Refresh can later update the mark alone.
 */
#include "game/missions/attendance/ScrollItemAttendance.h"

#include "engine/records/Format.h"
#include "game/core/Localize.h"
#include "game/missions/attendance/Attendance.h"

namespace Kel {

KEL_COMPONENT(ScrollItemAttendance)

namespace {

constexpr int TEXT_DAY = 95;

} // namespace

void ScrollItemAttendance::Set(int _id)
{
    ID = _id;
    m_TextTitle->Set(Localize::Get(TEXT_DAY, Attendance::GetBook(_id).day));
    m_ItemCard->Set(Attendance::GetRewardItem(_id));
    Refresh();
}

void ScrollItemAttendance::Refresh()
{
    const Attendance::Book& book = Attendance::GetBook(ID);
    const bool isNormal = book.type == static_cast<int>(eAttendanceType::normal);
    // Streak marks follow what has been paid and not the current streak day, so they remain after
    // a restart.
    m_checkMark->SetActive(isNormal ? Attendance::IsDayRewarded(book.day)
                                    : Attendance::IsContinuousDayRewarded(book.day));
}

} // namespace Kel
