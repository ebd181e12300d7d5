#pragma once

#include "game/core/BigInteger.h"
#include "game/data/Kinds.h"

namespace Kel {

// Stats as the character's tables state them.

/// A cell as a stat; none for anything that is not the name of one.
eStatType ParseStatType(std::string_view _name);
/// For the packer: the cell is empty or names a stat.
void ExpectStatType(std::string_view _name);
/// The value of a stat that rises by the same number with every level.
BigInteger GetLinearStat(int64_t _lv, float _perLevel);
/// The stat's description with the number in green, or "None".
std::string DescribeStat(eStatType _statType, float _value);

} // namespace Kel
