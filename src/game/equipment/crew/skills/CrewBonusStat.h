#pragma once

#include "game/core/BigInteger.h"
#include "game/data/Kinds.h"
#include "game/data/StatSums.h"
#include "game/data/Table.h"

namespace Kel {

/// A familiar type's level, which follows from the sum of its skills' levels, and the bonus for it. Ids are types.
class CrewBonusStat : public Table<CrewBonusStat> {
public:
    static constexpr std::string_view FILE_NAME = "CrewBonusStat.csv";

    struct Book {
        int id = 0;
        int crew_type = 0;
        std::string stat_type;
        float stat_lvup_val = 0;
        /// Skill levels to a familiar level.
        int lvup_need_exp = 0;
        KEL_FIELDS(id, crew_type, stat_type, stat_lvup_val, lvup_need_exp)
        eStatType statType = eStatType::none;
    };
    static void Derive(Book& _book);
    static void CheckBook(const Book& _book);

    static int GetLv(int _id);
    /// The skill levels beyond the last whole familiar level.
    static int GetExp(int _id);
    static BigInteger GetValue(int _id);
    static std::string GetDesc(int _id);
    static BigInteger GetStatValue(eStatType _statType);
    /// Those shares added up afresh from the records, which the cached ones must always equal.
    static StatTally SumRecords();
};

} // namespace Kel
