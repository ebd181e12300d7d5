#pragma once

#include "game/core/BigInteger.h"
#include "game/data/Kinds.h"

#include <map>

namespace Kel {

/// What one growth system adds to the stat totals. Every change marks the totals that it touches as stale.
class StatBonus {
public:
    /// 0 for a stat that the system does not grant.
    BigInteger Get(eStatType _statType) const;
    void Set(eStatType _statType, BigInteger _value);
    void Add(eStatType _statType, const BigInteger& _value) { Set(_statType, Get(_statType) + _value); }
    void Clear();

    /// The value of a stat that rises by the same table number with every level.
    static BigInteger Linear(int64_t _lv, float _perLevel);
    /// The description of a table's stat with the number in green, or "None".
    static std::string Describe(eStatType _statType, float _value);

private:
    std::map<eStatType, BigInteger> m_values;
};

/// A table's cell as a stat; none for anything that is not the name of one.
eStatType ParseStatType(std::string_view _name);
/// For the packer: the cell is empty or names a stat.
void ExpectStatType(std::string_view _name);

} // namespace Kel
