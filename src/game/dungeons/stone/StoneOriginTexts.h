#pragma once

#include <string>

namespace Kel {

/// "Tier 4"
std::string DescribeStoneTier(int _lv);
/// "Damage 20%", for having cleared that level.
std::string DescribeStoneBonus(int _type, int _lv);

} // namespace Kel
