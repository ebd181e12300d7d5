#pragma once

#include "game/core/BigInteger.h"
#include "game/data/Kinds.h"
#include "game/data/Table.h"

namespace Kel {

/// The names and texts of the stats. A stat value is its table number times 1000, so 1 % is 1000.
class Stat : public Table<Stat> {
public:
    static constexpr std::string_view FILE_NAME = "Stat.csv";
    static constexpr int BASE_MULTIPLY_UNIT = 1000;
    static constexpr int PERCENTAGE_UNIT = 100000;

    struct Book {
        std::string type;
        int name_id = 0;
        int desc_id = 0;
        KEL_FIELDS(type, name_id, desc_id)
    };
    using Books = OrderedMap<eStatType, Book>;
    static void AddBook(Books& _books, Book _book);
    static void CheckBook(const Book& _book);

    /// An empty row for a key without one.
    static const Book& GetBook(eStatType _statType);
    static std::string GetName(eStatType _statType);
    /// With "{0}" for the value.
    static std::string GetDesc(eStatType _statType);
    static std::string GetDesc(eStatType _statType, const BigInteger& _val);

    /// An amount, where the other stats are percentages.
    static bool IsFlat(eStatType _statType);
    /// The quotient with the decimals that it needs: "1.05".
    static std::string ToString(const BigInteger& _value, int64_t _div);
    /// "1,234" or "5.5%".
    static std::string ToString(eStatType _statType, const BigInteger& _value);
    static std::string ToStringFloat(eStatType _statType, float _value);
    /// Cuts the fraction off, so a float 0.7 gives 699.
    static BigInteger ConvertStatValue(double _val);
};

} // namespace Kel
