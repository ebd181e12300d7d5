#pragma once

#include "game/battle/tables/WaveBook.h"

#include <cmath>

namespace Kel {

/// The row of a boss whose hit points come in lines, each longer than the last.
struct LineBossBook : WaveBook {
    int id = 0;
    int name_id = 0;
    /// Percent.
    float hp_inc_threshold = 0;

    BigInteger GetNextHp(const BigInteger& _hp) const { return _hp * std::lrint(hp_inc_threshold + 100) / 100; }
};

} // namespace Kel
