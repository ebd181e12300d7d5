#pragma once

#include "game/data/Table.h"

namespace Kel {

/// The bonus of a paid summon. The bonus roll never gives hellfire, which has a roll of its own.
KEL_ENUM(eEquipGachaBoostType, none, boost, multiple_2, multiple_3, multiple_5, gold, hellfire, jackpot, max)

/// The odds of a paid summon's bonuses, in percent, by odds level + 1.
class EquipGachaBoost : public Table<EquipGachaBoost> {
public:
    static constexpr std::string_view FILE_NAME = "EquipGachaBoost.csv";

    struct Book {
        int id = 0;
        float boost_33_chance = 0;
        /// How many cards a boost raises, to which rank, and with how many stars.
        std::vector<int> boost_cnt;
        std::vector<float> boost_cnt_chance;
        std::vector<int> rank;
        std::vector<float> rank_chance;
        std::vector<int> star;
        std::vector<float> star_chance;
        float multiple_2_chance = 0;
        float multiple_3_chance = 0;
        float multiple_5_chance = 0;
        float gold_chance = 0;
        float jackpot_chance = 0;
        float hellfire_star_0 = 0;
        float hellfire_star_1 = 0;
        float hellfire_star_2 = 0;
        float hellfire_star_3 = 0;
        float hellfire_star_4 = 0;
        float hellfire_star_5 = 0;
        KEL_FIELDS(id, boost_33_chance, boost_cnt, boost_cnt_chance, rank, rank_chance, star, star_chance,
                   multiple_2_chance, multiple_3_chance, multiple_5_chance, gold_chance, jackpot_chance,
                   hellfire_star_0, hellfire_star_1, hellfire_star_2, hellfire_star_3, hellfire_star_4, hellfire_star_5)
    };
    static void CheckBook(const Book& _book);

    /// One or two stars only tease. From three on, the whole summon is drawn again that many times for nothing.
    struct Hellfire {
        int star = 0;
        int repeats = 0;
    };
    static constexpr Hellfire HELLFIRES[] = {{0, 0}, {1, 0}, {2, 0}, {3, 5}, {4, 10}, {5, 15}};

    static const Book& GetBook(int _id) { return GetNearestBook(_id); }
    static Hellfire GetRandomHellFire(int _id);
    /// Without _lvup, which says that some card can be raised, the boost's band gives nothing.
    static eEquipGachaBoostType GetRandomType(int _id, bool _lvup);
    // All three are 0 for a roll beyond the bands.
    static int GetRandomBoostCnt(int _id);
    static int GetRandomRank(int _id);
    static int GetRandomStar(int _id);
};

} // namespace Kel
