#pragma once

#include "engine/core/Event.h"
#include "game/character/TableStats.h"
#include "game/data/RecordMap.h"
#include "game/data/Saved.h"
#include "game/data/StatSums.h"
#include "game/data/Table.h"

namespace Kel {

// clang-format off

/// What opens a frame. Reporters add a dungeon or weapon type to the first of a run, so the order is fixed.
KEL_ENUM(ePhotoFrameOpenType, none, iap_purchased, ancient_labyrinth_enter, monster_lair_enter, undergound_ruins_enter,
         dragon_nest_enter, ghost_tomb_enter, stone_origin_enter, scythe_open, claw_open, hammer_open, wing_open,
         gun_open, scroll_buff_used, ancient_coin_used, get_crew, scythe_mastery_lv, claw_mastery_lv, hammer_mastery_lv,
         wing_mastery_lv, gun_mastery_lv, lv_reached, hero_attack_play, hero_attack_cleared, all_hero_attack_cleared,
         active_skill_6_open, max)

// clang-format on

/// The frames around the player's portrait. One opens for good when its condition is met, and then grants its stat
/// whether it is in use or not. The first is always open. Callers save.
class PhotoFrame : public Table<PhotoFrame>, public Saved<PhotoFrame> {
public:
    static constexpr std::string_view FILE_NAME = "PhotoFrame.csv";
    static constexpr std::string_view DB_TABLE_NAME = "PhotoFrame";

    struct Book {
        int id = 0;
        int name_id = 0;
        int open_desc_id = 0;
        std::string own_stat_type;
        float own_stat_val = 0;
        std::string open_condition;
        int open_condition_val = 0;
        KEL_FIELDS(id, name_id, open_desc_id, own_stat_type, own_stat_val, open_condition, open_condition_val)

        eStatType ownStatType = eStatType::none;
        BigInteger intOwnStatVal;
        ePhotoFrameOpenType openType = ePhotoFrameOpenType::none;
    };
    static void Derive(Book& _book);
    static void CheckBook(const Book& _book);

    struct Data {
        int id = 0;
        bool is_open = false;
        int64_t progress = 0;
        KEL_FIELDS(id, is_open, progress)
    };
    struct SaveData {
        int used_id = 0;
        std::vector<Data> datas;
        KEL_FIELDS(used_id, datas)
    };
    struct State {
        int m_usedId = 0;
        RecordMap<Data> m_Datas;
        StatSums m_OwnStatValues;
        Event<> m_Mounted;
    };
    static SaveData ToRecord();
    static void FromRecord(const SaveData& _record);
    static void Clear();

    static Event<>& Mounted();

    static std::string GetOwnDesc(int _id);

    static Data Get(int _id);
    static void Set(int _id, Data _data);
    static bool IsOpen(int _id) { return Get(_id).is_open; }
    static void SetOpen(int _id, bool _isOpen);

    static int64_t GetOpenConditionProgress(int _id) { return Get(_id).progress; }
    /// Counts one event for every frame with the condition.
    static void AddOpenCondition(ePhotoFrameOpenType _type);
    /// Gives those frames their progress. True when that opened one.
    static bool SetOpenCondition(ePhotoFrameOpenType _type, int64_t _value);

    static int GetUsedID();
    /// Ignores a closed frame.
    static void SetUsedID(int _id);

    static BigInteger GetStatValue(eStatType _statType);
    /// Those shares added up afresh from the records, which the cached ones must always equal.
    static StatTally SumRecords();

private:
    static bool SetProgress(int _id, int64_t _progress);
    static void ResetOwnStatValue();
};

} // namespace Kel
