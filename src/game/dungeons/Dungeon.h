#pragma once

#include "game/data/ItemData.h"
#include "game/data/Saved.h"
#include "game/data/Table.h"

namespace Kel {

// clang-format off
KEL_ENUM(eDungeonType, none, ancient_labyrinth, monster_lair, undergound_ruins, dragon_nest, ghost_tomb, stone_origin,
         hero_attack, monarch_memory, scythe_memory, claw_memory, hammer_memory, wing_memory, gun_memory, max)
// clang-format on

/// The two enumerations list the modes in the same order.
constexpr eBattleType ToBattleType(eDungeonType _type)
{
    return Offset(eBattleType::crew, ToInt(_type));
}

constexpr eDungeonType ToDungeonType(eBattleType _type)
{
    return static_cast<eDungeonType>(ToInt(_type) - ToInt(eBattleType::crew));
}

/// The hub of all modes: who may enter and at what cost, and the best results. A play is a type, a sub type (the ruins'
/// equipment type, the stone's blessing, otherwise 1) and a floor. Plays are counted for the type as a whole.
class Dungeon : public Table<Dungeon>, public Saved<Dungeon> {
public:
    static constexpr std::string_view FILE_NAME = "Dungeon.csv";
    static constexpr std::string_view DB_TABLE_NAME = "Dungeon";
    /// The first six types, which are paid for on entry. The others are paid for by a win.
    static constexpr int CHALLENGE_CNT = ToInt(eDungeonType::stone_origin);

    struct Book {
        std::string type;
        int name_id = 0;
        int open_lv = 0;
        /// Monday is 1, Sunday 7 or 0. Empty for every day.
        std::vector<int> open_day;
        int free_play_cnt = 0;
        /// Beyond the free plays.
        int daily_play_cnt = 0;
        int need_ticket = 0;
        /// The ruins' daily summon.
        int need_play_cnt_for_reward = 0;
        int reward_cnt = 0;
        KEL_FIELDS(type, name_id, open_lv, open_day, free_play_cnt, daily_play_cnt, need_ticket,
                   need_play_cnt_for_reward, reward_cnt)
    };
    using Books = OrderedMap<eDungeonType, Book>;
    static void AddBook(Books& _books, const Book& _book);
    static void CheckBook(const Book& _book);

    struct Data {
        int type_id = 0;
        int daily_play_cnt = 0;
        int clear_id = 0;
        int64_t play_cnt = 0;
        KEL_FIELDS(type_id, daily_play_cnt, clear_id, play_cnt)
    };
    using State = std::map<int, Data>;
    static std::vector<Data> ToRecord();
    static void FromRecord(const std::vector<Data>& _records);

    static std::string GetName(eDungeonType _type);
    static std::string GetName(eDungeonType _type, int _subType, int _lv);

    // Records. None of these saves.

    static int GetTypeID(eDungeonType _type, int _subType) { return ToInt(_type) * 100 + _subType; }
    static Data Get(eDungeonType _type, int _subType);
    static void Set(eDungeonType _type, int _subType, const Data& _data);
    static int64_t GetPlayCnt(eDungeonType _type) { return Get(_type, 1).play_cnt; }
    static void SetPlayCnt(eDungeonType _type, int64_t _n);
    static int GetDailyPlayCnt(eDungeonType _type) { return Get(_type, 1).daily_play_cnt; }
    static void SetDailyPlayCnt(eDungeonType _type, int _n);
    static void AddPlayCnt(eDungeonType _type);
    static int GetClearId(eDungeonType _type, int _subType) { return Get(_type, _subType).clear_id; }
    /// Keeps the better result.
    static void SetClearId(eDungeonType _type, int _subType, int _id);
    static void ResetDaily();

    // Entry

    static bool IsOpen(eDungeonType _type);
    /// Sunday is 0.
    static bool IsOpenDay(eDungeonType _type, int _weekday);
    static int GetRemainFreePlayCnt(eDungeonType _type, int& _max);
    /// Stays at the maximum while free plays are left.
    static int GetRemainDailyPlayCnt(eDungeonType _type, int& _max);
    static int GetRemainDailyPlayCnt(eDungeonType _type);

    // Each of these tells the player why, when it answers false.

    static bool IsPlayable(eDungeonType _type);
    /// Takes the free play or the tickets, and counts the play.
    static bool CheckPlayable(eDungeonType _type, int _subType, int _lv);
    /// CheckPlayable, then the battle.
    static bool GameStart(eDungeonType _type, int _subType, int _id);
    /// For the modes in which only a win costs a ticket.
    static bool CheckHasTicket();

    /// Closes the menu and starts the battle, without any check or cost.
    static void StartBattle(eDungeonType _type, int _subType, int _id);
    /// Adds the player's bonuses to rewards that come from no monster.
    static void ApplyBonuses(eDungeonType _type, std::vector<ItemData>& _items);

private:
    static Data& Edit(eDungeonType _type, int _subType);
    static bool CheckDailyLimit(eDungeonType _type);
    static bool HasFreePlay(eDungeonType _type);
};

} // namespace Kel
