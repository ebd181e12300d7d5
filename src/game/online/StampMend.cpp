#include "game/online/StampMend.h"

#include "engine/device/DeviceStore.h"
#include "engine/records/Format.h"
#include "game/core/DateTime.h"
#include "game/core/Settings.h"
#include "game/data/Saved.h"
#include "game/data/User.h"
#include "game/dungeons/mines/Mine.h"
#include "game/missions/day7/Day7Mission.h"
#include "game/missions/passes/QuestPass.h"
#include "game/online/NetworkMgr.h"
#include "game/online/ServerClock.h"
#include "game/summon/Summon.h"
#include "game/summon/store/Shop.h"

#include <algorithm>
#include <optional>
#include <sstream>

namespace Kel {

namespace {

/// A reading may come a moment behind the clock that ran on from the one before; a clock is set back by more.
constexpr int64_t LEAST_SET_BACK = DateTime::TICKS_PER_SECOND;
/// What the game knows of the boot (Boot): "id bootMicroseconds ticks move rebooted latest seam heldDay".
constexpr std::string_view BOOT_KEY = "ClockBoot";
constexpr int64_t TICKS_PER_MICROSECOND = DateTime::TICKS_PER_SECOND / 1'000'000;

/// The wall clock and the boot clock part by the second that a resume from suspension may round to, and a wall clock
/// that the network keeps right drifts from the boot clock by some parts in a hundred thousand: a thousandth of the
/// time run is far above that, and far below any setting that gains something.
bool IsMoved(int64_t _movedTicks, int64_t _ranMicroseconds)
{
    return std::abs(_movedTicks) > 2 * DateTime::TICKS_PER_SECOND + std::abs(_ranMicroseconds) / 1000 * 10;
}

/// What the game knows of the boot, kept in the device store as one text, so that a launch that ends before the records
/// are settled, quit at the title, killed or crashed, loses nothing of it.
struct Boot {
    /// The boot, and its moment at the last reading.
    ServerClock::Moment moment;
    /// The moves within the boot that were found before the records were settled, for them.
    int64_t move = 0;
    /// The boot's set-back is still to be found from the settled records.
    bool isRebooted = false;
    /// A boot that began behind the latest moment that the game knew: that moment, where the mend of the set-back put
    /// it, and the day of the last reset as that mend held it, if later; each moves with the clock. The boot took no
    /// time for the records, so that no span gained the time it really took; once a move takes the clock past that
    /// moment it did take time, whose midnights the days then pass (StampMend::MendDay).
    int64_t latest = 0;
    int64_t seam = 0;
    int64_t heldDay = 0;
};

Boot ReadBoot()
{
    Boot boot;
    int64_t ticks = 0;
    std::istringstream(DeviceStore::GetString(BOOT_KEY)) >> boot.moment.bootId >> boot.moment.bootMicroseconds >>
        ticks >> boot.move >> boot.isRebooted >> boot.latest >> boot.seam >> boot.heldDay;
    boot.moment.time = {ticks};
    return boot;
}

void WriteBoot(const Boot& _boot)
{
    // A device that tells no boot from another has each reading for a boot of its own.
    if (_boot.moment.bootId.empty())
        return;
    DeviceStore::SetString(BOOT_KEY, Format("{0} {1} {2} {3} {4} {5} {6} {7}", _boot.moment.bootId,
                                            _boot.moment.bootMicroseconds, _boot.moment.time.Ticks, _boot.move,
                                            _boot.isRebooted ? 1 : 0, _boot.latest, _boot.seam, _boot.heldDay));
}

/// How far the clock moved since the last reading within this boot, if the last reading shows it; nullopt when the
/// reading is the first of its boot. The reading becomes the boot's moment, so that what the two clocks drift apart
/// never adds up.
std::optional<int64_t> FindMove(Boot& _boot)
{
    const ServerClock::Moment reading = ServerClock::LastReading();
    const ServerClock::Moment anchor = std::exchange(_boot.moment, reading);
    if (reading.bootId.empty() || reading.bootId != anchor.bootId)
        return std::nullopt;
    const int64_t ran = reading.bootMicroseconds - anchor.bootMicroseconds;
    const int64_t moved = reading.time.Ticks - (anchor.time.Ticks + ran * TICKS_PER_MICROSECOND);
    return IsMoved(moved, ran) ? moved : 0;
}

/// Across a reboot: the profile's last moment in the game is stamped every second, so it is the latest time that the
/// game knew.
int64_t FindLatest()
{
    return std::max(User::Instance().offline_ticks, NetworkMgr::GetWithdrawTicks());
}

std::optional<StampMend> FindSetBack(int64_t _now)
{
    const int64_t latest = FindLatest();
    if (latest - _now < LEAST_SET_BACK)
        return std::nullopt;
    return StampMend{_now, latest - _now};
}

/// True when any record moved.
template <class... Systems>
bool MendAndSave(const StampMend& _mend)
{
    const auto mend = []<class System>(const StampMend& _each, System*) {
        if (!System::MendStamps(_each))
            return false;
        System::Save(true);
        return true;
    };
    return (mend(_mend, static_cast<Systems*>(nullptr)) + ...) > 0;
}

/// Mends the settled records for what the boot found, once.
void MendRecords(Boot& _boot)
{
    bool isMended = false;
    const auto mend = [&](const StampMend& _mend) {
        isMended |= MendAndSave<User, Summon, Shop, Mine, Day7Mission, QuestPass>(_mend);
    };
    const int64_t now = ServerClock::UtcTime().Ticks;
    // The set-back as the settled records show it, against the clock as it was before the moves since.
    if (std::exchange(_boot.isRebooted, false)) {
        const int64_t then = now - _boot.move;
        if (const std::optional<StampMend> setBack = FindSetBack(then)) {
            const int64_t latest = FindLatest();
            mend(*setBack);
            _boot.latest = latest;
            _boot.seam = then;
            _boot.heldDay = std::max(User::Instance().connect_ticks, then);
        }
    }
    if (const int64_t moved = std::exchange(_boot.move, 0)) {
        if (_boot.latest > 0) {
            _boot.seam += moved;
            _boot.heldDay += moved;
        }
        if (_boot.latest > 0 && _boot.seam > _boot.latest) {
            mend(StampMend::MovedPast(now, moved, _boot.latest, _boot.seam, _boot.heldDay));
            _boot.latest = _boot.seam = _boot.heldDay = 0;
        } else {
            mend(StampMend::Moved(now, moved));
        }
    }
    // What the screens that stand read of those records, such as the offers of the top bar, they read again.
    if (isMended)
        SaveBook::Replaced().Raise();
}

} // namespace

StampMend StampMend::Moved(int64_t _now, int64_t _moved)
{
    StampMend mend{_now, -_moved};
    mend.m_isMove = true;
    return mend;
}

StampMend StampMend::MovedPast(int64_t _now, int64_t _moved, int64_t _latest, int64_t _seam, int64_t _heldDay)
{
    StampMend mend = Moved(_now, _moved);
    mend.m_latest = _latest;
    mend.m_seam = _seam;
    mend.m_heldDay = _heldDay;
    return mend;
}

bool StampMend::IsClockTheDevice()
{
    return Settings::Get().serverUrl.empty();
}

void StampMend::MendMovedClock()
{
    MendMovedClock(NetworkMgr::IsGameScene());
}

void StampMend::MendMovedClock(bool _areRecordsSettled)
{
    if (!IsClockTheDevice())
        return;
    Boot boot = ReadBoot();
    if (const std::optional<int64_t> moved = FindMove(boot)) {
        if (*moved != 0) {
            NetworkMgr::MendWithdrawTicks(Moved(ServerClock::UtcTime().Ticks, *moved));
            boot.move += *moved;
        }
    } else {
        if (const std::optional<StampMend> setBack = FindSetBack(ServerClock::UtcTime().Ticks))
            NetworkMgr::MendWithdrawTicks(*setBack);
        boot = {.moment = boot.moment, .isRebooted = true};
    }
    if (_areRecordsSettled)
        MendRecords(boot);
    WriteBoot(boot);
}

bool StampMend::Mend(int64_t& _ticks) const
{
    if (m_isMove) {
        // 0 is a stamp never made.
        if (_ticks <= 0 || m_back == 0)
            return false;
        _ticks -= m_back;
        return true;
    }
    if (_ticks <= m_now)
        return false;
    _ticks = std::min(_ticks - m_back, m_now);
    return true;
}

bool StampMend::MendDay(int64_t& _ticks) const
{
    const bool isMoved = Mend(_ticks);
    // Only what the reboot's mend left there lies in the gap: what the boot stamped since is later.
    const bool isInGap = _ticks > m_latest && (_ticks <= m_seam || _ticks == m_heldDay);
    if (m_latest <= 0 || !isInGap)
        return isMoved;
    _ticks = m_latest;
    return true;
}

} // namespace Kel
