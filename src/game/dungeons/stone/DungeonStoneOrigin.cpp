/*
 * Keeps a level and damage record for each stone and turns the cleared level into a stat bonus.
 * The level on record is the one being fought, so bonuses come from the level below it. Changes
 * made through SetResult raise Changed, while plain Set and SetDmg stay silent.
 */
#include "game/dungeons/stone/DungeonStoneOrigin.h"

#include "game/core/Localize.h"
#include "game/data/Stat.h"

namespace Kel {

KEL_TABLE(DungeonStoneOrigin)
KEL_SAVED(DungeonStoneOrigin)

namespace {

constexpr int TEXT_STONE_BASE = 5400;

using Book = DungeonStoneOrigin::Book;

// Ties a stone to its stat and to its own columns in Book through member pointers, so one lookup
// serves all types.
struct Stone {
    eStatType stat;
    int Book::*reward;
    std::string Book::*figure;
    float scale;
};

constexpr Stone STONES[] = {{eStatType::inc_dmg, &Book::reward_atk, &Book::monster_type_1, 3.5f},
                            {eStatType::inc_add_hp, &Book::reward_hp, &Book::monster_type_2, 2.5f},
                            {eStatType::critical, &Book::reward_cri, &Book::monster_type_3, 4.5f}};

const Stone& GetStone(int _type)
{
    // Types count from 1 and the array from 0. Types out of range fall to the nearest stone: 0
    // reads the first, 9 the third.
    return STONES[std::clamp(_type, 1, DungeonStoneOrigin::MAX_BUFF_TYPE) - 1];
}

} // namespace

void DungeonStoneOrigin::CheckBook(const Book& _book)
{
    // The goal is also the boss's hit points, by which the result popup divides.
    TableInfo::Expect(_book.goal > 0 && _book.battle_time > 0, "a goal and a time limit");
}

std::vector<DungeonStoneOrigin::Data> DungeonStoneOrigin::ToRecord()
{
    return ValuesOf(GetState().m_Datas);
}

void DungeonStoneOrigin::FromRecord(const std::vector<Data>& _records)
{
    GetState().m_Datas.clear();
    // Keyed by the record's own id, so a later duplicate replaces an earlier one.
    for (const Data& record : _records)
        Set(record.id, record);
}

std::string DungeonStoneOrigin::GetName(int _type)
{
    return Localize::Get(TEXT_STONE_BASE + _type);
}

eStatType DungeonStoneOrigin::GetStatType(int _type)
{
    return GetStone(_type).stat;
}

int DungeonStoneOrigin::GetBuff(int _type, int _lv)
{
    // Level 0 means that nothing is cleared. Without this test GetBook would still return a row
    // and give its bonus.
    return _lv < 1 ? 0 : GetBook(_lv).*GetStone(_type).reward;
}

MonsterData DungeonStoneOrigin::GetBossMonster(int _type, int _lv, float& _scale)
{
    const Stone& stone = GetStone(_type);
    _scale = stone.scale;
    MonsterData boss;
    boss.res_name = GetBook(1).*stone.figure;
    boss.size = MonsterData::BOSS_SIZE;
    boss.hp = GetHp(_lv);
    return boss;
}

DungeonStoneOrigin::Data DungeonStoneOrigin::Get(int _type)
{
    const std::map<int, Data>& records = GetState().m_Datas;
    // A stone without a record reads as level 0 without being inserted, so reading never adds to
    // what is saved.
    return records.contains(_type) ? records.at(_type) : Data{_type, 0, 0};
}

void DungeonStoneOrigin::Set(int _type, const Data& _data)
{
    GetState().m_Datas[_type] = _data;
}

void DungeonStoneOrigin::SetResult(int _type, int _lv, const BigInteger& _dmg)
{
    // With level 7 on record, a result of 6 leaves 7, but the damage is replaced either way.
    Set(_type, {_type, std::max(GetLv(_type), _lv), _dmg});
    Changed().Raise();
}

Event<>& DungeonStoneOrigin::Changed()
{
    return GetState().m_Changed;
}

BigInteger DungeonStoneOrigin::GetValue(int _type)
{
    return Stat::ConvertStatValue(GetBuff(_type, GetClearLv(_type)));
}

BigInteger DungeonStoneOrigin::GetStatValue(eStatType _statType)
{
    for (int type = 1; type <= MAX_BUFF_TYPE; ++type)
        if (GetStatType(type) == _statType)
            return GetValue(type);
    // Stats that no stone raises get no bonus.
    return 0;
}

} // namespace Kel
