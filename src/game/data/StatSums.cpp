/*
 * Adds up bonuses by stat and reports the stats whose stored sums change to GameData::SetDirty.
 */
#include "game/data/StatSums.h"

#include "game/data/GameData.h"

namespace Kel {

void StatTally::Add(const StatTally& _other)
{
    for (const auto& [type, value] : _other.m_values)
        Add(type, value);
}

BigInteger StatTally::Get(eStatType _type) const
{
    const auto found = m_values.find(_type);
    return found == m_values.end() ? 0 : found->second;
}

StatSums& StatSums::operator=(const StatTally& _tally)
{
    // Marks the old stats while they are still known; one that the new tally lacks would be missed
    // by the second call.
    MarkStale();
    m_values = _tally;
    MarkStale();
    return *this;
}

void StatSums::Set(eStatType _type, BigInteger _value)
{
    m_values.Set(_type, std::move(_value));
    GameData::SetDirty(_type);
}

void StatSums::MarkStale() const
{
    for (const auto& [type, value] : m_values.GetValues())
        GameData::SetDirty(type);
}

} // namespace Kel
