/*
 * Turns the skill names of a row into enum values, where an unknown name becomes none, the value
 * that the row check tests for.
 */
#include "game/battle/tables/MonsterSkill.h"

namespace Kel {

KEL_TABLE(MonsterSkill)

void MonsterSkill::Derive(Book& _book)
{
    for (const std::string& name : _book.type)
        _book.skillTypes.push_back(ParseEnum<eMonsterSkillType>(name).value_or(eMonsterSkillType::none));
}

void MonsterSkill::CheckBook(const Book& _book)
{
    for (const eMonsterSkillType type : _book.skillTypes)
        TableInfo::Expect(type != eMonsterSkillType::none, "kinds of monster skill in the column type");
}

} // namespace Kel
