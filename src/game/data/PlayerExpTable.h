#pragma once

#include "game/core/BigInteger.h"
#include "game/data/Table.h"

namespace Kel {

/// What each player level costs and grants. The number of rows is the highest level.
class PlayerExpTable : public Table<PlayerExpTable> {
public:
    static constexpr std::string_view FILE_NAME = "PlayerExpTable.csv";

    struct Book {
        int lv = 0;
        std::string need_exp;
        int add_stat_point = 0;
        KEL_FIELDS(lv, need_exp, add_stat_point)

        BigInteger intNeedExp;
    };
    static void Derive(Book& _book) { _book.intNeedExp = BigInteger::Parse(_book.need_exp); }

    /// Level 0 shares the first row.
    static const Book& GetBook(int _lv);
    /// Of the levels from 1 to _lv.
    static int64_t GetTotalStatPoint(int _lv);
};

} // namespace Kel
