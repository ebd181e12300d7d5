#pragma once

#include "game/core/BigInteger.h"
#include "game/data/Kinds.h"

namespace Kel {

/// What one growth system adds to each stat. Fill a new one and assign it: the assignment marks the totals of the old
/// stats and of the new ones stale.
class StatSums {
public:
    StatSums() = default;
    StatSums(const StatSums&) = default;
    StatSums& operator=(const StatSums& _other);

    void Add(eStatType _type, const BigInteger& _value) { m_values[_type] += _value; }
    /// 0 for a stat that nothing was added to.
    BigInteger Get(eStatType _type) const;

private:
    void MarkStale() const;

    std::map<eStatType, BigInteger> m_values;
};

} // namespace Kel
