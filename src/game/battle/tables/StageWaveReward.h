/*
 * Holds the odds, amounts and multipliers of a stage's treasure. A draw uses two independent lists
 * of percentages: the first chooses the kind of treasure, the second a factor for its amount. Both
 * work by position, so parallel lists have to keep the same order.
 */
#pragma once

#include "game/data/ItemData.h"
#include "game/data/Table.h"

namespace Kel {

/// The treasure box after a stage's tenth wave, by stage.
class StageWaveReward : public Table<StageWaveReward> {
public:
    static constexpr std::string_view FILE_NAME = "StageWaveReward.csv";
    // Positions here index drop_chance and dropItemAmounts, so a change of order has to be made in
    // Derive and in the table's chances as well.
    static constexpr std::array DROP_ITEM_TYPES{eItemType::gold,        eItemType::dia,       eItemType::ruby,
                                                eItemType::scythe_soul, eItemType::claw_soul, eItemType::hammer_soul,
                                                eItemType::wing_soul,   eItemType::gun_soul,  eItemType::growth_stone,
                                                eItemType::exp};

    struct Book {
        int id = 0;
        /// A percentage for each of DROP_ITEM_TYPES.
        std::vector<int> drop_chance;
        BigInteger drop_gold;
        BigInteger drop_dia;
        BigInteger drop_opal;
        BigInteger drop_weapon_soul_1;
        BigInteger drop_weapon_soul_2;
        BigInteger drop_weapon_soul_3;
        BigInteger drop_weapon_soul_4;
        BigInteger drop_weapon_soul_5;
        BigInteger drop_growth_stone;
        BigInteger drop_exp;
        std::vector<int> muliple_val;
        // The percentage at a position belongs to the factor at the same position in muliple_val,
        // which may be longer but not shorter.
        std::vector<int> multiple_chance;
        KEL_FIELDS(id, drop_chance, drop_gold, drop_dia, drop_opal, drop_weapon_soul_1, drop_weapon_soul_2,
                   drop_weapon_soul_3, drop_weapon_soul_4, drop_weapon_soul_5, drop_growth_stone, drop_exp, muliple_val,
                   multiple_chance)

        std::array<BigInteger, DROP_ITEM_TYPES.size()> dropItemAmounts;
    };
    static void Derive(Book& _book);
    // Also compares this table's row count with that of Stage.
    static void CheckBook(const Book& _book);

    /// Draws the treasure, and answers its position in DROP_ITEM_TYPES.
    static int GetRewardItem(int _id, eItemType& _itemType, BigInteger& _itemAmount);
};

} // namespace Kel
