#pragma once

#include "game/battle/tables/WaveBook.h"
#include "game/dungeons/Dungeon.h"

namespace Kel {

struct TowerBook : WaveBook, BossBook {
    int id = 0;
    /// A reward that is not a positive integer is none. The monarch's tower has no souls.
    std::string reward_dia;
    std::string reward_ruby;
    std::string reward_soul;
    KEL_WAVE_AND_BOSS_FIELDS(id, reward_dia, reward_ruby, reward_soul)

    void Check() const;
    std::vector<ItemData> GetRewards(eEquipType _weaponType) const;
};

/// What the two floor tables share.
template <class T>
class TowerTable : public Table<T> {
public:
    using Book = TowerBook;
    static void CheckBook(const Book& _book) { _book.Check(); }

    static std::vector<MonsterData> GetMonsterDatas(int _id) { return T::GetBook(_id).GetMonsterDatas(); }
    /// False, with the data untouched, for a floor without a boss.
    static bool GetBossMonster(int _id, MonsterData& _data)
    {
        const Book& book = T::GetBook(_id);
        if (book.HasBoss())
            _data = book.GetBoss();
        return book.HasBoss();
    }
};

/// The floors of the monarch's tower.
class BattleMemoryCommon : public TowerTable<BattleMemoryCommon> {
public:
    static constexpr std::string_view FILE_NAME = "BattleMemoryCommon.csv";
    static std::vector<ItemData> GetRewardItems(int _id);
};

/// The floors of the five weapon towers.
class BattleMemoryWeapon : public TowerTable<BattleMemoryWeapon> {
public:
    static constexpr std::string_view FILE_NAME = "BattleMemoryWeapon.csv";
    static std::vector<ItemData> GetRewardItems(eEquipType _weaponType, int _id);
};

/// The six towers by their dungeon type. A floor is won once, and only a win costs a ticket and a daily play.
class TowerOfMemory {
public:
    static constexpr int TOWER_CNT = 6;

    /// None for the monarch's tower.
    static eEquipType GetWeapon(eDungeonType _type);
    static int GetMaxFloor(eDungeonType _type);
    static const TowerBook& GetBook(eDungeonType _type, int _floor);
    static std::vector<ItemData> GetRewardItems(eDungeonType _type, int _floor);

    /// Why the tower is closed now; empty while it is open.
    static std::string GetLockText(eDungeonType _type);

    // Both tell the player why, when they answer false.
    static bool CheckWeapon(eDungeonType _type);
    static bool GameStart(eDungeonType _type, int _floor);
};

} // namespace Kel
