#pragma once

#include "game/core/BigInteger.h"
#include "game/data/Table.h"

namespace Kel {

/// The growth stones that a level of equipment costs. Row k prices the step to level k; the last row repeats.
class EquipLvupPrice : public Table<EquipLvupPrice> {
public:
    static constexpr std::string_view FILE_NAME = "EquipLvupPrice.csv";

    struct Book {
        int lv = 0;
        BigInteger normal_1, normal_2, normal_3, normal_4;
        BigInteger advance_1, advance_2, advance_3, advance_4;
        BigInteger rare_1, rare_2, rare_3, rare_4;
        BigInteger epic_1, epic_2, epic_3, epic_4;
        BigInteger legend_1, legend_2, legend_3, legend_4;
        BigInteger myth_1, myth_2, myth_3, myth_4;
        BigInteger ultimate;
        KEL_FIELDS(lv, normal_1, normal_2, normal_3, normal_4, advance_1, advance_2, advance_3, advance_4, rare_1,
                   rare_2, rare_3, rare_4, epic_1, epic_2, epic_3, epic_4, legend_1, legend_2, legend_3, legend_4,
                   myth_1, myth_2, myth_3, myth_4, ultimate)
    };

    static const Book& GetBook(int _lv);
    /// Of the step from _lv to the next.
    static BigInteger GetPrice(int _rank, int _star, int _lv);
};

} // namespace Kel
