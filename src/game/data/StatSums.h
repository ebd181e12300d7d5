#pragma once

#include "game/core/BigInteger.h"
#include "game/data/Kinds.h"

#include <map>

namespace Kel {

/// What one growth system adds to each stat, as it is being added up. Changing it marks nothing.
class StatTally {
public:
    void Set(eStatType _type, BigInteger _value) { m_values[_type] = std::move(_value); }
    void Add(eStatType _type, const BigInteger& _value) { m_values[_type] += _value; }
    void Add(const StatTally& _other);
    /// 0 for a stat that nothing was added to.
    BigInteger Get(eStatType _type) const;
    const std::map<eStatType, BigInteger>& GetValues() const { return m_values; }

private:
    std::map<eStatType, BigInteger> m_values;
};

/// What one growth system adds to each stat, kept for the totals. Every change marks the totals that it touches stale:
/// an assignment those of the old stats and of the new ones.
class StatSums {
public:
    StatSums() = default;
    StatSums(const StatSums&) = default;
    StatSums& operator=(const StatSums& _other) { return *this = _other.m_values; }
    StatSums& operator=(const StatTally& _tally);

    void Set(eStatType _type, BigInteger _value);
    void Add(eStatType _type, const BigInteger& _value) { Set(_type, Get(_type) + _value); }
    /// 0 for a stat that nothing was added to.
    BigInteger Get(eStatType _type) const { return m_values.Get(_type); }

private:
    void MarkStale() const;

    StatTally m_values;
};

} // namespace Kel
