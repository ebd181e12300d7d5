/*
 * Checks the dragon table's rows and keeps the sealed passive skills in saved state. Loading
 * blanks the seals that no longer name a passive skill, and the getter redraws the whole set when
 * it finds too few or a blank one.
 */
#include "game/dungeons/dragon/DungeonDragon.h"

#include "game/character/skills/Skill.h"
#include "game/data/Chance.h"

namespace Kel {

KEL_TABLE(DungeonDragon)
KEL_SAVED(DungeonDragon)

void DungeonDragon::CheckBook(const Book& _book)
{
    _book.CheckWaves();
    TableInfo::Expect(_book.GetNextHp(_book.hp) > _book.hp, "lines that grow");
}

DungeonDragon::Data DungeonDragon::ToRecord()
{
    return GetState();
}

void DungeonDragon::FromRecord(Data _record)
{
    // A seal on a skill that is no passive one any more is left empty, which draws the day's seals again.
    const std::vector<int> passives = Skill::GetPassiveSkills();
    for (int& skill : _record.lock_skills)
        if (std::ranges::count(passives, skill) == 0)
            skill = 0;
    GetState() = std::move(_record);
}

std::vector<int> DungeonDragon::GetLockPassiveSkills()
{
    // A reference, so the return below copies the list that ResetDaily may just have replaced.
    const std::vector<int>& locked = GetState().lock_skills;
    // With only two passive skills to draw from, wanted is 2, so a shorter list does not force a
    // redraw on every call.
    const int wanted = std::min<int>(MAX_LOCK_PASSIVE_SKILL_CNT, std::ssize(Skill::GetPassiveSkills()));
    if (std::ssize(locked) < wanted ||
        std::any_of(locked.begin(), locked.begin() + wanted, [](int _id) { return _id < 1; }))
        ResetDaily();
    return locked;
}

void DungeonDragon::ResetDaily()
{
    GetState().lock_skills = PickSome(Skill::GetPassiveSkills(), MAX_LOCK_PASSIVE_SKILL_CNT);
}

} // namespace Kel
