#pragma once

#include "engine/core/Event.h"
#include "game/battle/tables/MonsterData.h"
#include "game/data/Kinds.h"
#include "game/data/Saved.h"
#include "game/data/Table.h"

namespace Kel {

/// The stone origin: three stones (type 1 damage, 2 hit points, 3 critical damage), each a ladder that damage climbs
/// across runs. The highest level cleared sets a lasting bonus.
class DungeonStoneOrigin : public Table<DungeonStoneOrigin>, public Saved<DungeonStoneOrigin> {
public:
    static constexpr std::string_view FILE_NAME = "DungeonStoneOrigin.csv";
    static constexpr std::string_view DB_TABLE_NAME = "DungeonStoneOrigin";
    static constexpr int MAX_BUFF_TYPE = 3;

    struct Book {
        int id = 0;
        /// Read from the first row only.
        std::string monster_type_1;
        std::string monster_type_2;
        std::string monster_type_3;
        float battle_time = 0;
        BigInteger goal;
        /// The whole bonus at this level, in percent.
        int reward_atk = 0;
        int reward_hp = 0;
        int reward_cri = 0;
        KEL_FIELDS(id, monster_type_1, monster_type_2, monster_type_3, battle_time, goal, reward_atk, reward_hp,
                   reward_cri)
    };
    static void CheckBook(const Book& _book);

    struct Data {
        int id = 0;
        /// The level being fought, and the damage that it has taken.
        int lv = 0;
        BigInteger dmg;
        KEL_FIELDS(id, lv, dmg)
    };
    struct State {
        std::map<int, Data> m_Datas;
        Event<> m_Changed;
    };
    static std::vector<Data> ToRecord();
    static void FromRecord(const std::vector<Data>& _records);

    static const Book& GetBook(int _lv) { return GetNearestBook(_lv); }
    static std::string GetName(int _type);
    static eStatType GetStatType(int _type);
    /// The bonus in percent for having cleared that level.
    static int GetBuff(int _type, int _lv);
    static BigInteger GetHp(int _lv) { return GetBook(_lv).goal; }
    static MonsterData GetBossMonster(int _type, int _lv, float& _scale);

    static Data Get(int _type);
    static void Set(int _type, const Data& _data);
    static int GetLv(int _type) { return Get(_type).lv; }
    static int GetClearLv(int _type) { return std::max(GetLv(_type) - 1, 0); }
    static BigInteger GetDmg(int _type) { return Get(_type).dmg; }
    static void SetDmg(int _type, const BigInteger& _dmg) { Set(_type, {_type, GetLv(_type), _dmg}); }
    /// The level never falls. The caller saves.
    static void SetResult(int _type, int _lv, const BigInteger& _dmg);
    static Event<>& Changed();

    /// Both on the stat scale.
    static BigInteger GetValue(int _type);
    static BigInteger GetStatValue(eStatType _statType);
};

} // namespace Kel
