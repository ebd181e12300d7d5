#include "game/online/StampMend.h"

#include "game/core/DateTime.h"
#include "game/data/User.h"
#include "game/dungeons/mines/Mine.h"
#include "game/missions/day7/Day7Mission.h"
#include "game/missions/passes/QuestPass.h"
#include "game/online/NetworkMgr.h"
#include "game/online/ServerClock.h"
#include "game/summon/Summon.h"
#include "game/summon/store/Shop.h"

#include <algorithm>

namespace Kel {

namespace {

/// A reading may come a moment behind the clock that ran on from the one before; a clock is set back by more.
constexpr int64_t LEAST_SET_BACK = DateTime::TICKS_PER_SECOND;

template <class... Systems>
void MendAndSave(const StampMend& _mend)
{
    ((Systems::MendStamps(_mend) ? Systems::Save(true) : void()), ...);
}

} // namespace

void StampMend::MendSetBack()
{
    MendSetBack(NetworkMgr::IsGameScene());
}

void StampMend::MendSetBack(bool _areRecordsSettled)
{
    // The profile's last moment in the game is stamped every second, so it is the latest time that the game knew.
    const int64_t now = ServerClock::UtcTime().Ticks;
    const int64_t latest = std::max(User::Instance().offline_ticks, NetworkMgr::GetWithdrawTicks());
    if (latest - now < LEAST_SET_BACK)
        return;
    const StampMend mend{now, latest - now};
    NetworkMgr::MendWithdrawTicks(mend);
    if (_areRecordsSettled)
        MendAndSave<User, Summon, Shop, Mine, Day7Mission, QuestPass>(mend);
}

bool StampMend::Mend(int64_t& _ticks) const
{
    if (_ticks <= m_now)
        return false;
    _ticks = std::min(_ticks - m_back, m_now);
    return true;
}

} // namespace Kel
