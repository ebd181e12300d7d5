#include "game/data/StatSums.h"

#include "game/data/GameData.h"

namespace Kel {

StatSums& StatSums::operator=(const StatSums& _other)
{
    MarkStale();
    m_values = _other.m_values;
    MarkStale();
    return *this;
}

void StatSums::Set(eStatType _type, BigInteger _value)
{
    m_values[_type] = std::move(_value);
    GameData::SetDirty(_type);
}

BigInteger StatSums::Get(eStatType _type) const
{
    const auto found = m_values.find(_type);
    return found == m_values.end() ? 0 : found->second;
}

void StatSums::MarkStale() const
{
    for (const auto& [type, value] : m_values)
        GameData::SetDirty(type);
}

} // namespace Kel
