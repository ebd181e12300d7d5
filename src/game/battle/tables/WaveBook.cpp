/*
 * Converts the text and number columns of timed battles into MonsterData. Wave monsters and bosses
 * share MakeFighter for delays, strike counts, accuracy and dodge, and each caller then adds name,
 * size, attack and hit points. The caller must do so, since MakeFighter leaves those at their
 * defaults.
 */
#include "game/battle/tables/WaveBook.h"

#include "game/battle/tables/Monster.h"
#include "game/battle/tables/MonsterSkill.h"
#include "game/core/Util.h"
#include "game/data/Stat.h"

namespace Kel {

namespace {

MonsterData MakeFighter(std::string_view _delay, std::string_view _count, double _accuracy, double _dodge)
{
    MonsterData monster;
    const auto [minDelay, maxDelay] = Util::StringToFloatMinMax(_delay);
    const auto [minCount, maxCount] = Util::StringToIntMinMax(_count);
    monster.atk_delay_min = minDelay;
    monster.atk_delay_max = maxDelay;
    monster.atk_cnt_min = minCount;
    monster.atk_cnt_max = maxCount;
    // The columns hold plain doubles, while MonsterData keeps accuracy and dodge on the stat
    // scale.
    monster.accuracy = Stat::ConvertStatValue(_accuracy);
    monster.dodge = Stat::ConvertStatValue(_dodge);
    return monster;
}

BigInteger ParsePlain(std::string_view _text)
{
    // Text that does not parse ends in an error, not in a value of 0.
    if (const std::optional<BigInteger> value = BigInteger::TryParsePlain(Trim(_text)))
        return *value;
    ThrowBadValue("plain digits", _text);
}

} // namespace

std::vector<MonsterData> WaveBook::GetMonsterDatas() const
{
    MonsterData monster = MakeFighter(atk_delay, atk_cnt, accuracy, dodge);
    monster.atk = atk;
    monster.hp = hp;
    monster.skill_id = skill_id;
    monster.skill_cool = skill_cool;

    std::vector<MonsterData> monsters;
    // The monsters differ only in name and size, so one object is reused and copied into the list
    // for each name.
    for (const std::string& name : monster_type) {
        monster.res_name = name;
        monster.size = Monster::GetSize(name);
        monsters.push_back(monster);
    }
    return monsters;
}

MonsterData WaveBook::GetOnlyBoss() const
{
    // A row without names makes at(0) throw std::out_of_range.
    MonsterData boss = GetMonsterDatas().at(0);
    boss.size = MonsterData::BOSS_SIZE;
    return boss;
}

void WaveBook::CheckWaves() const
{
    // Building the monsters here also runs the row's delay and count texts through their parsers.
    TableInfo::Expect(!GetMonsterDatas().empty() && hp > 0, "a monster with hit points");
    TableInfo::Expect(battle_time > 0 && monster_cnt > 0, "a time limit and a number of monsters");
    for (const int skill : skill_id)
        TableInfo::Expect(skill <= MonsterSkill::MAX_BOOK_CNT(), "the id of a monster skill");
}

MonsterData BossBook::GetBoss() const
{
    MonsterData boss = MakeFighter(boss_atk_delay, boss_atk_cnt, boss_accuracy, boss_dodge);
    boss.res_name = Trim(boss_type);
    boss.size = MonsterData::BOSS_SIZE;
    boss.atk = ParsePlain(boss_atk);
    boss.hp = ParsePlain(boss_hp);
    return boss;
}

} // namespace Kel
