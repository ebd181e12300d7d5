#pragma once

#include "game/character/TableStats.h"
#include "game/data/Saved.h"
#include "game/data/StatData.h"
#include "game/data/StatSums.h"
#include "game/data/Table.h"

namespace Kel {

/// The collection of classes. Every class that was ever owned grants its own stats, even with no copy left, and the
/// mounted one its mount stats besides. Callers save and report.
class PlayerClass : public Table<PlayerClass>, public Saved<PlayerClass> {
public:
    static constexpr std::string_view FILE_NAME = "PlayerClass.csv";
    static constexpr std::string_view DB_TABLE_NAME = "PlayerClass";
    /// The copies that make one of the next class.
    static constexpr int MERGE_OFFSET_COUNT = 5;
    /// The classes that the odds of the summon have lines for.
    static constexpr int MAX_LISTED_CNT = 20;

    struct Book {
        int id = 0;
        int name_id = 0;
        int rank = 0;
        int star = 0;
        int max_lv = 0;
        /// In percent.
        float gacha_chance = 0;
        std::vector<std::string> mount_stat_type;
        float mount_stat_base_val = 0;
        float mount_stat_add_val = 0;
        float mount_stat_add_threshold = 0;
        std::vector<std::string> own_stat_type;
        float own_stat_base_val = 0;
        float own_stat_add_val = 0;
        float own_stat_add_threshold = 0;
        int64_t base_growth_stone = 0;
        /// The share by which the price grows with each level.
        float growth_stone_threshold = 0;
        KEL_FIELDS(id, name_id, rank, star, max_lv, gacha_chance, mount_stat_type, mount_stat_base_val,
                   mount_stat_add_val, mount_stat_add_threshold, own_stat_type, own_stat_base_val, own_stat_add_val,
                   own_stat_add_threshold, base_growth_stone, growth_stone_threshold)

        std::vector<eStatType> mountStatTypes;
        std::vector<eStatType> ownStatTypes;
    };
    static void Derive(Book& _book);
    static void CheckBook(const Book& _book);

    struct Data {
        int id = 0;
        int lv = 0;
        int64_t cnt = 0;
        KEL_FIELDS(id, lv, cnt)
    };
    struct SaveData {
        int mount_id = 0;
        std::vector<Data> datas;
        KEL_FIELDS(mount_id, datas)
    };
    struct State {
        int m_mountId = 0;
        std::map<int, Data> m_Datas;
        StatSums m_OwnStatValues;
        StatSums m_MountStatValues;
        /// Each class's tables at its level, built when first asked for and again when its level moves.
        std::map<int, OrderedMap<eStatType, StatData>> m_StatDataMounts;
        std::map<int, OrderedMap<eStatType, StatData>> m_StatDataOwns;
    };
    static SaveData ToRecord();
    static void FromRecord(const SaveData& _record);

    /// The classes of one grade.
    static std::vector<int> GetIDs(int _rank);
    /// With its tier in the grade's colour.
    static std::string GetFullName(int _id);
    /// Draws by gacha_chance.
    static int GetRandom();

    static Data Get(int _id);
    /// Storing a class makes it owned.
    static void Set(int _id, Data _data);
    static bool IsOpen(int _id);

    static int64_t GetCount(int _id) { return Get(_id).cnt; }
    static void SetCount(int _id, int64_t _cnt) { Set(_id, {_id, GetLv(_id), _cnt}); }
    static void AddCount(int _id, int64_t _cnt) { SetCount(_id, GetCount(_id) + _cnt); }
    static int64_t GetEnableMergeCount(int _id) { return GetCount(_id) / MERGE_OFFSET_COUNT; }
    /// False, with nothing changed, for the last class and for too few copies.
    static bool Merge(int _id, int64_t _mergeCnt);

    static int GetLv(int _id) { return Get(_id).lv; }
    static void SetLv(int _id, int _lv) { Set(_id, {_id, _lv, GetCount(_id)}); }
    static void AddLv(int _id, int _lv) { SetLv(_id, GetLv(_id) + _lv); }
    static bool IsMaxLv(int _id) { return GetLv(_id) >= GetBook(_id).max_lv; }
    static BigInteger GetLvupGrowthStone(int _id);

    /// 0 is none.
    static int GetMountID();
    /// Ignores a class that is not owned.
    static void SetMountID(int _id);
    static bool IsMounted(int _id) { return GetMountID() == _id; }

    /// A class's stats at its present level.
    using Stats = OrderedMap<eStatType, StatData>;
    /// At the class's current level; the table is kept until that moves.
    static const Stats& GetMountStatData(int _id);
    static const Stats& GetOwnStatData(int _id);
    static BigInteger GetStatValue(eStatType _statType);
    /// Those shares added up afresh from the records, which the cached ones must always equal.
    static StatTally SumRecords();

private:
    static StatTally SumOwnStats();
    static StatTally SumMountStats();
    static void ResetOwnStatValue();
    static void ResetMountStatValue();
};

} // namespace Kel
