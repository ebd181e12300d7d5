/*
 * Computes stat bonuses by level in fixed point. Set converts the table numbers before it calls
 * SetLv, which stores the value for that level from the base, step and threshold then in place.
 */
#include "game/data/StatData.h"

#include "game/core/Math.h"
#include "game/data/Stat.h"

namespace Kel {

void StatData::Set(int64_t _lv, double _baseValue, double _lvupValue, float _lvupThreshold)
{
    base_val = Stat::ConvertStatValue(_baseValue);
    lvup_val = Stat::ConvertStatValue(_lvupValue);
    // A threshold of 100 becomes 100000, which equals PERCENTAGE_UNIT and so selects linear growth
    // in CalcValue.
    lvup_threshold = static_cast<int>(std::lrint(_lvupThreshold * Stat::BASE_MULTIPLY_UNIT));
    SetLv(_lv);
}

void StatData::SetLv(int64_t _lv)
{
    lv = _lv;
    value = GetValue(_lv);
}

BigInteger StatData::CalcValue(int64_t _lv, const BigInteger& _baseValue, const BigInteger& _lvupValue,
                               int _lvupThreshold)
{
    // Linear growth: base 5000 and step 200 at level 10 give 7000.
    if (_lvupThreshold <= 0 || _lvupThreshold == Stat::PERCENTAGE_UNIT)
        return _baseValue + _lvupValue * _lv;
    return _baseValue + Math::GeometricSequenceSumEx(_lvupValue, _lvupThreshold, Stat::PERCENTAGE_UNIT, _lv);
}

BigInteger StatData::GetValue(int64_t _lv, double _baseValue, double _lvupValue, float _lvupThreshold)
{
    StatData data;
    data.Set(_lv, _baseValue, _lvupValue, _lvupThreshold);
    return data.value;
}

void StatData::ToStatData(std::string_view _text, std::vector<StatData>& _datas)
{
    _datas.clear();
    for (const std::string_view entry : Split(_text, "|")) {
        StatData& data = _datas.emplace_back();
        if (_text.empty())
            return;
        const std::vector<std::string_view> fields = Split(entry, ",");
        // The name in field 0 is not read. The threshold stays 0, which means linear growth, and
        // value stays unset until SetLv runs.
        data.base_val = Stat::ConvertStatValue(ParseDouble(fields.at(1)));
        data.lvup_val = Stat::ConvertStatValue(ParseDouble(fields.at(2)));
    }
}

} // namespace Kel
