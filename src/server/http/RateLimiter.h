#pragma once

#include "server/support/Time.h"

#include <unordered_map>

namespace Kel::Server {

/// Lets each caller make so many requests a second, and save up for a burst of five seconds' worth.
class RateLimiter {
public:
    /// 0 sets no limit.
    explicit RateLimiter(int _perSecond) : m_perSecond(_perSecond) {}

    bool Admit(const std::string& _caller, Time _now);

private:
    int m_perSecond;
    /// When each caller will have paid off its requests, in milliseconds.
    std::unordered_map<std::string, double> m_settledAt;
    Time m_sweptAt = 0;
};

} // namespace Kel::Server
