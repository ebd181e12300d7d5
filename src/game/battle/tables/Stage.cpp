/*
 * Checks stage rows and builds from them what a battle uses: display names, wave monsters, the
 * boss and the drops of a kill. Wave monsters pass through a temporary WaveBook and the boss
 * through BossBook, so both are assembled by the same code as in other timed battles.
 */
#include "game/battle/tables/Stage.h"

#include "engine/core/Random.h"
#include "game/battle/tables/MonsterSkill.h"
#include "game/core/Localize.h"
#include "game/core/Util.h"

namespace Kel {

KEL_TABLE(Stage)

void Stage::CheckBook(const Book& _book)
{
    TableInfo::Expect(_book.id == GetStartStageInArea(_book.area_id) + _book.order_id - 1, "ten stages to an area");
    TableInfo::Expect(_book.monster_cnt > 0 && _book.monster_hp > 0, "monsters with hit points");
    // HasBoss comes first because GetBoss parses the boss's attack and hit points, which a row
    // without a boss may leave blank.
    TableInfo::Expect(_book.HasBoss() && _book.GetBoss().hp > 0, "a boss with hit points");
    TableInfo::Expect(_book.boss_skill_id <= MonsterSkill::MAX_BOOK_CNT(), "the id of a monster skill");
}

std::string Stage::GetName(int _stage)
{
    return Format("{0} - {1}", GetAreaName(_stage), GetBook(_stage).order_id);
}

std::string Stage::GetAreaName(int _stage)
{
    return Localize::Get(GetBook(_stage).area_name_id);
}

std::vector<MonsterData> Stage::GetMonsters(int _stage, int& _cnt)
{
    const Book& book = GetBook(_stage);
    _cnt = book.monster_cnt;

    // Only these columns are filled in; attack, delays and skills keep the defaults of a new
    // WaveBook.
    WaveBook wave;
    wave.hp = book.monster_hp;
    wave.accuracy = book.accuracy;
    wave.dodge = book.dodge;
    for (const std::string& name : {book.monster_type1, book.monster_type2, book.monster_type3})
        if (!name.empty())
            wave.monster_type.emplace_back(Trim(name));
    return wave.GetMonsterDatas();
}

MonsterData Stage::GetBossMonster(int _stage)
{
    const Book& book = GetBook(_stage);
    MonsterData boss = book.GetBoss();
    // GetBoss knows nothing of skills, so they are added here, as a list of one.
    boss.skill_id = {book.boss_skill_id};
    boss.skill_cool = book.boss_skill_cool;
    return boss;
}

std::vector<ItemData> Stage::GetDropItems(bool _boss, int _stage)
{
    const Book& book = GetBook(_stage);
    std::vector<ItemData> items;
    // Each roll gives gold and experience for certain and the rest by separate chances. Entries
    // are not summed: a boss with 3 rolls yields three of gold.
    for (int roll = 0; roll < (_boss ? book.boss_drop_cnt : 1); ++roll) {
        items.emplace_back(eItemType::gold, book.drop_gold);
        items.emplace_back(eItemType::exp, book.drop_exp);
        if (Util::IsChance(book.drop_growth_stone_chance))
            items.emplace_back(eItemType::growth_stone, book.drop_growth_stone);
        if (Util::IsChance(book.drop_weapon_soul_chance))
            items.emplace_back(SoulOf(WEAPON_TYPES[Random::Range(0, int{WEAPON_TYPES.size()})]), book.drop_weapon_soul);
        if (Util::IsChance(book.drop_chip_chance))
            items.emplace_back(eItemType::chip, book.drop_chip);
        if (Util::IsChance(book.drop_equip_chance))
            items.emplace_back(eItemType::equip, book.drop_equip, 1);
    }
    return items;
}

} // namespace Kel
