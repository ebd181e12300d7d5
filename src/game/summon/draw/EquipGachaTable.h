#pragma once

#include "game/data/Table.h"

namespace Kel {

/// The odds of one drawn piece of equipment, in percent, by odds level + 1.
class EquipGachaTable : public Table<EquipGachaTable> {
public:
    static constexpr std::string_view FILE_NAME = "EquipGachaTable.csv";

    struct Book {
        int lv = 0;
        float r1 = 0, r2 = 0, r3 = 0, r4 = 0, r5 = 0, r6 = 0;
        float s1 = 0, s2 = 0, s3 = 0, s4 = 0;
        KEL_FIELDS(lv, r1, r2, r3, r4, r5, r6, s1, s2, s3, s4)
    };
    struct Probability {
        std::vector<float> rank_chance;
        std::vector<float> star_chance;
    };
    using Books = OrderedMap<int, Probability>;
    static void AddBook(Books& _books, const Book& _book);
    static void CheckBook(const Book& _book);

    /// The nearest row, or the first where a key is missing.
    static const Probability& GetBook(int _lv);
    static void GetRandom(int _lv, int& _rank, int& _star);

    /// For the packer.
    static void ExpectHundredPercent(const std::vector<float>& _chances);
};

} // namespace Kel
