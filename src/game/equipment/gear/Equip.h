#pragma once

#include "engine/core/Event.h"
#include "game/core/BigInteger.h"
#include "game/data/Kinds.h"
#include "game/data/RecordMap.h"
#include "game/data/Saved.h"
#include "game/data/StatData.h"
#include "game/data/StatSums.h"
#include "game/data/Table.h"

namespace Kel {

/// The weapons and accessories. An item's id is its type times 100 plus its place in the type's merge chain. Once
/// obtained it stays owned, even with no copy left. Nothing here saves: callers do. Changes set IsDirty, by which the
/// battle, whose drops add copies without saving, knows to save them.
class Equip : public Table<Equip>, public Saved<Equip> {
public:
    static constexpr std::string_view FILE_NAME = "Equip.csv";
    static constexpr std::string_view DB_TABLE_NAME = "Equip";
    static constexpr int TYPE_OFFSET = 100;
    static constexpr int OWN_GROUP_CNT = 3;

    struct Book {
        int id = 0;
        int name_id = 0;
        std::string res_name;
        int rank = 0;
        int star = 0;
        int max_lv = 0;
        int merge_cnt = 0;
        std::string mount_stat_type, own_stat_type_1, own_stat_type_2, own_stat_type_3;
        float mount_stat_base_val = 0, mount_stat_add_val = 0, mount_stat_add_threshold = 0;
        float own_stat_base_val_1 = 0, own_stat_add_val_1 = 0, own_stat_add_threshold_1 = 0;
        float own_stat_base_val_2 = 0, own_stat_add_val_2 = 0, own_stat_add_threshold_2 = 0;
        float own_stat_base_val_3 = 0, own_stat_add_val_3 = 0, own_stat_add_threshold_3 = 0;
        KEL_FIELDS(id, name_id, res_name, rank, star, max_lv, merge_cnt, mount_stat_type, mount_stat_base_val,
                   mount_stat_add_val, mount_stat_add_threshold, own_stat_type_1, own_stat_base_val_1,
                   own_stat_add_val_1, own_stat_add_threshold_1, own_stat_type_2, own_stat_base_val_2,
                   own_stat_add_val_2, own_stat_add_threshold_2, own_stat_type_3, own_stat_base_val_3,
                   own_stat_add_val_3, own_stat_add_threshold_3)
        std::vector<eStatType> arr_mount_statType;
        std::array<std::vector<eStatType>, OWN_GROUP_CNT> arr_own_statType;
    };
    using Books = OrderedMap<int, Book>;
    static void Derive(Book& _book);
    static void CheckBook(const Book& _book);

    struct Data {
        int id = 0;
        int lv = 0;
        int64_t cnt = 0;
        KEL_FIELDS(id, lv, cnt)
    };
    /// The first two are indexed by eEquipType.
    struct SaveData {
        std::vector<bool> is_opens;
        std::vector<int> mount_ids;
        std::vector<Data> datas;
        KEL_FIELDS(is_opens, mount_ids, datas)
    };
    struct State {
        std::vector<bool> isOpens;
        std::vector<int> mountIds;
        RecordMap<Data> m_Datas;
        StatSums m_StatValues;
        Event<eEquipType> m_TypeOpened;
        Event<int> m_CountChanged;
    };
    static SaveData ToRecord();
    static void FromRecord(const SaveData& _record);
    static void Clear();

    /// Stats that all get the same value.
    struct StatGroup {
        std::vector<eStatType> types;
        StatData data;
    };
    using Rewards = OrderedMap<eItemType, BigInteger>;

    // Clear drops the listeners of both.
    static Event<eEquipType>& TypeOpened();
    static Event<int>& CountChanged();

    // The catalogue

    /// An empty row for an unknown id.
    static const Book& GetBook(int _id);
    /// The type's merge chain.
    static std::vector<int> GetListIds(eEquipType _type);
    /// 0 when there is no such item.
    static int GetId(eEquipType _type, int _rank, int _star);
    static int GetRandom(eEquipType _type, int _rank, int _star) { return GetId(_type, _rank, _star); }
    static eEquipType GetEquipType(int _id) { return static_cast<eEquipType>(_id / TYPE_OFFSET); }
    /// From 1; it also selects the weapon's look.
    static int GetOrder(int _id) { return _id % TYPE_OFFSET; }
    /// The end of its chain, which merges into runes.
    static bool IsLast(int _id);
    static std::string GetTypeName(eEquipType _type);
    static std::string GetName(int _id);
    static std::string GetRankAndName(int _id);

    // Owning and mounting

    static bool IsOpen(int _id);
    static int64_t GetCount(int _id);
    static void SetCount(int _id, int64_t _count);
    /// A gain is reported to the missions of the item's rank.
    static void AddCount(int _id, int64_t _delta);

    static bool IsOpenEquipType(eEquipType _type);
    static void SetOpenEquipType(eEquipType _type);
    static int CountLockedWeaponTypes();
    /// 0 for an empty slot.
    static int GetMountID(eEquipType _type);
    /// Takes any id. The slot counts while its type is open and the item is owned.
    static void SetMountID(eEquipType _type, int _id);
    static bool IsMounted(int _id);

    // Stats, levels and merging (Equip.Growth.cpp)

    static StatGroup GetMountStatData(int _id);
    /// These count for every owned item, mounted or not.
    static std::array<StatGroup, OWN_GROUP_CNT> GetOwnStatData(int _id);
    static BigInteger GetStatValue(eStatType _statType);
    /// Those shares added up afresh from the records, which the cached ones must always equal.
    static StatTally SumRecords();

    static int GetLv(int _id);
    /// With what the treasures add.
    static int GetMaxLv(int _id);
    static bool IsMaxLv(int _id) { return GetLv(_id) >= GetMaxLv(_id); }
    /// Stores no more than the maximum.
    static void SetLv(int _id, int _lv);
    static void AddLv(int _id, int _delta) { SetLv(_id, GetLv(_id) + _delta); }
    static BigInteger GetLvupGrowthStone(int _id);

    static int64_t GetEnableMergeCount(int _id);
    /// False, with nothing changed, when the copies are too few. Runes are added to _rewards for the caller to grant.
    static bool Merge(int _id, int64_t _mergeCnt, Rewards& _rewards);

private:
    /// Gives the chosen weapon type its first item, and fills the empty weapon slots.
    static void CheckBaseWeapon();
    static void ResetStatValue();
};

} // namespace Kel
