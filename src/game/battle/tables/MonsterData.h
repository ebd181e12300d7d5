#pragma once

#include "game/core/BigInteger.h"

#include <vector>

namespace Kel {

/// One monster to be spawned.
struct MonsterData {
    static constexpr int BOSS_SIZE = 3;

    /// The name of its figure.
    std::string res_name;
    int size = 0;
    BigInteger atk;
    BigInteger hp;
    /// Seconds before each burst of strikes.
    float atk_delay_min = 0;
    float atk_delay_max = 0;
    /// Strikes in a burst.
    int atk_cnt_min = 0;
    int atk_cnt_max = 0;
    /// Both on the stat scale.
    BigInteger accuracy;
    BigInteger dodge;
    std::vector<int> skill_id;
    /// Attacks between two casts; 0 for never.
    int skill_cool = 0;
};

} // namespace Kel
