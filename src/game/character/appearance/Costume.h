#pragma once

#include "game/character/TableStats.h"
#include "game/data/RecordMap.h"
#include "game/data/Saved.h"
#include "game/data/StatSums.h"
#include "game/data/Table.h"

namespace Kel {

/// The hero's outfits. An id is the weapon type times 100 plus a number from 1, and number 1 is always owned. Each
/// weapon has one costume in use, for its mount stat, and one worn as its skin; every owned one grants its own stat.
/// Callers save.
class Costume : public Table<Costume>, public Saved<Costume> {
public:
    static constexpr std::string_view FILE_NAME = "Costume.csv";
    static constexpr std::string_view DB_TABLE_NAME = "Costume";
    /// The costumes of one weapon.
    static constexpr int TYPE_OFFSET = 6;

    struct Book {
        int id = 0;
        std::string name_ko;
        eEquipType type = eEquipType::none;
        int name_id = 0;
        std::string own_stat_type;
        float own_stat_val = 0;
        std::string mount_stat_type;
        float mount_stat_val = 0;
        /// A currency, or "INAPP" for the store's product iap_table_id.
        std::string price_type;
        int price_amount = 0;
        std::string iap_table_id;
        KEL_FIELDS(id, name_ko, type, name_id, own_stat_type, own_stat_val, mount_stat_type, mount_stat_val, price_type,
                   price_amount, iap_table_id)

        eStatType ownStatType = eStatType::none;
        BigInteger intOwnStatVal;
        eStatType mountStatType = eStatType::none;
        BigInteger intMountStatVal;
        eItemType priceType = eItemType::none;
    };
    using Books = OrderedMap<int, Book>;
    static void Derive(Book& _book);
    static void CheckBook(const Book& _book);

    struct Data {
        int id = 0;
        bool is_open = false;
        KEL_FIELDS(id, is_open)
    };
    struct SaveData {
        /// By weapon type.
        std::vector<int> skin_ids;
        std::vector<int> used_ids;
        std::vector<Data> datas;
        KEL_FIELDS(skin_ids, used_ids, datas)
    };
    struct State {
        std::vector<int> m_skinIds;
        std::vector<int> m_usedIds;
        RecordMap<Data> m_Datas;
        StatSums m_OwnStatValues;
        StatSums m_MountStatValues;
    };
    static SaveData ToRecord();
    static void FromRecord(const SaveData& _record);
    static void Clear() { FromRecord({}); }

    static int GetBaseID(eEquipType _weaponType) { return ToInt(_weaponType) * 100 + 1; }
    static int GetOrder(int _id) { return _id % 100; }
    /// The place among all costumes from 0, weapon by weapon.
    static int GetIndex(int _id) { return (ToInt(GetBook(_id).type) - 1) * TYPE_OFFSET + GetOrder(_id) - 1; }
    /// The portrait that shows the costume.
    static int GetPortraitID(int _id);
    static std::vector<int> GetList(eEquipType _weaponType);
    static bool IsPriceTypeInapp(int _id) { return GetBook(_id).price_type == "INAPP"; }
    static std::string GetOwnDesc(int _id);
    static std::string GetMountDesc(int _id);

    static Data Get(int _id);
    static bool IsOpen(int _id) { return Get(_id).is_open; }
    static void SetOpen(int _id, bool _isOpen);

    // The caller makes sure that the costume is owned.
    static int GetSkinID(eEquipType _weaponType);
    static void SetSkinID(eEquipType _weaponType, int _id);
    static int GetUsedID(eEquipType _weaponType);
    static void SetUsedID(eEquipType _weaponType, int _id);

    static BigInteger GetStatValue(eStatType _statType);
    /// Those shares added up afresh from the records, which the cached ones must always equal.
    static StatTally SumRecords();

private:
    static StatTally SumMountStats();
    static void ResetOwnStatValue();
    static void ResetMountStatValue();
};

} // namespace Kel
