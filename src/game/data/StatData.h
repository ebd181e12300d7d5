#pragma once

#include "game/core/BigInteger.h"

#include <vector>

namespace Kel {

/// A stat bonus that grows with a level. Each level adds the step of the one before times the threshold, a percentage;
/// a threshold of 100, or of 0, adds the same every level.
struct StatData {
    static constexpr float LINEAR = 100;

    BigInteger base_val;
    BigInteger lvup_val;
    int lvup_threshold = 0;
    int64_t lv = 0;
    BigInteger value;

    /// From table numbers.
    void Set(int64_t _lv, double _baseValue, double _lvupValue, float _lvupThreshold);
    void SetLv(int64_t _lv);
    int64_t GetLv() const { return lv; }
    const BigInteger& GetValue() const { return value; }
    BigInteger GetValue(int64_t _lv) const { return CalcValue(_lv, base_val, lvup_val, lvup_threshold); }

    static BigInteger CalcValue(int64_t _lv, const BigInteger& _baseValue, const BigInteger& _lvupValue,
                                int _lvupThreshold);
    static BigInteger GetValue(int64_t _lv, double _baseValue, double _lvupValue, float _lvupThreshold);
    /// From "name,base,step|name,base,step".
    static void ToStatData(std::string_view _text, std::vector<StatData>& _datas);
};

} // namespace Kel
