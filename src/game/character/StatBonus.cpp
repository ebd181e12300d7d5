/*
 * Keeps one growth system's stat values in a map, marking each changed stat dirty in GameData, and
 * holds helpers that read and describe stats from tables.
 */
#include "game/character/StatBonus.h"

#include "game/core/Global.h"
#include "game/core/Localize.h"
#include "game/data/GameData.h"
#include "game/data/Stat.h"

namespace Kel {

namespace {

constexpr int TEXT_NONE = 509;

} // namespace

BigInteger StatBonus::Get(eStatType _statType) const
{
    const auto value = m_values.find(_statType);
    return value == m_values.end() ? 0 : value->second;
}

void StatBonus::Set(eStatType _statType, BigInteger _value)
{
    m_values[_statType] = std::move(_value);
    // Marked after the value is stored, and even when the new value equals the old.
    GameData::SetDirty(_statType);
}

void StatBonus::Clear()
{
    // The marks need the keys, so they come before the map is emptied.
    for (const auto& [statType, value] : m_values)
        GameData::SetDirty(statType);
    m_values.clear();
}

BigInteger StatBonus::Linear(int64_t _lv, float _perLevel)
{
    // Converts one level's number first, so the result is an exact multiple of it.
    return Stat::ConvertStatValue(_perLevel) * _lv;
}

std::string StatBonus::Describe(eStatType _statType, float _value)
{
    if (_statType == eStatType::none)
        return Localize::Get(TEXT_NONE);
    return Global::ReplaceRichTextColorGreen(Stat::GetDesc(_statType), Format("{0:0.##}", _value));
}

eStatType ParseStatType(std::string_view _name)
{
    return ParseEnum<eStatType>(Trim(_name)).value_or(eStatType::none);
}

void ExpectStatType(std::string_view _name)
{
    // An unknown name also parses to none, so the empty cell is let through separately.
    TableInfo::Expect(_name.empty() || ParseStatType(_name) != eStatType::none, "the name of a stat");
}

} // namespace Kel
