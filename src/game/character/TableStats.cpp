/*
 * Reads and describes the stats named in table cells, for tables such as the costumes'.
 */
#include "game/character/TableStats.h"

#include "game/core/Global.h"
#include "game/core/Localize.h"
#include "game/data/Stat.h"

namespace Kel {

namespace {

constexpr int TEXT_NONE = 509;

} // namespace

eStatType ParseStatType(std::string_view _name)
{
    // Spaces around the name don't matter, and a failed parse becomes none instead of an error.
    return ParseEnum<eStatType>(Trim(_name)).value_or(eStatType::none);
}

void ExpectStatType(std::string_view _name)
{
    TableInfo::Expect(_name.empty() || ParseStatType(_name) != eStatType::none, "the name of a stat");
}

BigInteger GetLinearStat(int64_t _lv, float _perLevel)
{
    return Stat::ConvertStatValue(_perLevel) * _lv;
}

std::string DescribeStat(eStatType _statType, float _value)
{
    // A row without a stat has no description to fill in, so its number is ignored.
    if (_statType == eStatType::none)
        return Localize::Get(TEXT_NONE);
    return Global::ReplaceRichTextColorGreen(Stat::GetDesc(_statType), Format("{0:0.##}", _value));
}

} // namespace Kel
