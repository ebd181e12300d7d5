#pragma once

#include "game/data/Kinds.h"

#include <map>
#include <string>

namespace Kel {

/// Compares every cached stat total with a fresh sum after each step, and logs an error for each that differs, once for
/// each wrong number. It leaves the totals as they are.
class StatCheck {
public:
    void Run();

    /// Summing the sources from their records costs more than a step, so it is done at every tenth; the shares that
    /// the sources keep are summed at the others. A share that a source failed to work out again stays wrong till then.
    static constexpr int STEPS_PER_RECORDS = 10;

private:
    std::map<eStatType, std::string> m_told;
    int m_steps = 0;
};

} // namespace Kel
