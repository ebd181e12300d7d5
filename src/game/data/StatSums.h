#pragma once

#include "game/core/BigInteger.h"
#include "game/data/Kinds.h"

#include <map>

namespace Kel {

/// What one growth system adds to each stat. Every change marks the totals that it touches stale: an assignment those
/// of the old stats and of the new ones.
class StatSums {
public:
    StatSums() = default;
    StatSums(const StatSums&) = default;
    StatSums& operator=(const StatSums& _other);

    void Set(eStatType _type, BigInteger _value);
    void Add(eStatType _type, const BigInteger& _value) { Set(_type, Get(_type) + _value); }
    /// 0 for a stat that nothing was added to.
    BigInteger Get(eStatType _type) const;

private:
    void MarkStale() const;

    std::map<eStatType, BigInteger> m_values;
};

} // namespace Kel
