#pragma once

#include "engine/core/Event.h"
#include "game/character/TableStats.h"
#include "game/data/Saved.h"
#include "game/data/StatSums.h"
#include "game/data/Table.h"

namespace Kel {

/// Kills earn experience for the weapon in hand, which the player turns into levels. The stats of all five masteries
/// count at once. Changes set IsDirty and leave the saving to the battle's timer.
class WeaponMastery : public Table<WeaponMastery>, public Saved<WeaponMastery> {
public:
    static constexpr std::string_view FILE_NAME = "WeaponMastery.csv";
    static constexpr std::string_view DB_TABLE_NAME = "WeaponMastery";

    struct Book {
        int weapon_type = 0;
        int lvup_exp_threshold = 0;
        std::string stat_type;
        float stat_lvup_val = 0;
        int max_lv = 0;
        KEL_FIELDS(weapon_type, lvup_exp_threshold, stat_type, stat_lvup_val, max_lv)

        eStatType statType = eStatType::none;
    };
    static void Derive(Book& _book) { _book.statType = ParseStatType(_book.stat_type); }
    static void CheckBook(const Book& _book) { ExpectStatType(_book.stat_type); }
    static const Book& GetBook(eEquipType _weaponType);

    struct Data {
        eEquipType id = eEquipType::none;
        BigInteger exp;
        int lv = 0;
        KEL_FIELDS(id, exp, lv)
    };
    struct State {
        std::map<eEquipType, Data> m_Datas;
        StatSums m_StatValues;
        Event<eEquipType> m_ExpChanged;
    };
    static std::vector<Data> ToRecord();
    static void FromRecord(const std::vector<Data>& _records);

    static Event<eEquipType>& ExpChanged();

    static Data Get(eEquipType _id);
    /// Holds the level to the maximum.
    static void Set(eEquipType _id, Data _data);

    static BigInteger GetExp(eEquipType _id) { return Get(_id).exp; }
    static void SetExp(eEquipType _id, const BigInteger& _exp);
    static void AddExp(eEquipType _id, const BigInteger& _exp) { SetExp(_id, GetExp(_id) + _exp); }
    /// What it takes to leave the level.
    static BigInteger GetNeedExp(eEquipType _id, int _lv);

    static int GetLv(eEquipType _id) { return Get(_id).lv; }
    static int GetHighestLv();
    static int GetMaxLv(eEquipType _id) { return GetBook(_id).max_lv; }
    static bool IsMaxLv(eEquipType _id) { return GetLv(_id) >= GetMaxLv(_id); }
    /// Tells the portrait frames and the missions.
    static void SetLv(eEquipType _id, int _lv);
    /// Spends the experience of one level. The caller makes sure that there is enough, and saves.
    static void AddLv(eEquipType _id);

    static BigInteger GetValue(eEquipType _id, int _lv) { return GetLinearStat(_lv, GetBook(_id).stat_lvup_val); }
    static BigInteger GetValue(eEquipType _id) { return GetValue(_id, GetLv(_id)); }
    static BigInteger GetStatValue(eStatType _statType);
    /// Those shares added up afresh from the records, which the cached ones must always equal.
    static StatTally SumRecords();

private:
    static void ResetStatValues();
};

} // namespace Kel
