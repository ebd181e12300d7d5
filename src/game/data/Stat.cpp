/*
 * Keeps the stat rows by their parsed type and converts between table numbers, fixed-point values
 * and display text. IsFlat decides in both formatters whether a value reads as an amount or a
 * percentage.
 */
#include "game/data/Stat.h"

#include "engine/records/Format.h"
#include "game/core/Localize.h"

namespace Kel {

KEL_TABLE(Stat)

void Stat::AddBook(Books& _books, Book _book)
{
    // A row whose type does not parse is left out of the books.
    if (const std::optional<eStatType> type = ParseEnum<eStatType>(_book.type))
        _books.Add(*type, std::move(_book));
}

void Stat::CheckBook(const Book& _book)
{
    FromText<eStatType>(_book.type);
}

const Stat::Book& Stat::GetBook(eStatType _statType)
{
    return GetBooks().Get(_statType);
}

std::string Stat::GetName(eStatType _statType)
{
    return Localize::Get(GetBook(_statType).name_id);
}

std::string Stat::GetDesc(eStatType _statType)
{
    return Localize::Get(GetBook(_statType).desc_id);
}

std::string Stat::GetDesc(eStatType _statType, const BigInteger& _val)
{
    return Format(GetDesc(_statType), ToString(_val, BASE_MULTIPLY_UNIT));
}

bool Stat::IsFlat(eStatType _statType)
{
    using enum eStatType;
    constexpr std::array FLAT{atk, hp, hp_recovery, mp, mp_recovery, accuracy, dodge};
    return std::find(FLAT.begin(), FLAT.end(), _statType) != FLAT.end();
}

std::string Stat::ToString(const BigInteger& _value, int64_t _div)
{
    // With the sign taken off first, quotient and remainder are not negative, so no digit below
    // brings a minus of its own.
    if (_value < 0)
        return "-" + ToString(-_value, _div);

    std::string text = (_value / _div).ToString();
    int64_t rest = (_value % _div).ToLong();
    if (rest != 0)
        text += '.';
    // Writes one decimal per step and stops once nothing is left, so no trailing zeros appear. For
    // 1050 and 1000 the rest is 50: place 100 gives 0, place 10 gives 5, hence "1.05". The places
    // are decimal only if _div is a power of ten.
    for (int64_t place = _div / 10; rest != 0 && place > 0; place /= 10) {
        text += std::to_string(rest / place);
        rest %= place;
    }
    return text;
}

std::string Stat::ToString(eStatType _statType, const BigInteger& _value)
{
    // A flat value loses its fraction, so 1234567 shows as "1,234".
    return IsFlat(_statType) ? Format("{0:#,#0}", _value / BASE_MULTIPLY_UNIT)
                             : Format("{0}%", ToString(_value, BASE_MULTIPLY_UNIT));
}

std::string Stat::ToStringFloat(eStatType _statType, float _value)
{
    return Format(IsFlat(_statType) ? "{0:0.##}" : "{0:0.##}%", _value);
}

BigInteger Stat::ConvertStatValue(double _val)
{
    return BigInteger::FromDouble(_val * BASE_MULTIPLY_UNIT);
}

} // namespace Kel
