/*
 * Each admitted request pushes its caller's settling time on by one request's share of a second,
 * and one that would push it past the burst is refused at no cost.
 */
#include "server/http/RateLimiter.h"

namespace Kel::Server {

constexpr Time BURST = 5 * SECOND;

bool RateLimiter::Admit(const std::string& _caller, Time _now)
{
    if (m_perSecond == 0)
        return true;
    if (_now - m_sweptAt > BURST) {
        // A time already past counts as now below, so dropping it loses nothing.
        std::erase_if(m_settledAt, [&](const auto& _entry) { return _entry.second < _now; });
        m_sweptAt = _now;
    }

    double& settledAt = m_settledAt[_caller];
    const double next = std::max<double>(settledAt, _now) + static_cast<double>(SECOND) / m_perSecond;
    if (next > _now + BURST)
        return false;
    settledAt = next;
    return true;
}

} // namespace Kel::Server
